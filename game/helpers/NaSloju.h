#pragma once
// Puts the object's renderer on a drawing layer, by the layer's name (SortingSlojevi), when
// the component starts; the table's helpers differ in the layer and whether they set the order.
#include <optional>
#include <string>

#include "engine/core/Component.h"

class NaSloju : public engine::Component {
public:
    void start() override { postavi(); }

protected:
    // The layer's name and, when given, the order within it.
    virtual std::string imeSloja() const = 0;
    virtual std::optional<int> red() const { return std::nullopt; }
    void postavi();
};

// The menus' texts.
class IspredText : public NaSloju {
    std::string imeSloja() const override { return "TextMeni"; }
};

class izaSvega : public NaSloju {
    std::string imeSloja() const override { return "Zadnji"; }
};

class IzaSvegaPoz : public NaSloju {
    std::string imeSloja() const override { return "IzaSvega"; }
};

class Crop : public NaSloju {
public:
    std::string pom = "ispred";

private:
    std::string imeSloja() const override { return pom; }
};

class maska : public NaSloju {
public:
    std::string imeLayera = "Default";
    int no_sortingLayer = 0;

private:
    std::string imeSloja() const override { return imeLayera; }
    std::optional<int> red() const override { return no_sortingLayer; }
};

class LayerForParticle : public NaSloju {
public:
    std::string layer = "Default";
    int red_broj = 0;
    // Sets the layer and order again (after either changed).
    void RefreshText() { postavi(); }

private:
    std::string imeSloja() const override { return layer; }
    std::optional<int> red() const override { return red_broj; }
};
