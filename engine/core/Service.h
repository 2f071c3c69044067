#pragma once
// A service of a folder above core (physics, audio, the interface pass, storage), owned by the
// engine. Core names none of their types: each is made on first use by its own folder, where
// the engine's accessor for it is defined (Engine::physics() in physics/PhysicsWorld.cpp, and
// so on), so core includes none of those folders while all of them include core. The frame
// loop reaches them through the points below.
namespace engine {

class Service {
public:
    virtual ~Service() = default;
    // After each fixed step's fixedUpdate pass, with the step (Time::fixedDeltaTime).
    virtual void fixedStep(float /*dt*/) {}
    // Before the interface pass's onGUI calls.
    virtual void beforeInterfacePass() {}
    // Late in the frame, after the visibility pass, with the real (unscaled) frame time.
    virtual void frameEnd(float /*dt*/) {}
};

}  // namespace engine
