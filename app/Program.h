#pragma once
// Runs the game as the command line asks: headless (virtual clocks, scripted input) or in a
// window.
#include <iosfwd>

#include "app/Options.h"

namespace engine { class Engine; }
struct GameServicesCatalogue;

namespace app {

// Sets up an engine as the program runs it: the log file, the stored state in the data
// directory and every scene (the try-out scenes too with --dev-scenes). Returns false with
// `error` set when a file cannot be opened.
bool prepareEngine(engine::Engine& e, const Options& o, std::string& error);
// What the player answers when the game asks for the microphone (--mic-denied refuses).
// Called again whenever the engine's sound system is replaced.
void answerMicrophoneRequests(engine::Engine& e, const Options& o);
// The leaderboards and achievements the game registers with the desktop host's game service.
GameServicesCatalogue gameServicesCatalogue();

// The whole program; returns its exit code (0 done, 1 a script step failed, 2 bad arguments
// or files).
int run(const Options& o, std::ostream& out, std::ostream& err);

}  // namespace app
