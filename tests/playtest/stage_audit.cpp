/*
 * Watches a running game from inside its own frames and compares each finished fight with its
 * calculated result. Handlers subscribed at construction record cash gains, notice when a bout
 * becomes active, and measure in the Ui phase how near the fighters come to the court's edges and
 * what covers them. When the game reports a finish, the state gathered since the start is checked
 * and the start count is reset. The run methods only step the host and close popups, while results
 * gather in public counters that tests read afterwards.
 */
#include "playtest/stage_audit.h"

#include "platform/animation/animator.h"
#include "platform/render/camera.h"
#include "shell/fight_composition.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

namespace Kestrava::Playtest {
namespace {

using namespace Varkos::Fighter;
using enum FightSide;

/// Everything that the court's documents lay over the fight, on any panel.
constexpr std::string_view CourtOverlays[] = {
    "verdict",        "player-threat",   "enemy-threat", "power-change-widget", "title-fight-banner",
    "rematch-banner", "fight-offer-slot"};

/// The picture takes a second to rise when the offer slot comes in; it is judged once it has risen.
constexpr int RisingFrames = OffscreenHost::FramesPerSecond;

const char* NameOf(BodyPart part) {
    switch (part) {
    case BodyPart::Head:
        return "head";
    case BodyPart::Torso:
        return "torso";
    case BodyPart::Limb:
        return "limb";
    }
    return "";
}

/// Where an element is seen, in screen pixels with y up.
Box OnScreen(const Element& element) {
    // A panel box has its top-left corner in Position(), while the screen's y grows upwards. The
    // two y values therefore trade places, so that the smaller one ends up in Position() and
    // Overlaps can clamp between the corners.
    const Box box = element.PanelBox();
    const Vec2 topLeft = element.GetPanel()->PanelToScreen(box.Position());
    const Vec2 bottomRight = element.GetPanel()->PanelToScreen({box.right, box.bottom});
    return {topLeft.x, bottomRight.y, bottomRight.x, topLeft.y};
}

bool Overlaps(const Box& box, const BodyDisc& disc) {
    // The nearest point is the centre itself when that lies inside the box. For a box from 0 to
    // 100 on both axes and a disc of radius 15 at (110, 50) it is (100, 50), 10 away, so they
    // overlap; merely touching does not count.
    const Vec2 nearest = glm::clamp(disc.centre, box.Position(), Vec2(box.right, box.bottom));
    return glm::distance(nearest, disc.centre) < disc.radius;
}

} // namespace

StageAudit::StageAudit(PlayedGame& game)
    : _game(game), _flow(*game.Root().GetObject().GetComponent<FighterFlowController>()),
      _playback(*game.Root().GetObject().GetComponent<FightPlaybackController>()), _cash(game.Root().State().Cash()) {
    Core::GameRoot& root = game.Root();
    // Each change is kept as its own gain, 100 to 130 as 30, so that OnFinish can tell one payment
    // from two.
    _subscriptions += root.State().OnCashChanged.Subscribe([this, &state = root.State()] {
        _cashGainsThisFrame.push_back(state.Cash() - std::exchange(_cash, state.Cash()));
    });
    _subscriptions +=
        root.Machine().OnFightFinished.Subscribe([this](const Fight::FightResult& result, const Career::FighterDef&,
                                                        double reward) { OnFinish(result, reward); });
    _subscriptions += root.GetScene().Phase(FramePhase::Ui).Subscribe([this] {
        // True only in the frame in which the display turns active, since exchange hands back the
        // old value. OnStart must run before the loop below, as it clears _wentDown.
        if (!std::exchange(_active, Display().active) && _active)
            OnStart();
        for (const FightSide side : {Left, Right})
            _wentDown[side] |= Fighters()[side].interaction->IsTerminallyDefeated();
        ++frames;
        _offerFrames = _game.Ui().FindShown("fight-offer-slot").empty() ? 0 : _offerFrames + 1;
        if (_active)
            MeasureRoomInCourt();
        MeasureCourtOverlays();
        // Cleared last, so a payment is matched with a finish only when both fall between the same
        // two Ui phases.
        _cashGainsThisFrame.clear();
    });
}

void StageAudit::PlayFights(int count) {
    for (; count > 0; --count)
        RunUntil([this, before = fights] { return fights > before; });
}

void StageAudit::RunUntil(const std::function<bool()>& condition) {
    for (int frame = 0; !condition(); ++frame) {
        if (frame > 60 * OffscreenHost::FramesPerSecond)
            throw std::runtime_error("The game has stopped.");
        _game.Host().Step();
        DismissPopup();
    }
}

void StageAudit::DismissPopup() {
    constexpr double TapSeconds = 0.05;
    // One popup is closed a call; with several open, the last one found goes first and the others
    // wait for later frames.
    if (const std::vector<Element> closes = _game.Ui().FindShown(".md__close"); !closes.empty())
        _game.Press(ScreenCenter(closes.back()), TapSeconds);
}

void StageAudit::OnStart() {
    ++_starts;
    _wentDown = {};
    // The first strike's approach may already have taken a step.
    EXPECT_LT(glm::distance(Fighters().left.Object().GetTransform().Position(), Vec3(-0.5f, 0, 0)), 0.11f);
    EXPECT_LT(glm::distance(Fighters().right.Object().GetTransform().Position(), Vec3(0.5f, 0, 0)), 0.11f);
}

void StageAudit::MeasureRoomInCourt() {
    using enum HumanBone;
    Scene& scene = _game.Host().GetScene();
    const Rect court = scene.FindComponent<Core::IFightUiScreenAnchor>()->CourtOnScreen();
    const auto onScreen = [camera = Camera::Main(scene), pixels = Vec2(scene.GetDisplay().size)](Vec3 point) {
        return Vec2(camera->WorldToViewportPoint(point)) * pixels;
    };
    // One metre along the world's x axis in pixels: from 270 to 370 makes 100. The same scale
    // serves for heights below.
    const float pixelsPerMetre = onScreen(WorldRight).x - onScreen({}).x;
    std::vector<Element> offers = _game.Ui().FindShown("fight-offer-slot");
    if (_offerFrames <= RisingFrames)
        offers.clear();
    // Without a risen offer both its left and right edge stay at 0, and no point can lie strictly
    // between them below.
    const Box offer = offers.empty() ? Box{} : offers[0].PanelBox();
    const Vec2 offerTopLeft = offers.empty() ? Vec2() : offers[0].GetPanel()->PanelToScreen(offer.Position());
    const float offerRight = offers.empty() ? 0 : offers[0].GetPanel()->PanelToScreen({offer.right, offer.top}).x;
    for (const FightSide side : {Left, Right}) {
        for (const HumanBone bone : {Head, LeftHand, RightHand, LeftFoot, RightFoot}) {
            const Vec2 point = onScreen(Fighters()[side].attack->Parts().animator->Bone(bone)->Position());
            // The nearer edge on each axis, negative once the point is outside: 20 pixels at 100 a
            // metre leave 0.2 m.
            const Vec2 room = glm::min(point - court.Min(), court.Max() - point) / pixelsPerMetre;
            leastRoomInCourt = std::min({leastRoomInCourt, room.x, room.y});
            if (point.x > offerTopLeft.x && point.x < offerRight)
                leastRoomOverOffer = std::min(leastRoomOverOffer, (point.y - offerTopLeft.y) / pixelsPerMetre);
        }
    }
}

void StageAudit::MeasureCourtOverlays() {
    // A popup hides the court, and what it lays over the fighters is no overlay's doing.
    if (!_game.Ui().FindShown(".ovl").empty())
        return;
    ++framesInSight;
    Scene& scene = _game.Host().GetScene();
    const Rect court = scene.FindComponent<Core::IFightUiScreenAnchor>()->CourtOnScreen();
    std::vector<BodyDisc> seen;
    for (const FightSide side : {Left, Right}) {
        for (const BodyDisc& disc : BodyOnScreen(*Fighters()[side].attack->Parts().animator, *Camera::Main(scene),
                                                 Vec2(scene.GetDisplay().size))) {
            if (court.Contains(disc.centre))
                seen.push_back(disc);
        }
    }
    for (const std::string_view name : CourtOverlays) {
        for (const Element& overlay : _game.Ui().FindShown(name)) {
            if (overlay.Opacity() <= 0 || (name == "fight-offer-slot" && _offerFrames <= RisingFrames))
                continue;
            const Box box = OnScreen(overlay);
            // A set, so that an overlay over several discs of one part, or over both fighters'
            // heads, adds one frame and not several.
            std::set<BodyPart> parts;
            for (const BodyDisc& disc : seen) {
                if (Overlaps(box, disc))
                    parts.insert(disc.part);
            }
            for (const BodyPart part : parts) {
                Cover& cover = covers[{std::string(name), part}];
                // A new entry has 0 frames, so only its first frame stores the fight; fights
                // counts the finished ones, which makes the first fight 0.
                cover.firstFight = cover.frames++ == 0 ? fights : cover.firstFight;
            }
        }
    }
}

std::vector<std::string> StageAudit::CoveredBodies() const {
    std::vector<std::string> lines;
    for (const auto& [key, cover] : covers) {
        if (key.second != BodyPart::Limb)
            lines.push_back(fmt::format("{} over a {} for {} frames, first in fight {}", key.first, NameOf(key.second),
                                        cover.frames, cover.firstFight));
    }
    return lines;
}

std::string StageAudit::CoverSummary() const {
    std::string summary;
    for (const auto& [key, cover] : covers)
        summary += fmt::format("{}{} over a {}: {} frames", summary.empty() ? "" : "; ", key.first, NameOf(key.second),
                               cover.frames);
    return fmt::format("{} of {} frames in sight; {}", framesInSight, frames,
                       summary.empty() ? "no overlay over a fighter" : summary);
}

void StageAudit::OnFinish(const Fight::FightResult& result, double reward) {
    SCOPED_TRACE("fight " + std::to_string(fights));
    // A gain is a difference of two balances, so its rounding error grows with the balance. With a
    // reward of 50 and 1e12 in cash the tolerance is 1e-9 * 1e6 = 0.001; with 1000 in cash it is
    // 5e-8.
    const auto isReward = [&](double gain) { return std::abs(gain - reward) <= 1e-9 * std::max(reward, _cash * 1e-6); };
    EXPECT_EQ(std::ranges::count_if(_cashGainsThisFrame, isReward), 1) << "payments";
    EXPECT_EQ(std::exchange(_starts, 0), 1);
    if (expectsCleanShow)
        CheckShow(result);
    // Counted only after the checks, which use fights as the index of the fight that is just
    // ending.
    ++fights;
    ++byFinish[static_cast<int>(result.finishType)];
    lost += !result.playerWon;
}

// Tells three endings apart: a decision on condition once the clock has run out, a finish that the
// clock cut while the loser had condition left, which is counted and not failed, and a finish
// shown in full.
void StageAudit::CheckShow(const Fight::FightResult& result) {
    const FightSide winner = SideOf(result.playerWon);
    const FightSide loser = Opposite(winner);
    const BySide<float> condition{Display().playerCondition, Display().opponentCondition};
    const bool clockRanOut = _game.Root().Machine().FightRemainingSec() <= 0;

    EXPECT_FALSE(_wentDown[winner]);
    if (result.finishType == Core::FinishType::Decision) {
        EXPECT_TRUE(clockRanOut);
        EXPECT_FALSE(_wentDown[loser] || Fighters().left.interaction->IsActive());
        EXPECT_GT(condition[winner], condition[loser]);
    } else if (clockRanOut && condition[loser] > 0) {
        cutFinishes += fights > 0;
    } else {
        EXPECT_TRUE(_wentDown[loser]);
        EXPECT_EQ(condition[loser], 0);
        EXPECT_GT(condition[winner], 0);
    }
}

} // namespace Kestrava::Playtest
