/*
 * Always passes an order, so even 0 replaces the renderer's own.
 */
#include "game/helpers/TextLayer.h"

#include "game/helpers/NaSloj.h"

void TextLayer::start() { naSloj(*this, NazivLayera, sortingOrder); }
