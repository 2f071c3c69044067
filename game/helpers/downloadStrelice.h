#pragma once
// The download arrows the host sets: "PodesiIkonice" carries a character per arrow, and arrow i
// shows unless character i is "i". Arrows past the text's end keep what they show.
#include <string>
#include <vector>

#include "engine/core/Component.h"

class downloadStrelice : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> strelice;

    downloadStrelice();
    void PodesiIkonice(const std::string& tekst);
};
