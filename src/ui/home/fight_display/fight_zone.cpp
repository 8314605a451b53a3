/*
 * Brings together the parts around the court and feeds them from the game, the playback and the
 * stage flow. `Tick` sizes the court and runs the animations, while `RefreshFightHud` pulls fresh
 * data into the matchup, the status and the banners. That refresh runs on construction, on changes
 * of power, name or language, and whenever the owner calls it.
 */
#include "ui/home/fight_display/fight_zone.h"

#include "base/errors.h"
#include "core/loc.h"
#include "platform/scene/game_object.h"
#include "presentation/playback/fight_playback_controller.h"
#include "shell/game_root.h"
#include "ui/home/slot.h"
#include "ui/kit/audio/ui_sounds.h"
#include "ui/overlays/power_change/power_change_widget.h"

namespace Kestrava::UI::Home {
namespace {

using Varkos::Fighter::FighterFlowController;
using Varkos::Fighter::FightPlaybackController;

constexpr float CourtHeightPerWidth = 10.0f / 16.0f;
/// The score band, the court and the career strip together take no more of the screen's height.
constexpr float MaxScreenShare = 0.5f;
/// Layout rounds to pixels, and must not be chased.
constexpr float CourtHeightTolerance = 0.5f;

// The parts are expected on the same object as the root. Throwing here lets the zone hold them as
// plain references that need no null checks later.
template <class StagePart>
StagePart& FindOnStage(const Core::GameRoot& game) {
    auto* part = game.GetObject().GetComponent<StagePart>();
    if (!part)
        throw MissingComponentError("The fight display needs the stage beside the game's root.");
    return *part;
}

} // namespace

// Members are built in the order of their declaration. The score and career slots must be filled
// before the matchup, the verdict and the career strip are built on them.
FightZone::FightZone(const Element& root, Core::GameRoot& game, Element::Action openRoster)
    : _game(game), _playback(FindOnStage<FightPlaybackController>(game)),
      _flow(FindOnStage<FighterFlowController>(game)), _root(root), _fight(root.Get("fight")),
      _score(FillSlot(root, "score", "ScoreBand")), _court(root.Get("court")),
      _career(FillSlot(root, "career", "CareerStrip")), _matchup(_score, game), _status(_fight), _verdict(_score, game),
      _careerStrip(_career, game.CareerService(), game.Machine()),
      _powerChange(PowerChangeWidget::Create(game.GetScene(), root.GetPanel()->Settings(), game.State(), _fight, _score,
                                             _court)) {
    _career.OnClick([open = std::move(openRoster)] {
        MetaUI::UiSounds::Play(MetaUI::UiSfx::Tap);
        open();
    });
    for (const Event<>* event :
         {&game.State().OnPowerChanged, &game.Settings().OnNameChanged, &Settings::Loc::OnChanged})
        _subscriptions += event->Subscribe([this] { RefreshFightHud(); });
    RefreshFightHud();
}

FightZone::~FightZone() {
    // The widget was created in the scene, so it is disposed of explicitly here. The handle may be
    // empty, hence the test.
    if (_powerChange)
        _powerChange->Dispose();
}

void FightZone::Tick(float deltaTime, float unscaledDeltaTime) {
    EnforceCourtAspect();
    // The status and the matchup run on real time, the verdict and the career strip on game time,
    // so a change of the time scale affects only the latter two.
    _status.Tick(unscaledDeltaTime);
    _matchup.Tick(unscaledDeltaTime);
    _verdict.Tick(deltaTime);
    _careerStrip.Tick(deltaTime);
}

void FightZone::RefreshFightHud() {
    const Career::FighterDef opponent = ShownOpponent();
    // The playback's stats must be refreshed first, since `Presentation` is read from it below.
    _playback.RefreshPresentationStats(&opponent);
    _matchup.Show(opponent);
    _status.Show(_playback.Presentation(), _game.Machine().FightRemainingSec());
    RefreshBanners(opponent);
}

void FightZone::EnforceCourtAspect() const {
    // With a screen of 800, a score band of 60 and a career strip of 100, the room is 400 - 160 =
    // 240. A fight 400 wide asks for 250, so the court gets 240.
    const float room = MaxScreenShare * _root.Height() - _score.Height() - _career.Height();
    // The negated comparison also catches a NaN width, which `<= 0` would let through. Without
    // usable measurements the court keeps its height.
    if (!(_fight.Width() > 0) || std::isnan(room))
        return;
    const float height = std::min(CourtHeightPerWidth * _fight.Width(), std::max(0.0f, room));
    if (std::abs(height - _court.Height()) > CourtHeightTolerance)
        _court.SetHeight(height);
}

Career::FighterDef FightZone::ShownOpponent() const {
    const auto& announced = _flow.DisplayedOpponent();
    return announced ? *announced : _game.Machine().Target();
}

void FightZone::RefreshBanners(const Career::FighterDef& opponent) const {
    if (!_powerChange)
        return;
    const Fight::FightMachine& machine = _game.Machine();
    _powerChange->SetTitleFight(opponent.IsChampion());
    // While the previous opponent is still on stage, the machine's rematch flag concerns someone
    // else, so the banner waits until the target is the one displayed.
    _powerChange->SetRematch(machine.IsRematch() && _flow.HasDisplayedOpponent(machine.Target()));
}

} // namespace Kestrava::UI::Home
