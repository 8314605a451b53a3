#pragma once

#include "base/log.h"
#include "fighter_lab/arguments.h"
#include "fighter_lab/checks/clip_intent.h"
#include "fighter_lab/checks/motion_probe.h"
#include "platform/scene/scene.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Kestrava::Lab {

/// Where a finished body came to rest.
struct RestPlace {
    float fromFence = 0.0f; ///< Metres from its nearest bone to the fence.
    bool inView = false;    ///< Whether all of it is in the game's picture.
};

/// What one case of a check measured.
struct CaseReport {
    std::string name;
    double seconds = 0.0;            ///< Until the fighters were free again.
    std::optional<float> contactGap; ///< The widest, in metres; none when nothing was to land.
    MotionFigures motion;
    std::optional<RestPlace> rest; ///< None when nobody was finished.
    std::vector<std::string> problems;
    /// Broken bounds that the motion does not meet yet: reported, but they fail no run.
    std::vector<std::string> open;

    bool IsOk() const { return problems.empty() && open.empty(); }
    std::string ToJsonLine() const;
};

/// Plays one case in a scene of its own, without drawing, and holds it to the limits that all cases share.
class CaseRun {
public:
    /// `heldBounds` are open bounds that this suite already meets in every case: a breach of one fails the case.
    CaseRun(std::string name, const Varkos::Fighter::SparringSizes& sizes,
            std::span<const std::string_view> heldBounds = {});

    const Varkos::Fighter::Sparring& Fighters() const { return _sparring; }
    MotionProbe& Probe() { return _probe; }
    const ClipIntent& Intent() const { return _intent; }

    /// Real seconds since the case began.
    double Seconds() const { return _frames * Varkos::Fighter::Sparring::FrameSeconds; }

    /// Runs frames until `done`. If that is not so by `deadline`, on the clock of `Seconds`, the case fails with
    /// `problem`.
    void RunUntil(const std::function<bool()>& done, double deadline, const std::string& problem);

    /// Runs a moment more, for faults in the return to rest.
    void RunOn(double seconds);

    /// The case's `seconds` end here.
    void MarkEnd() { _report.seconds = Seconds(); }

    /// The case fails when `metres` is above `limit`.
    void RecordContactGap(float metres, float limit);
    /// Where the finished `body` lies now.
    void RecordRest(const Varkos::Fighter::FighterAttackController& body);
    void Expect(bool holds, const std::string& problem);

    CaseReport Finish();

private:
    void Step();

    LogCapture _log;
    Engine::Scene _scene;
    Varkos::Fighter::Sparring _sparring;
    ClipIntent _intent;
    MotionProbe _probe;
    CaseReport _report;
    std::span<const std::string_view> _heldBounds;
    int _frames = 0;
};

/// The pair that `--sizes` names, or every pair of sizes, each way round.
std::vector<Varkos::Fighter::SparringSizes> CheckedSizes(const std::optional<Varkos::Fighter::SparringSizes>& only);

} // namespace Kestrava::Lab
