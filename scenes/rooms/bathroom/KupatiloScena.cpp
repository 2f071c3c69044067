// The bathroom (room 4) in the main scene: its holders for buttons and state, which its own
// components and contents will fill.
#include "scenes/main/GlavnaDelovi.h"

namespace scenes::glavna {

void kupatilo(Okruzenje& o) { drzaciSobe(o, 4, "KupatiloDugmici", "KupatiloRoom"); }

}  // namespace scenes::glavna
