#pragma once
// Every key the game keeps in the preferences store, with its type and the default a read
// yields when the key is absent. Readers that use another default for the same key pass it
// explicitly (for example the cleanliness level, read as 100 by the cat and the kitchen).
// No key is ever deleted.
#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Clock.h"
#include "engine/storage/Preferences.h"

struct IntPref {
    const char* key;
    int def;
    // The range a read is held to: a need level is 0 to 100, so a file edited by hand or left by
    // another build cannot push the needs' arithmetic past the int range. Others: any int.
    int min = std::numeric_limits<int>::min();
    int max = std::numeric_limits<int>::max();
    int get(const engine::Preferences& p) const { return std::clamp(p.getInt(key, def), min, max); }
    int get(const engine::Preferences& p, int otherDefault) const {
        return std::clamp(p.getInt(key, otherDefault), min, max);
    }
    void set(engine::Preferences& p, int v) const { p.setInt(key, v); }
    bool exists(const engine::Preferences& p) const { return p.hasKey(key); }
    // Raises a counter by `by` in one step of the store (read with `absent` when missing) and
    // returns the new value; a counter stops at the int's maximum (and minimum) instead of wrapping.
    int add(engine::Preferences& p, int by, int absent) const {
        int n = 0;
        p.transaction([&] {
            n = saturatingAdd(get(p, absent), by);
            p.setInt(key, n);
        });
        return n;
    }
    static int saturatingAdd(int a, int b) {
        int sum = 0;
        if (!__builtin_add_overflow(a, b, &sum)) return sum;
        return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    }
};

struct FloatPref {
    const char* key;
    float def;
    float get(const engine::Preferences& p) const { return p.getFloat(key, def); }
    void set(engine::Preferences& p, float v) const { p.setFloat(key, v); }
    bool exists(const engine::Preferences& p) const { return p.hasKey(key); }
};

struct StringPref {
    const char* key;
    const char* def;
    std::string get(const engine::Preferences& p) const { return p.getString(key, def); }
    void set(engine::Preferences& p, const std::string& v) const { p.setString(key, v); }
    bool exists(const engine::Preferences& p) const { return p.hasKey(key); }
};

// A string key whose presence alone matters; `text` is what its writer stores.
struct MarkerPref {
    const char* key;
    const char* text;
    bool exists(const engine::Preferences& p) const { return p.hasKey(key); }
    void mark(engine::Preferences& p) const { p.setString(key, text); }
};

// A stored time stamp (see StoredTime).
struct StampPref {
    const char* key;
    void setNow(engine::Preferences& p, const engine::WallClock& clock) const;
    // The stored instant in local time; nothing when absent or not a stamp.
    std::optional<engine::DateTime> get(const engine::Preferences& p, const engine::WallClock& clock) const;
};

namespace Kljuc {

// Start-up and launches
inline constexpr MarkerPref PrviPut{"PrviPut", "sad"};
inline constexpr IntPref prviput{"prviput", 0};
inline constexpr IntPref rate{"rate", 0};
inline constexpr IntPref sesija{"sesija", 0};
inline constexpr IntPref kolicinaPotoins{"kolicinaPotoins", 1};

// Language
inline constexpr StringPref jezik{"jezik", "Engleski"};
inline constexpr StringPref language{"language", "Engleski"};
inline constexpr IntPref brojJezika{"brojJezika", 0};
inline constexpr IntPref setovan_indeks_jezik_a{"setovan_indeks_jezik_a", 0};

// Needs (levels 0..100, read within that range) and their save stamps
inline constexpr IntPref EnergijaSpavacaSoba{"EnergijaSpavacaSoba", 0, 0, 100};
inline constexpr IntPref EnergijaSobaIgra{"EnergijaSobaIgra", 0, 0, 100};
inline constexpr IntPref EnergijaSobaDress{"EnergijaSobaDress", 0, 0, 100};
inline constexpr IntPref EnergijaKuhinja{"EnergijaKuhinja", 40, 0, 100};
inline constexpr IntPref EnergijaKupatilo{"EnergijaKupatilo", 0, 0, 100};
inline constexpr int EnergijaKupatiloZaMacku = 100;  // the cat's and the kitchen's default
inline constexpr StampPref StaroVremeSpavacaSoba{"StaroVremeSpavacaSoba"};
inline constexpr StampPref StaroVremeSobaIgra{"StaroVremeSobaIgra"};
inline constexpr StampPref StaroVremeSobaDress{"StaroVremeSobaDress"};
inline constexpr StampPref StaroVremeKuhinja{"StaroVremeKuhinja"};
inline constexpr StampPref StaroVremeKupatilo{"StaroVremeKupatilo"};
inline constexpr StringPref OstavljenDaSpava{"OstavljenDaSpava", ""};

// Tutorial, hints and one-time markers
inline constexpr MarkerPref tutorijal{"tutorijal", "sadsadasdsad"};
inline constexpr MarkerPref KuhinjaDugme{"KuhinjaDugme", "sadsa"};
inline constexpr MarkerPref KupatiloDugme{"KupatiloDugme", "sadsa"};
inline constexpr MarkerPref poklontut{"poklontut", "sad"};
inline constexpr MarkerPref PrviPutWatchVideoDijalog{"PrviPutWatchVideoDijalog", "sss"};
inline constexpr MarkerPref upaliorejt{"upaliorejt", "sads"};
inline constexpr MarkerPref leaderborad{"leaderborad", "sadasd"};
inline constexpr MarkerPref LogovanSaGoogle{"LogovanSaGoogle", "aaa"};

// Pet, rooms and settings
inline constexpr IntPref unlockSecondFoodSlot{"unlockSecondFoodSlot", 0};
inline constexpr IntPref unlockThirdFoodSlot{"unlockThirdFoodSlot", 0};
inline constexpr IntPref odelo{"odelo", 0};
inline constexpr IntPref naocare{"naocare", 0};
inline constexpr IntPref KeepOnScreen{"KeepOnScreen", 2};

// Mini-games and game services
inline constexpr IntPref PoeniBroj{"PoeniBroj", 0};
inline constexpr IntPref TotalGamesPlayed{"TotalGamesPlayed", 0};
inline constexpr FloatPref LongestPlayTime{"LongestPlayTime", 0};
inline constexpr FloatPref TotalPlayTime{"TotalPlayTime", 0};
inline constexpr FloatPref LastPlayTime{"LastPlayTime", 0};
inline constexpr FloatPref AverageScore{"AverageScore", 0};
inline constexpr IntPref JumpedInMonster{"JumpedInMonster", 0};
inline constexpr IntPref MissedPlatform{"MissedPlatform", 0};
inline constexpr MarkerPref Tutorijal{"Tutorijal", "aaa"};
inline constexpr MarkerPref TapMove{"TapMove", "aaa"};
inline constexpr IntPref score{"score", 0};
inline constexpr IntPref trenutniSkor{"trenutniSkor", 0};
inline constexpr IntPref HighScoreFlappy{"HighScoreFlappy", 0};
inline constexpr IntPref HighScoreWatch{"HighScoreWatch", 0};
inline constexpr MarkerPref tutWatch{"tutWatch", "aa"};
inline constexpr IntPref HighScoreVocke{"HighScoreVocke", 0};
inline constexpr IntPref FoodStart{"FoodStart", 0};
inline constexpr IntPref skor{"skor", 0};
inline constexpr IntPref high{"high", 0};
inline constexpr IntPref pobede{"pobede", 0};
inline constexpr IntPref izdruge{"izdruge", 0};
inline constexpr IntPref klik{"klik", 0};
inline constexpr MarkerPref MasterPrvi{"MasterPrvi", "aa"};
// A stored challenge code: when "challenge" holds 1 the next game plays "boja1" ... "boja4".
inline constexpr std::array<IntPref, 4> boja{{{"boja1", 0}, {"boja2", 0}, {"boja3", 0}, {"boja4", 0}}};
inline constexpr IntPref brojTicTac{"brojTicTac", 0};
inline constexpr IntPref brojJump{"brojJump", 0};
inline constexpr IntPref brojSpikes{"brojSpikes", 0};
inline constexpr IntPref brojFlappy{"brojFlappy", 0};
inline constexpr IntPref brojFood{"brojFood", 0};
// Tic-tac-toe: wins of X, wins of O and draws per mode suffix ("", "Easy", "Medium", "Hard",
// "Expert", "Multi"), e.g. "brojPobedaXEasy".
inline std::string brojPobedaX(const std::string& mode) { return "brojPobedaX" + mode; }
inline std::string brojPobedaO(const std::string& mode) { return "brojPobedaO" + mode; }
inline std::string brojNereseno(const std::string& mode) { return "brojNereseno" + mode; }
// Tic-tac-toe: the board theme picked on the themes screen (0 to 3).
inline constexpr IntPref IksOksTema{"IksOksTema", 0};

// Read but never written: every read yields the default.
inline constexpr IntPref OdabranaPudla{"OdabranaPudla", 0};
inline constexpr IntPref OdabranaTema{"OdabranaTema", 0};
inline constexpr IntPref NivoMega{"NivoMega", 0};
inline constexpr IntPref NivoStit{"NivoStit", 0};
inline constexpr IntPref NivoMagnet{"NivoMagnet", 0};
inline constexpr IntPref NivoDupli{"NivoDupli", 0};
inline constexpr IntPref NivoElisa{"NivoElisa", 0};
inline constexpr IntPref NivoRaketa{"NivoRaketa", 0};
inline constexpr IntPref kojaRibicaIzabrana{"kojaRibicaIzabrana", 0};
inline constexpr IntPref challenge{"challenge", 0};
inline constexpr IntPref sijalice{"sijalice", 0};

}  // namespace Kljuc
