/*
 * Hands its two settings to naSloj at start and on each RefreshText.
 */
#include "game/helpers/textLayers.h"

#include "game/helpers/NaSloj.h"

textLayers::textLayers() { on("RefreshText", &textLayers::RefreshText); }

void textLayers::start() { RefreshText(); }

void textLayers::RefreshText() { naSloj(*this, sortingID, sortingLayer); }
