#pragma once
// What a renderer's surface is: a colour, a main texture and named float properties
// (a need meter's "_Cutoff" is how much of it shows). Renderers may share one material.
#include <map>
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Image.h"

namespace engine {

struct Material {
    Color color = Color::white();
    std::shared_ptr<const Image> mainTexture;
    std::map<std::string, float, std::less<>> floats;

    float getFloat(std::string_view name, float def = 0) const {
        auto it = floats.find(name);
        return it == floats.end() ? def : it->second;
    }
    void setFloat(const std::string& name, float v) { floats[name] = v; }
    bool hasFloat(std::string_view name) const { return floats.find(name) != floats.end(); }
};

}  // namespace engine
