#pragma once

#include <optional>

namespace Kestrava::Core {

class GameRoot;

/// The player's comings and goings. It sees to it that every second is paid exactly once: as play, or as absence.
class Presence {
public:
    explicit Presence(GameRoot& root) : _root(root) {}

    bool IsSuspended() const { return _leftAt.has_value(); }

    /// The game has started.
    void Arrive();
    /// Both may be reported twice for one trip, once as a change of focus and once as a pause.
    void Leave();
    void Return();
    void Quit();

    /// Called before each save, so that after a crash the absence counts from that save and not from the last leave.
    void NoteStillHere();

private:
    /// Measures the absence, and pays it unless the return screen will.
    void SettleAbsence();
    bool IsBankWaiting() const;
    void PayWaitingBank();
    void WriteSnapshot();
    void TrackSessionEnd();

    GameRoot& _root;
    std::optional<double> _leftAt; ///< Real seconds since start-up.
};

} // namespace Kestrava::Core
