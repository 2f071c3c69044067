// The needs bar "Dugmici" across the top of the main scene, with the needs model on it.
#include "engine/core/Ref.h"
#include "game/pet/KontrolaEnergija.h"
#include "scenes/draw/Crtez.h"
#include "scenes/main/needs/Potrebe.h"

namespace scenes {

using namespace crtez;

namespace {

// Tick periods in whole seconds. Down: distinct primes, so two needs seldom drop in the same
// second and each moves visibly within a minute of play, food fastest (as it drains fastest
// while away) and dressing slowest. Up: quick enough that caring for the cat pays off at once.
const TickPeriods kPeriodi{};

}  // namespace

KontrolaEnergija& napraviPotrebe(engine::Engine& e, std::array<IkonaPotrebe, 5>& badges) {
    auto& dugmici = object(e, "Dugmici", {0, 4.25f, 0});
    auto& ke = dugmici.addComponent<KontrolaEnergija>();
    const Potreba redosled[] = {Potreba::Spavanje, Potreba::Igra, Potreba::Oblacenje, Potreba::Hrana, Potreba::Cistoca};
    for (int i = 0; i < 5; ++i) {
        IkonaPotrebe ip = napraviIkonuPotrebe(e, redosled[i], {-2.2f + 1.1f * float(i), 0, 0}, &dugmici);
        badges[size_t(i)] = ip;
        std::vector<engine::Ref<engine::GameObject>> par{ip.ikone[0], ip.ikone[1]};
        switch (redosled[i]) {
        case Potreba::Spavanje: ke.energijaSpavacaSobaText = ip.procenat; ke.spavacaSobaCutof = ip.merac; ke.ikoniceSpavaca = par; break;
        case Potreba::Igra: ke.energijaSobazaIgranjeText = ip.procenat; ke.sobaZaIgruCutof = ip.merac; ke.ikoniceSobaZaIgru = par; break;
        case Potreba::Oblacenje: ke.energijaSobaDressText = ip.procenat; ke.sobaZaDressCutof = ip.merac; ke.ikoniceDressUpSoba = par; break;
        case Potreba::Hrana: ke.energijaKuhinjaText = ip.procenat; ke.kuhinjaCutof = ip.merac; ke.ikoniceKuhinja = par; break;
        case Potreba::Cistoca: ke.energijaKupatiloText = ip.procenat; ke.kupatiloCutof = ip.merac; ke.ikoniceKupatilo = par; break;
        }
    }
    ke.StepenSmanjivanjaEnergije = kPeriodi.spavanjeDole;
    ke.StepenPovecanjaEnergije = kPeriodi.spavanjeGore;
    ke.StepenSmanjivanjaEnergijeSobaIgra = kPeriodi.igraDole;
    ke.StepenPovecanjaEnergijeSobaIgra = kPeriodi.igraGore;
    ke.StepenSmanjivanjaEnergijeSobaDress = kPeriodi.oblacenjeDole;
    ke.StepenPovecanjaEnergijeSobaDress = kPeriodi.oblacenjeGore;
    ke.StepenSmanjivanjaEnergijeKuhinja = kPeriodi.hranaDole;
    ke.StepenPovecanjaEnergijeKuhinja = kPeriodi.hranaGore;
    ke.StepenSmanjivanjaEnergijeKupatilo = kPeriodi.cistocaDole;
    ke.StepenPovecanjaEnergijeKupatilo = kPeriodi.cistocaGore;
    return ke;
}

}  // namespace scenes
