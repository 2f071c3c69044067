#pragma once
// The cat's palette and outline, shared by the standing cat, its poser, its figures and the cat
// asleep on the bed: a warm ginger tabby.
#include "engine/render/Color.h"

namespace scenes::paleta {

inline constexpr engine::Color kKrzno = engine::Color::hex(0xF6A55E);
inline constexpr engine::Color kKrznoTamno = engine::Color::hex(0xDC7B3C);   // stripes
inline constexpr engine::Color kKrem = engine::Color::hex(0xFFF3E3);         // muzzle, belly, paws
inline constexpr engine::Color kObris = engine::Color::hex(0x5C3420);        // outline
inline constexpr engine::Color kUvoUnutra = engine::Color::hex(0xFFB4AE);
inline constexpr engine::Color kNos = engine::Color::hex(0xF7889B);
inline constexpr engine::Color kUstaUnutra = engine::Color::hex(0x8E2B3A);
inline constexpr engine::Color kJezik = engine::Color::hex(0xFF7D8E);
inline constexpr engine::Color kIris = engine::Color::hex(0x2F7F50);
inline constexpr engine::Color kIrisSvetlo = engine::Color::hex(0x62C27A);
inline constexpr engine::Color kZenica = engine::Color::hex(0x1E1411);
inline constexpr engine::Color kRumenilo = engine::Color::hex(0xFF7F86, 0.55f);
inline constexpr float kDebljinaObrisa = 0.055f;

}  // namespace scenes::paleta
