#include "fighter_lab/checks/case_run.h"

#include "base/numeric.h"

#include <nlohmann/json.hpp>

namespace Kestrava::Lab {
namespace {

using Core::FighterSize;
using Varkos::Fighter::Sparring;
using Varkos::Fighter::SparringSizes;

constexpr float DeepestInFloor = 0.03f;
constexpr float FarthestJump = 0.15f;

/// For the heads to turn to each other before the case begins.
constexpr double WarmUpSeconds = 0.3;

double Centimetres(float metres) {
    return RoundHalfEven(metres * 100.0, 1);
}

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
        {"belowFloorCm", Centimetres(belowFloor)},
        {"maxJumpCm", Centimetres(maxJump)},
        {"ok", IsOk()},
    };
    if (!IsOk()) {
        line["problems"] = problems;
    }
    return line.dump();
}

CaseRun::CaseRun(std::string name, const SparringSizes& sizes)
    : _sparring(_scene, sizes), _probe(WarmedUp(_sparring)), _report{.name = std::move(name)} {}

void CaseRun::RunUntil(const std::function<bool()>& done, double deadline, const std::string& problem) {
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
    _report.contactGap = std::max(_report.contactGap.value_or(0.0f), metres);
}

void CaseRun::Expect(bool holds, const std::string& problem) {
    if (!holds) {
        _report.problems.push_back(problem);
    }
}

CaseReport CaseRun::Finish() {
    _report.belowFloor = _probe.BelowFloor();
    _report.maxJump = _probe.MaxJump();
    Expect(!_probe.SawNonFinitePose(), "a pose was not finite");
    Expect(_report.belowFloor <= DeepestInFloor, "a body sank into the floor");
    Expect(_report.maxJump <= FarthestJump, "hips or a head jumped");
    for (const std::string& line : _log.Problems()) {
        _report.problems.push_back("logged: " + line);
    }
    return _report;
}

void CaseRun::Step() {
    _sparring.Step();
    _probe.Observe();
    ++_frames;
}

std::span<const SparringSizes> CheckedSizes() {
    static constexpr SparringSizes Sizes[]{
        {}, {FighterSize::Small, FighterSize::Brute}, {FighterSize::Brute, FighterSize::Small}};
    return Sizes;
}

} // namespace Kestrava::Lab
