#pragma once
// Puts its object's text on the drawing layer NazivLayera at order sortingOrder when it starts.
#include <string>

#include "engine/core/Component.h"

class TextLayer : public engine::Component {
public:
    std::string NazivLayera = "Default";
    int sortingOrder = 0;

    void start() override;
};
