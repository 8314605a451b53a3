#pragma once

// All that the root asks of the three stage components that sit beside it on the systems object.
namespace Kestrava::Core {

class GameRoot;

/// Runs a fight's actions on the two fighters.
class IFightManager {
public:
    virtual ~IFightManager() = default;
    virtual void Initialize() = 0;
    virtual void Shutdown() = 0;
};

/// Brings the fighters onto the stage and takes them off.
class IFighterFlow {
public:
    virtual ~IFighterFlow() = default;
    virtual void Initialize(GameRoot& root) = 0;
};

/// Ties the animated fight to the fight machine.
class IFightPlayback {
public:
    virtual ~IFightPlayback() = default;
    virtual void Initialize(GameRoot& root) = 0;
};

} // namespace Kestrava::Core
