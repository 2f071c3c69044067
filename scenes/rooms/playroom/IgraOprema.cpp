/*
 * Adds the play room's behaviour to objects built elsewhere: the room component with its chest,
 * and the gifts' timer and optional looks.
 */
#include "scenes/rooms/playroom/Igra.h"

#include "game/pet/rooms/Pokloni.h"
#include "game/pet/rooms/UgasiPoklone.h"
#include "game/pet/rooms/sobaZaIgru.h"

namespace scenes {

sobaZaIgru& opremiSobuZaIgru(engine::Engine& e, engine::GameObject& gameRoom, engine::GameObject* kovceg) {
    // The scope lasts until the return, so the chest is assigned while it is still held.
    auto scope = e.building();
    auto& soba = gameRoom.addComponent<sobaZaIgru>();
    soba.kovceg = kovceg;
    return soba;
}

void opremiPoklon(engine::Engine& e, engine::GameObject& poklon, float vreme, bool izgledi) {
    auto scope = e.building();
    poklon.addComponent<UgasiPoklone>().vreme = vreme;
    if (izgledi) poklon.addComponent<Pokloni>();
}

}  // namespace scenes
