#pragma once

#include "base/log.h"
#include "fighter_lab/arguments.h"
#include "fighter_lab/checks/motion_probe.h"
#include "platform/scene/scene.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace Kestrava::Lab {

/// What one case of a check measured.
struct CaseReport {
    std::string name;
    double seconds = 0.0;            ///< Until the fighters were free again.
    std::optional<float> contactGap; ///< The widest, in metres; none when nothing was to land.
    float belowFloor = 0.0f;
    float maxJump = 0.0f;
    std::vector<std::string> problems;

    bool IsOk() const { return problems.empty(); }
    std::string ToJsonLine() const;
};

/// Plays one case in a scene of its own, without drawing, and holds it to the limits that all cases share.
class CaseRun {
public:
    CaseRun(std::string name, const Varkos::Fighter::SparringSizes& sizes);

    const Varkos::Fighter::Sparring& Fighters() const { return _sparring; }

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
    void Expect(bool holds, const std::string& problem);

    CaseReport Finish();

private:
    void Step();

    LogCapture _log;
    Engine::Scene _scene;
    Varkos::Fighter::Sparring _sparring;
    MotionProbe _probe;
    CaseReport _report;
    int _frames = 0;
};

/// Equal fighters, and the smallest against the largest both ways.
std::span<const Varkos::Fighter::SparringSizes> CheckedSizes();

} // namespace Kestrava::Lab
