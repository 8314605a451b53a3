#pragma once

#include "presentation/playback/sequence/fight_participants.h"

namespace Varkos::Fighter {

enum class FightEndReason { None, Completed, Stopped, Failed };

/// Plays actions one by one on two fighters. Every wait is bounded: an action that cannot be carried out puts both
/// fighters back into a neutral state, is logged, and fails the sequence. It sits on the player's fighter.
class FightSequenceRunner final : public Component {
public:
    using EndHandler = std::function<void(FightEndReason)>;

    /// The first action begins within the call. `onEnded` is called exactly once, when IsRunning is false again.
    void Play(FightParticipants fighters, FightActions actions, EndHandler onEnded);
    void Stop();

    bool IsRunning() const { return static_cast<bool>(_onEnded); }
    /// The last action that began; -1 before the first.
    int CurrentCommandIndex() const { return _commandIndex; }

private:
    void OnDisable() override { Stop(); }

    Routine RunSequence();
    Routine RunCommand(int index);
    Routine RunStrike(int index);
    Routine RunInteraction(int index);
    Routine WaitFor(std::function<bool()> condition, float timeout, std::string failure);
    bool IsAnyonePaired() const;
    void Fail(std::string_view message);
    void End(FightEndReason reason);

    FightParticipants _fighters;
    FightActions _actions;
    EndHandler _onEnded;
    int _commandIndex = -1;
};

} // namespace Varkos::Fighter
