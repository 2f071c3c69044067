/*
 * Appends each logged line to one on-screen text; an instance that zadrziJedan turns away returns
 * before looking up its text.
 */
#include "game/helpers/DebugText.h"

#include "engine/render/TextMesh.h"
#include "game/helpers/JedanPrimerak.h"

DebugText::DebugText() { on("Log", &DebugText::Log); }

void DebugText::awake() {
    if (!zadrziJedan(*this, prvi)) return;
    if (!tekst) tekst = gameObject().getComponent<engine::TextMesh>();
}

void DebugText::Log(const std::string& poruka) {
    if (auto* t = tekst.get()) t->text += poruka + "\n";
}
