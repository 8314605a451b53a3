#pragma once

#include <string>
#include <vector>

namespace Kestrava::Fight {

enum class FightBeatKind {
    Strike,        ///< "hand/" or "leg/", then "head", "body" or "liver".
    Takedown,      ///< "single" or "double".
    GetUp,         ///< "wall walk" or "scramble". The actor is the top fighter.
    GroundStrike,  ///< "top double".
    GroundCounter, ///< "bottom counter". The only ground beat whose actor is the bottom fighter.
    Submission,    ///< "ArmBar", "Strangle" or "HeadSmash".
};

enum class FightBeatOutcome { Blocked, Hit, Knockdown, Success, Stuffed, Evaded, Finished };

/// One action of a bout, with the scores and the health that it leaves.
struct FightBeat {
    float t = 0; ///< The second at which its exchange starts.
    bool actorIsPlayer = false;
    FightBeatKind kind{};
    std::string parameters; ///< One of the variants listed with its kind.
    FightBeatOutcome outcome{};
    bool hasDecisionScore = false;
    double playerDecisionScore = 0;
    double enemyDecisionScore = 0;
    double playerHp = 0;
    double enemyHp = 0;

    bool operator==(const FightBeat&) const = default;
};

/// A bout for the stage to act out. Scripts are shared, and the pointer tells one fight from another.
struct FightScript {
    int seed = 0; ///< For the stage's own choices, so that one script always plays the same way.
    std::vector<FightBeat> beats;

    bool operator==(const FightScript&) const = default;
};

} // namespace Kestrava::Fight
