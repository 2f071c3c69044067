#pragma once
// The objects that stay with the game from scene to scene for the platform's services and the
// developers: the native-ad loader and its full-screen screen (wired to the bridge), the game
// service and the play counter, the screenshot key and the debug text. Each scene that can
// start the game calls this; what a scene before it made is kept, and only the missing ones
// are made. It also names the house's drawing layers for the helpers that use them by name.
namespace engine { class Engine; }
class Komunikacija;

namespace scenes {

void servisiIgre(engine::Engine& e, Komunikacija* most);

}  // namespace scenes
