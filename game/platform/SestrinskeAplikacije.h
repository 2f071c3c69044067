#pragma once
// The house's other apps that the thought bubbles over the cat promote: the key a choice is
// logged by, the app's store package, the bubble that shows it, the button that opens its store
// page, and the name the bubble shows. A bubble promotes the first of them, in this order, that
// is not on the device.
#include <array>
#include <string>
#include <string_view>

struct SestrinskaAplikacija {
    const char* kljuc;
    const char* paket;
    int bubble;
    const char* dugme;
    const char* ime;
};

namespace SestrinskeAplikacije {

inline constexpr std::array<SestrinskaAplikacija, 5> kSve{{
    {"PuppyGarden", "com.purrhouse.puppygarden", 0, "PuppyGardenDugme", "Puppy Garden"},
    {"HedgehogMail", "com.purrhouse.hedgehogmail", 1, "HedgehogMailDugme", "Hedgehog Mail"},
    {"OtterRafting", "com.purrhouse.otterrafting", 2, "OtterRaftingDugme", "Otter Rafting"},
    {"PandaPottery", "com.purrhouse.pandapottery", 3, "PandaPotteryDugme", "Panda Pottery"},
    {"OwlLanterns", "com.purrhouse.owllanterns", 4, "OwlLanternsDugme", "Owl Lanterns"},
}};
// Shown when the bridge is not there to ask what is installed.
inline constexpr const SestrinskaAplikacija& kPodrazumevana = kSve[0];
// The key logged when every app is already on the device.
inline constexpr const char* kNema = "nema";

// The store's address for app pages; a page is "<store>/store/apps/details?id=<package>".
inline constexpr const char* kProdavnica = "https://apps.purrhouse.example";

// The app whose button is called `dugme`; null for none.
const SestrinskaAplikacija* poDugmetu(std::string_view dugme);
// The address of the app's store page; empty when the package is not a plain package name
// (letters, digits, "_" and "."), so nothing but a package can end up in the address.
std::string stranica(std::string_view paket);

}  // namespace SestrinskeAplikacije
