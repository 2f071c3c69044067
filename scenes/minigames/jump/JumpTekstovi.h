#pragma once
// Fills the jump scene's texts from the mini-games table of the stored language when it is
// created: game over, score, best, paused and the four tutorial hints, in that slot order
// (entries 39, 35, 36, 37, 61, 96, 97, 98). Thai texts take the Thai font and Arabic ones are
// shaped. It reads what the game's own reader of this table reads and stands in for it here.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine { class TextMesh; }

namespace scenes::jump {

class JumpTekstovi : public engine::Component {
public:
    static constexpr std::array<int, 8> kUnosi{39, 35, 36, 37, 61, 96, 97, 98};
    std::vector<engine::Ref<engine::TextMesh>> Tekstovi;  // slot i shows entry kUnosi[i]

    void awake() override { PromeniJezik(); }
    void PromeniJezik();
};

}  // namespace scenes::jump
