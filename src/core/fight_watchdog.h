#pragma once

namespace Kestrava::Core {

/// Bounds a wait, in seconds of fight time.
class FightWatchdog {
public:
    explicit FightWatchdog(float timeout = 0) : _timeout(timeout > 0 ? timeout : 0) {}

    /// Answers true on every tick from the one that reaches the timeout.
    bool Tick(float fightDeltaTime) {
        if (fightDeltaTime > 0) {
            _elapsed += fightDeltaTime;
        }
        return _elapsed >= _timeout;
    }

private:
    float _timeout;
    float _elapsed = 0;
};

} // namespace Kestrava::Core
