/*
 * Plays a single sparring case frame by frame, measures the motion and gathers every broken limit
 * into a report that can be written as JSON. A suite steps the run until its own condition holds,
 * records contact gaps and a resting place where they apply, and calls Finish last, which judges
 * the figures gathered over all measured frames. Expectations do not stop a case, so one report
 * can list several problems. Breaches of bounds that are still open are kept apart from those that
 * fail the case.
 */
#include "fighter_lab/checks/case_run.h"

#include "base/numeric.h"
#include "fighter_lab/checks/stage_view.h"
#include "platform/animation/animator.h"
#include "presentation/fighter/strike/fighter_attack_controller.h"
#include "presentation/looks/arena/fence.h"

#include <nlohmann/json.hpp>

namespace Kestrava::Lab {
namespace {

using Core::FighterSize;
using Varkos::Fighter::FighterAttackController;
using Varkos::Fighter::Sparring;
using Varkos::Fighter::SparringSizes;

// What a viewer accepts, in metres, for every case of every suite.
constexpr float DeepestInFloor = 0.03f;
constexpr float FarthestJump = 0.15f;
constexpr float LargestPop = 0.06f;
constexpr float LongestSkate = 0.03f;
constexpr float HighestHover = 0.04f;
constexpr float DeepestOverlap = 0.04f;
// The one lower limit here: a body must rest at least this far away, while the others are upper
// limits.
constexpr float NearestRestToFence = 0.3f;

/// Bounds that today's motion still breaks somewhere. Each leaves this list when its mend lands in every suite; a suite
/// that meets one already holds its cases to it.
constexpr std::string_view OpenBounds[] = {"popCm", "skateCm", "hoverCm", "overlapCm", "inView"};

/// For the heads to turn to each other before the case begins.
constexpr double WarmUpSeconds = 0.3;

double Centimetres(float metres) {
    // Rounding affects only the printed figure, as limits are compared in raw metres: a skate of
    // 0.0302 m prints as 3 cm yet exceeds 0.03.
    return RoundHalfEven(metres * 100.0, 1);
}

/// "1.25 s Right LeftHand": when and where a figure was at its worst.
std::string Describe(const Worst& at) {
    // A negative frame means that no worst moment was recorded, which prints as empty text.
    if (at.frame < 0) {
        return {};
    }
    // Frames count from 0 and a pose is measured after its step, so frame 0 is reported at the end
    // of one frame's time.
    return fmt::format("{:.2f} s {} {}", (at.frame + 1) * Sparring::FrameSeconds, at.fighter == 0 ? "Left" : "Right",
                       Engine::NameOf(at.bone));
}

// Returns its argument so that the warm-up can run inside the constructor's initializer list,
// before the probe is built. Those frames are neither measured nor counted in Seconds.
const Sparring& WarmedUp(const Sparring& sparring) {
    sparring.Run(WarmUpSeconds);
    return sparring;
}

} // namespace

std::string CaseReport::ToJsonLine() const {
    nlohmann::ordered_json line{
        {"case", name},
        {"seconds", RoundHalfEven(seconds, 2)},
        {"contactGapCm", contactGap ? nlohmann::ordered_json(Centimetres(*contactGap)) : nullptr},
        {"popCm", Centimetres(motion.pop)},
        {"skateCm", Centimetres(motion.skate)},
        {"hoverCm", Centimetres(motion.hover)},
        {"overlapCm", Centimetres(motion.overlap)},
        {"belowFloorCm", Centimetres(motion.belowFloor)},
        {"maxJumpCm", Centimetres(motion.maxJump)},
        {"restM", rest ? nlohmann::ordered_json(RoundHalfEven(rest->fromFence, 2)) : nullptr},
        {"inView", rest ? nlohmann::ordered_json(rest->inView) : nullptr},
        {"ok", IsOk()},
        {"worst",
         {{"pop", Describe(motion.popAt)},
          {"skate", Describe(motion.skateAt)},
          {"hover", Describe(motion.hoverAt)},
          {"overlap", Describe(motion.overlapAt)}}},
    };
    if (!problems.empty()) {
        line["problems"] = problems;
    }
    if (!open.empty()) {
        line["open"] = open;
    }
    return line.dump();
}

// Only a view of heldBounds is kept, so the names must outlive the run.
CaseRun::CaseRun(std::string name, const SparringSizes& sizes, std::span<const std::string_view> heldBounds)
    : _sparring(_scene, sizes), _intent(_sparring), _probe(WarmedUp(_sparring)), _report{.name = std::move(name)},
      _heldBounds(heldBounds) {
    // The callback holds this, so the run has to stay at the address where it was built.
    _probe.SetMeantAirborne([this](MotionProbe::FighterIndex fighter) { return _intent.MeansAirborne(fighter); });
}

void CaseRun::RunUntil(const std::function<bool()>& done, double deadline, const std::string& problem) {
    // The condition is tested before the first step, so a case that is already done plays no
    // frame. It is asked once more after the loop, so success on the very last frame still counts;
    // it should therefore have no side effects.
    while (!done() && Seconds() < deadline) {
        Step();
    }
    Expect(done(), problem);
}

void CaseRun::RunOn(double seconds) {
    for (const double end = Seconds() + seconds; Seconds() < end;) {
        Step();
    }
}

void CaseRun::RecordContactGap(float metres, float limit) {
    Expect(metres <= limit, "a blow was wide of its target");
    // Keeps the widest gap of the case: 0.02 followed by 0.05 leaves 0.05. The limit above is
    // judged for each blow, so several wide blows add several problems.
    _report.contactGap = std::max(_report.contactGap.value_or(0.0f), metres);
}

void CaseRun::RecordRest(const FighterAttackController& body) {
    // Infinity lets the first bone set the distance, and one bone out of view is enough to clear
    // inView.
    RestPlace place{.fromFence = std::numeric_limits<float>::infinity(), .inView = true};
    const float centre = _probe.ViewCentre();
    for (const Engine::HumanBone bone : Engine::AllHumanBones) {
        const Engine::Vec3 position = body.Parts().animator->Bone(bone)->Position();
        place.fromFence = std::min(place.fromFence, ArenaEnvironment::FenceClearance(position));
        place.inView = place.inView && StageView::InView(position, centre);
    }
    _report.rest = place;
}

void CaseRun::Expect(bool holds, const std::string& problem) {
    if (!holds) {
        _report.problems.push_back(problem);
    }
}

CaseReport CaseRun::Finish() {
    // Stores the figures in the report first; the reference then reads that stored copy for all
    // the checks below.
    const MotionFigures& motion = _report.motion = _probe.Figures();
    Expect(!_probe.SawNonFinitePose(), "a pose was not finite");
    Expect(motion.belowFloor <= DeepestInFloor, "a body sank into the floor");
    Expect(motion.maxJump <= FarthestJump, "hips or a head jumped");
    const auto bound = [&](std::string_view figure, bool holds, const std::string& problem) {
        if (holds) {
            return;
        }
        // A breach is open only if its figure is listed in OpenBounds and this suite does not hold
        // it. A pop of 0.07 m thus goes to open, or to problems when heldBounds names popCm; restM
        // is not listed, so it goes to problems.
        const bool open = std::ranges::find(OpenBounds, figure) != std::end(OpenBounds) &&
                          std::ranges::find(_heldBounds, figure) == _heldBounds.end();
        (open ? _report.open : _report.problems).push_back(problem);
    };
    bound("popCm", motion.pop <= LargestPop, "a bone popped");
    bound("skateCm", motion.skate <= LongestSkate, "a planted foot slid");
    bound("hoverCm", motion.hover <= HighestHover, "a body hovered");
    bound("overlapCm", motion.overlap <= DeepestOverlap, "bodies overlapped");
    // Without a recorded rest, neither bound applies and the report prints null for both.
    if (_report.rest) {
        bound("restM", _report.rest->fromFence >= NearestRestToFence, "the body rests at the fence");
        bound("inView", _report.rest->inView, "the body rests out of view");
    }
    // Logged problems fail the case even when every figure is within its limit.
    for (const std::string& line : _log.Problems()) {
        _report.problems.push_back("logged: " + line);
    }
    return _report;
}

void CaseRun::Step() {
    // The order matters: the bodies move first, then the intent catches up with the current phase,
    // and only then does the probe measure, since it asks the intent who is meant to be airborne.
    // The frame count rises last, so the intent is given the time at which this frame began.
    _sparring.Step();
    _intent.Observe(Seconds());
    _probe.Observe();
    ++_frames;
}

std::vector<SparringSizes> CheckedSizes(const std::optional<SparringSizes>& only) {
    if (only) {
        return {*only};
    }
    using enum FighterSize;
    std::vector<SparringSizes> pairs;
    // Four sizes on each side make 16 pairs, with Small against Brute and Brute against Small as
    // separate cases.
    for (const FighterSize left : {Normal, Small, Large, Brute}) {
        for (const FighterSize right : {Normal, Small, Large, Brute}) {
            pairs.push_back({left, right});
        }
    }
    return pairs;
}

} // namespace Kestrava::Lab
