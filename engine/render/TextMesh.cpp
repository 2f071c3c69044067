#include "engine/render/TextMesh.h"

#include <typeinfo>

#include "engine/render/DrawKey.h"

namespace engine {

RectF TextMesh::localBounds() const {
    // Until measured, guess from the text's length.
    float w = measuredWidth > 0 ? measuredWidth : lineHeight * 0.55f * float(text.size());
    float h = measuredHeight > 0 ? measuredHeight : lineHeight;
    int a = int(anchor);
    float x = (a % 3 == 0) ? 0 : (a % 3 == 1) ? -w / 2 : -w;
    float y = (a / 3 == 0) ? -h : (a / 3 == 1) ? -h / 2 : 0;
    return {x, y, w, h};
}

bool TextMesh::drawKey(DrawKey& key) const {
    if (typeid(*this) != typeid(TextMesh)) return false;
    addSurface(key);
    key.add(std::string_view(text)).add(std::string_view(font)).add(lineHeight).add(int(anchor)).add(int(alignment));
    key.add(outlineWidth).add(outlineColor);
    return true;
}

void TextMesh::draw(DrawContext& ctx) const {
    if (!ctx.text || text.empty()) return;
    TextStyle st;
    st.font = font;
    st.size = lineHeight;
    Color c = finalColor();
    st.color = c;
    st.align = alignment;
    st.outlineWidth = outlineWidth;
    st.outlineColor = outlineColor;
    int a = int(anchor);
    st.valign = a / 3 == 0 ? VAlign::Top : a / 3 == 1 ? VAlign::Middle : VAlign::Bottom;
    TextMetrics m = ctx.text->measure(text, st);
    measuredWidth = m.width;
    measuredHeight = m.height;
    // The block's anchor column decides where the aligned lines sit.
    float ax = (a % 3 == 0) ? 0 : (a % 3 == 1) ? 0.5f : 1.0f;
    float alignX = st.align == HAlign::Left ? 0 : st.align == HAlign::Center ? 0.5f : 1.0f;
    float x = (alignX - ax) * m.width;
    // Text is laid out with y down: flip the local (y up) space for it.
    Canvas& cv = ctx.canvas;
    cv.save();
    cv.scale(1, -1);
    ctx.text->draw(cv, text, {x, 0}, st);
    cv.restore();
}

}  // namespace engine
