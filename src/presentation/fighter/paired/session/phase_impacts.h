#pragma once

#include "presentation/fighter/paired/session/session_context.h"

#include <vector>

namespace Varkos::Fighter {

class TerminalOutcome;
struct PairedBlow;

/// Fires the moments of the current phase's impacts, each once in a play: contact, sound, particles and hit stop.
class PhaseImpacts {
public:
    PhaseImpacts(SessionContext& session, TerminalOutcome& outcome) : _session(session), _outcome(outcome) {}

    /// At the start of the phase, and again each time that it loops.
    void BeginPlay();

    /// Fires all that is due by this phase time. A listener may release the session meanwhile.
    void AdvanceTo(float phaseTime);

    /// The finishing impact has happened, with all its effects.
    bool AreKnockoutEffectsComplete() const;

private:
    /// One thing that happens once, when the source's clip reaches its time.
    struct Moment {
        bool fired = false;

        bool FiresIn(NormalizedRange played, float time, float now);
    };

    struct Runtime {
        Moment contact;
        Moment sound;
        Moment particles;
        Moment hitStop;
        Vec3 capturedPoint{};
        Vec3 previousStrikePosition{};
    };

    void AdvanceImpact(int index, float phaseTime);
    void AdvanceSounds(float phaseTime);
    void Land(const PairedBlow& blow, PairedImpactIndex index);

    SessionContext& _session;
    TerminalOutcome& _outcome;
    std::vector<Runtime> _impacts;
    std::vector<Moment> _sounds;
};

} // namespace Varkos::Fighter
