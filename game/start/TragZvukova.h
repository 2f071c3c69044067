#pragma once
// The sound trace: with it on (the program's --trace-sounds), every sound a sound player
// starts or stops goes to the log as "Zvuk: <player> pusti|zaustavi <number>". Off by
// default, so the log's own lines stay as they are.
#include <string_view>

namespace engine { class Component; }

struct TragZvukova {
    static bool ukljucen;
    static void pusti(engine::Component& plejer, int broj) { zapisi(plejer, "pusti", broj); }
    static void zaustavi(engine::Component& plejer, int broj) { zapisi(plejer, "zaustavi", broj); }
    static void resetStatics() { ukljucen = false; }

private:
    static void zapisi(engine::Component& plejer, std::string_view sta, int broj);
};
