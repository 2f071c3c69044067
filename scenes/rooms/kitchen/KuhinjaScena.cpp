// The kitchen (room 3) in the main scene: its holders for buttons and state, which its own
// components and contents will fill.
#include "scenes/main/GlavnaDelovi.h"

namespace scenes::glavna {

void kuhinja(Okruzenje& o) { drzaciSobe(o, 3, "KuhinjaDugmici", "KuhinjaRoom"); }

}  // namespace scenes::glavna
