// The dressing room (room 2) in the main scene: its holders for buttons and state, which its own
// components and contents will fill.
#include "scenes/main/GlavnaDelovi.h"

namespace scenes::glavna {

void garderober(Okruzenje& o) { drzaciSobe(o, 2, "DressUpDugmici", "DressUpRoom"); }

}  // namespace scenes::glavna
