#include "ui/home/fight_display/verdict_plaque.h"

#include "core/config/stage.h"
#include "fight/fight_advisor.h"
#include "shell/game_root.h"
#include "ui/kit/texts/ui_texts.h"

namespace Kestrava::UI::Home {
namespace {

namespace Loc = Settings::Loc;
namespace UiTexts = MetaUI::UiTexts;

constexpr float ShownSeconds = Core::GameConfig::PlaqueMinSeconds;
/// The end of the pause belongs to the next opponent's entrance.
constexpr float ClearSeconds = 1;

/// Works out what the player should buy after his defeat, and reports that he was told.
Fight::FightAdvice GiveAdvice(Core::GameRoot& game) {
    const double passivePerMin = game.Economy().PassiveRatePerMin();
    const int board = game.CareerService().GlobalBoard();
    const Fight::FightAdvice advice = Fight::FightAdvisor::For(game.Machine().LastInput(), game.Machine().LastResult(),
                                                               passivePerMin, board, game.CareerService().ArenaIndex());
    game.Telemetry().RecordAdvice(board, advice.kind == Fight::FightAdviceKind::Income ? "income" : "skill",
                                  Fight::FightAdvisor::PassiveRatio(passivePerMin, board));
    return advice;
}

} // namespace

VerdictPlaque::VerdictPlaque(const Element& scoreBand, Core::GameRoot& game)
    : _game(game), _plaque(scoreBand.Get("verdict")), _countdown(scoreBand.Get("verdict-prog-fill")) {
    // The home screen is made under the loading screen. Rehearsed there as it rests, the plaque has its pictures
    // rasterised before the first result rather than in the frame where it enters.
    _plaque.AddClass("verdict--in").Show().SetRehearsed(true);
}

void VerdictPlaque::Tick(float deltaTime) {
    if (_isRehearsing && !_plaque.IsRehearsalDue())
        EndRehearsal();
    if (_isReadying)
        Enter();
    if (!IsDue()) {
        if (_visible)
            Close();
        return;
    }
    if (_visible)
        _elapsed = std::min(ShownSeconds, _elapsed + deltaTime);
    else
        Open();
    _countdown.SetWidth(Percent(100 * (1 - _elapsed / ShownSeconds)));
}

bool VerdictPlaque::IsDue() const {
    const Fight::FightMachine& machine = _game.Machine();
    return machine.CurrentPhase() == Fight::FightMachine::Phase::Beat && machine.HasLastResult() &&
           (machine.BeatRemainingSec() > ClearSeconds || (_visible && _elapsed < ShownSeconds));
}

void VerdictPlaque::EndRehearsal() {
    _isRehearsing = false;
    _plaque.SetRehearsed(false).Hide().RemoveClass("verdict--in");
}

void VerdictPlaque::Open() {
    if (_isRehearsing)
        EndRehearsal(); // No frame was drawn since the game began.
    _visible = true;
    _elapsed = std::clamp(ShownSeconds + ClearSeconds - _game.Machine().BeatRemainingSec(), 0.0f, ShownSeconds);
    ShowResult();
    if (_game.Machine().LastResult().playerWon)
        ShowFinishBonus();
    else
        ShowAdvice();
    _plaque.Parent().AddClass("score-band--verdict");
    // Rehearsed at rest with what it now says for a frame, the plaque has its picture at rest drawn there, so that the
    // frame where it starts to fade in only lays that picture down.
    _plaque.AddClass("verdict--in").Show().SetRehearsed(true);
    _isReadying = true;
}

void VerdictPlaque::Enter() {
    _isReadying = false;
    // A transition only runs on what is already shown, so the entrance starts a frame later.
    _plaque.SetRehearsed(false)
        .RemoveClass("verdict--in")
        .Schedule([plaque = _plaque] { plaque.AddClass("verdict--in"); }, FrameMs);
}

void VerdictPlaque::Close() {
    _visible = false;
    if (_isReadying) {
        _isReadying = false;
        _plaque.SetRehearsed(false);
    }
    _plaque.Hide().Parent().RemoveClass("score-band--verdict");
    if (!_game.Machine().LastResult().playerWon)
        _game.Shop().TryShowRecoveryOfferAutomatically();
}

void VerdictPlaque::ShowResult() const {
    const Fight::FightMachine& machine = _game.Machine();
    const bool won = machine.LastResult().playerWon;
    const std::string managerLine = machine.LastManagerLine().value_or("");
    _plaque.SetClass("verdict--win", won).Get("verdict-header").SetClass("win", won);
    _plaque.Get("verdict-title").SetText(Loc::T(won ? "verdict_win" : "verdict_loss"));
    _plaque.Get("verdict-score").SetText(UiTexts::FinishName(machine.LastResult().finishType));
    _plaque.Get("verdict-manager-row").SetDisplayed(!managerLine.empty());
    _plaque.Get("verdict-manager-text").SetText(managerLine);
    _plaque.Get("verdict-reward-label").SetText(Loc::T(won ? "verdict_reward" : "verdict_appearance"));
    _plaque.Get("verdict-reward-value").SetText(UiTexts::CashGain(machine.LastReward()));
}

void VerdictPlaque::ShowFinishBonus() const {
    const double bonus = _game.Machine().LastFinishBonus();
    const bool isEarned = bonus > 0;
    _plaque.Get("verdict-bonus-label").SetText(Loc::T("verdict_finish_bonus")).SetClass("muted", !isEarned);
    _plaque.Get("verdict-bonus-value")
        .SetText(isEarned ? UiTexts::CashGain(bonus) : "—")
        .SetClass("muted", !isEarned)
        .RemoveClass("vr__value--ink");
    StackRows("verdict-reward-row", "verdict-bonus-row");
}

void VerdictPlaque::ShowAdvice() const {
    const Fight::FightAdvice advice = GiveAdvice(_game);
    const bool isIncome = advice.kind == Fight::FightAdviceKind::Income;
    _plaque.Get("verdict-bonus-label").SetText(Loc::T("verdict_upgrade")).RemoveClass("muted");
    _plaque.Get("verdict-bonus-value")
        .SetText(isIncome ? Loc::T("verdict_income") : UiTexts::SkillName(advice.stat))
        .RemoveClass("muted")
        .AddClass("vr__value--ink");
    StackRows("verdict-bonus-row", "verdict-reward-row");
}

void VerdictPlaque::StackRows(std::string_view upper, std::string_view lower) const {
    _plaque.Get(upper).Set("border-bottom-width", 1);
    _plaque.Get(lower).Set("border-bottom-width", 0).BringToFront();
}

} // namespace Kestrava::UI::Home
