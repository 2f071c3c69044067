#pragma once
// Keeps one object of a kind across scene loads: the first to wake claims the place and
// survives every load; one arriving later with another scene destroys its own object.
#include "engine/core/Engine.h"

template <class T>
bool zadrziJedan(T& c, engine::Ref<T>& prvi) {
    if (T* p = prvi.get(); p && p != &c) {
        c.engine().destroy(&c.gameObject());
        return false;
    }
    prvi = &c;
    c.engine().dontDestroyOnLoad(c.gameObject());
    return true;
}
