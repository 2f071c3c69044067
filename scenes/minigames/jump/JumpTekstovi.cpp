/*
 * Finds the interface table of the stored language, or Engleski when that one is missing, parses
 * it and writes one entry into each text slot.
 */
#include "scenes/minigames/jump/JumpTekstovi.h"

#include <optional>

#include "engine/core/Engine.h"
#include "engine/render/TextMesh.h"
#include "engine/storage/Resources.h"
#include "engine/text/XmlTable.h"
#include "game/start/Kljucevi.h"
#include "scenes/minigames/common/JezikTeksta.h"

namespace scenes::jump {

void JumpTekstovi::PromeniJezik() {
    std::string jezik = Kljuc::jezik.get(prefs());
    std::optional<std::string> xml = resources().loadText("MiniGames/" + jezik + "Interfejs");
    if (!xml && jezik != "Engleski") {
        log().warning("Nema tabele MiniGames/" + jezik + "Interfejs, koristim Engleski");
        jezik = "Engleski";
        xml = resources().loadText("MiniGames/EngleskiInterfejs");
    }
    if (!xml) {
        log().error("Nema tabele MiniGames/" + jezik + "Interfejs");
        // Returning here leaves the texts as they were.
        return;
    }
    std::string zasto;
    const engine::XmlTable tabela = engine::XmlTable::parse(*xml, &zasto);
    if (!tabela.ok()) {
        log().error("Tabela MiniGames/" + jezik + "Interfejs nije ispravna: " + zasto);
        return;
    }
    // The shorter list sets the end. An empty slot is skipped without shifting the rest, so slot 4
    // gets entry 61 either way.
    for (size_t i = 0; i < Tekstovi.size() && i < kUnosi.size(); ++i)
        if (engine::TextMesh* t = Tekstovi[i].get()) miniigre::uJeziku(*t, tabela.text(size_t(kUnosi[i])), jezik);
}

}  // namespace scenes::jump
