#pragma once
// Keeps an object in the column of another one: the record button sits under the piano button
// wherever the main screen lays the right-hand column out for the screen's width.
#include <string>

#include "engine/core/Component.h"

namespace scenes {

class IstaKolona : public engine::Component {
public:
    std::string uzor;  // the name of the object whose x to follow

    void lateUpdate() override;
};

}  // namespace scenes
