#pragma once
// Puts its object's text on the drawing layer sortingID at order sortingLayer when it starts,
// and again on RefreshText.
#include <string>

#include "engine/core/Component.h"

class textLayers : public engine::Component {
public:
    std::string sortingID = "Default";
    int sortingLayer = 0;

    textLayers();
    void start() override;
    void RefreshText();
};
