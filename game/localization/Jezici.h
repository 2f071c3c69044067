#pragma once
// The game's 19 languages, in the one table the rest of the game reads: the name stored under
// "jezik" (it also names the text tables: "Lokalizacija/" + name) and the name the settings
// screen shows, in the settings screen's order (its position is stored under "brojJezika").
// The keyboard shortcuts of the start and main scenes walk the same names in an order of their
// own, kept here as positions in the table.
#include <array>
#include <string_view>

namespace engine { class Preferences; }

struct Jezik {
    const char* ime;    // stored under "jezik"
    const char* naziv;  // shown on the settings screen
};

namespace jezici {

inline constexpr std::array<Jezik, 19> kSvi{{
    {"Engleski", "English"},
    {"Francuski", "Français"},
    {"Spanski", "Español"},
    {"Ruski", "Pусский"},  // begins with the Latin P, as the settings screen has always shown it
    {"Nemacki", "Deutsch"},
    {"Portugalski", "Português"},
    {"Arapski", "العربية"},
    {"Holandski", "Nederlands"},
    {"Srpski", "Srpski"},
    {"Hrvatski", "Hrvatski"},
    {"Malezijski", "Melayu"},
    {"Turski", "Türk"},
    {"Italijanski", "Italiano"},
    {"Indonezanski", "Indonesia"},
    {"Vietnamski", "Việt"},
    {"Grcki", "Eλληνικά"},  // begins with the Latin E
    {"Danski", "Danske"},
    {"Tajlandski", "ภาษาไทย"},
    {"Poljski", "Polish"},
}};

// The shortcut order (Z next, X previous), as positions in kSvi.
inline constexpr std::array<int, 19> kRedPrecica{0, 1, 2, 3, 5, 4, 6, 7, 11, 16, 12, 14, 10, 13, 17, 18, 8, 9, 15};

inline constexpr const char* kEngleski = "Engleski";  // the first run's language and every table's fallback
inline constexpr const char* kArapski = "Arapski";    // shaped right to left
inline constexpr const char* kTajlandski = "Tajlandski";  // drawn in the Thai font

inline bool arapski(std::string_view ime) { return ime == kArapski; }
inline bool tajlandski(std::string_view ime) { return ime == kTajlandski; }

// The position of `ime` in kSvi; -1 when it is none of the 19.
int indeks(std::string_view ime);

// The shortcut order's name at `pozicija`.
const char* precica(int pozicija);
// A shortcut key: moves `pozicija` one step on (korak 1) or back (korak -1), wrapping at both
// ends, and stores that name under "jezik".
void sledecaPrecica(engine::Preferences& p, int& pozicija, int korak);

}  // namespace jezici
