#pragma once
// Pins an object to a screen edge once: the object keeps its other coordinates and its z and
// takes one coordinate of a screen point, turned into the world by the camera it is given.
// The named pins below differ only in the step they pin on, the point and the coordinate.
#include "engine/core/Component.h"

namespace engine { class Camera; }

class Zalepi : public engine::Component {
public:
    enum class Kada { Stvaranje, Pocetak };  // on creation (awake) or on start
    enum class Tacka { DesnoDole, LevoDole, SredinaDole, LevoGore };
    enum class Osa { X, Y };

    void awake() override { if (kada_ == Kada::Stvaranje) zalepi(); }
    void start() override { if (kada_ == Kada::Pocetak) zalepi(); }
    // Pins now through `kamera` (nothing without one).
    void zalepi();

protected:
    Zalepi(Kada kada, Tacka tacka, Osa osa) : kada_(kada), tacka_(tacka), osa_(osa) {}
    virtual engine::Camera* kamera() const = 0;

private:
    Kada kada_;
    Tacka tacka_;
    Osa osa_;
};

// x of the screen's right edge, on start.
class zalepiDesno : public Zalepi {
public:
    engine::Ref<engine::Camera> GlavnaKameran;
    zalepiDesno() : Zalepi(Kada::Pocetak, Tacka::DesnoDole, Osa::X) {}
    engine::Camera* kamera() const override { return GlavnaKameran.get(); }
};

// x of the screen's right edge, on start (the chest's own camera).
class zalepiDesnoKovceg : public Zalepi {
public:
    engine::Ref<engine::Camera> Kamera;
    zalepiDesnoKovceg() : Zalepi(Kada::Pocetak, Tacka::DesnoDole, Osa::X) {}
    engine::Camera* kamera() const override { return Kamera.get(); }
};

// x of the screen's right edge, on creation, through the interface camera.
class DesnoNew : public Zalepi {
public:
    engine::Ref<engine::Camera> HudKamera;
    DesnoNew() : Zalepi(Kada::Stvaranje, Tacka::DesnoDole, Osa::X) {}
    engine::Camera* kamera() const override { return HudKamera.get(); }
};

// x of the screen's left edge, on creation.
class zalepiLevo : public Zalepi {
public:
    engine::Ref<engine::Camera> GlavnaKamera;
    zalepiLevo() : Zalepi(Kada::Stvaranje, Tacka::LevoDole, Osa::X) {}
    engine::Camera* kamera() const override { return GlavnaKamera.get(); }
};

// x of the screen's left edge, on creation, through the interface camera.
class LevoNew : public Zalepi {
public:
    engine::Ref<engine::Camera> HudKamera;
    LevoNew() : Zalepi(Kada::Stvaranje, Tacka::LevoDole, Osa::X) {}
    engine::Camera* kamera() const override { return HudKamera.get(); }
};

// y of the screen's bottom edge, on start.
class ZalepiDole : public Zalepi {
public:
    engine::Ref<engine::Camera> GlavnaKameran;
    ZalepiDole() : Zalepi(Kada::Pocetak, Tacka::SredinaDole, Osa::Y) {}
    engine::Camera* kamera() const override { return GlavnaKameran.get(); }
};

// y of the screen's top edge, on start.
class ZalepiGore : public Zalepi {
public:
    engine::Ref<engine::Camera> GlavnaKameran;
    ZalepiGore() : Zalepi(Kada::Pocetak, Tacka::LevoGore, Osa::Y) {}
    engine::Camera* kamera() const override { return GlavnaKameran.get(); }
};
