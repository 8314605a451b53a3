/*
 * Plays a running game at random. Each call of DoSomething draws one habit by weight; most habits
 * choose a point or a control, raise input on the scene and step some frames. The choices all draw
 * from the one generator, so an added or reordered draw changes everything that follows for the
 * same seed. CloseEveryModal taps on until the home tab can be reached again.
 */
#include "stress/monkey.h"

#include "base/log.h"
#include "platform/ui/tree/node.h"
#include "stress/trial.h"

#include <array>
#include <cmath>

namespace Kestrava::Stress {
namespace {

using namespace Engine;
using enum PointerInput::Kind;

constexpr int MostTapsToCloseModals = 400;
constexpr std::size_t ControlsCompared = 4;
constexpr double LongestSpanSeconds = 1e8;
constexpr std::array Typings{"a", "Иван 7", " ", "<b>{0}", "\"\\", "🥊", "a name far too long for any field"};

void CollectListeners(const Element& element, std::vector<Element>& listeners) {
    // Leaves the children out too, so nothing below a hidden element is chosen.
    if (!element.IsDisplayed())
        return;
    if (element.Live()->hooks)
        listeners.push_back(element);
    for (const Element& child : element.Children())
        CollectListeners(child, listeners);
}

std::vector<Element> ListenersOf(UiContext& ui) {
    ui.UpdateLayout();
    std::vector<Element> listeners;
    for (const Panel* panel : ui.Panels())
        CollectListeners(panel->Root(), listeners);
    return listeners;
}

bool IsInReach(UiContext& ui, const Element& element) {
    // Tests the centre alone: an element whose middle is covered counts as out of reach, even if
    // its edges are free.
    return element.Contains(ui.Pick(ScreenCenter(element)));
}

} // namespace

struct Monkey::Habit {
    std::string_view name;
    int weight;
    void (Monkey::*act)();
};

std::span<const Monkey::Habit> Monkey::Habits() {
    // The weights add up to 1000, so each is a share in thousandths.
    static constexpr Habit All[] = {
        {"tap a control", 560, &Monkey::TapAControl},
        {"tap anywhere", 200, &Monkey::TapAnywhere},
        {"drag", 90, &Monkey::Drag},
        {"turn the wheel", 40, &Monkey::TurnTheWheel},
        {"type", 30, &Monkey::Type},
        {"hold", 15, &Monkey::Hold},
        {"wait", 15, &Monkey::Wait},
        {"find money", 12, &Monkey::FindMoney},
        {"change language", 10, &Monkey::ChangeLanguage},
        {"stay away", 10, &Monkey::StayAway},
        {"set the clock", 10, &Monkey::SetTheClock},
        {"leave while pressing", 4, &Monkey::LeaveWhilePressing},
        {"look", 4, &Monkey::Look},
    };
    return All;
}

void Monkey::DoSomething() {
    int totalWeight = 0;
    for (const Habit& habit : Habits())
        totalWeight += habit.weight;
    int roll = _rng.Next(totalWeight);
    // Takes the weights off the roll in table order until it drops below zero. A roll of 800
    // leaves 240 after the first habit, 40 after the second and -50 after the third, so it drags.
    const Habit& habit = *std::ranges::find_if(Habits(), [&](const Habit& each) { return (roll -= each.weight) < 0; });
    if (_verbose)
        Log::Info(habit.name);
    (this->*habit.act)();
}

void Monkey::CloseEveryModal() {
    for (int taps = 0; !AreTabsInReach(); ++taps) {
        // The arguments are evaluated on every pass, so AnyControl draws and counts a use here
        // even when nothing is thrown.
        Require(taps < MostTapsToCloseModals, "{} cannot be closed.", Describe(_game.Ui().Pick(AnyControl())));
        _game.Press(AnyControl(), 0);
    }
}

void Monkey::TapAControl() {
    Press(AnyControl(), _rng.Next(2));
}

void Monkey::TapAnywhere() {
    Press(AnyPoint(), _rng.Next(2));
}

void Monkey::Hold() {
    const int frames = _rng.Next(20, 70);
    Press(AnyControl(), frames);
}

void Monkey::Drag() {
    const Vec2 from = AnyControl();
    // On a screen 1000 wide, x falls between -50 and 1150.
    const Vec2 to = AnyPoint() * 1.2f - 50.0f; // Now and then off the screen.
    const int frames = _rng.Next(1, 5);
    Report(Down, from);
    for (int frame = 1; frame <= frames; ++frame) {
        // The cast keeps the division from being one of integers. Four frames give 0.25, 0.5, 0.75
        // and 1, so the last move already lands where the pointer is released.
        Report(Move, from + (to - from) * (static_cast<float>(frame) / frames));
        RunFrames(1);
    }
    Report(_rng.Next(10) == 0 ? Cancel : Up, to);
}

void Monkey::TurnTheWheel() {
    _game.Host().GetScene().GetInput().OnWheel.Raise({AnyPoint(), {0, _rng.Range(-12, 12)}});
    RunFrames(1);
}

void Monkey::Type() {
    Input& input = _game.Host().GetScene().GetInput();
    input.OnText.Raise(_rng.Pick(Typings));
    // The added one lets Escape itself be drawn; keys numbered above it are not.
    input.OnKey.Raise(static_cast<Key>(_rng.Next(static_cast<int>(Key::Escape) + 1)));
    RunFrames(1);
}

void Monkey::Wait() {
    RunFrames(_rng.Next(90));
}

void Monkey::StayAway() {
    const double seconds = AnySpan();
    _game.StayAway(_rng.Next(4) == 0 ? -seconds : seconds);
}

void Monkey::LeaveWhilePressing() {
    // Kept for the release, which comes at the same place whatever the absence has put there.
    const Vec2 point = AnyControl();
    Report(Down, point);
    StayAway();
    Report(Up, point);
}

void Monkey::SetTheClock() {
    const auto seconds = static_cast<std::int64_t>(AnySpan());
    _game.Calendar().Shift(_rng.Next(2) == 0 ? -seconds : seconds);
    RunFrames(1);
}

void Monkey::ChangeLanguage() {
    const std::vector<std::string> codes = Settings::Loc::AvailableLanguageCodes();
    Settings::Loc::SetLanguage(_rng.Pick(codes));
    RunFrames(1);
}

void Monkey::FindMoney() {
    Core::GameRoot& root = _game.Root();
    root.State().AddCash(root.Economy().FullIncomePerMin() * _rng.Next(60));
    root.AddGems(_rng.Next(1, 200), "monkey");
}

void Monkey::Look() {
    _game.Host().Draw();
}

Vec2 Monkey::AnyPoint() {
    const Vec2 screen = _game.Ui().ScreenSize();
    return {_rng.Range(0, screen.x), _rng.Range(0, screen.y)};
}

Vec2 Monkey::AnyControl() {
    std::vector<Element> listeners = ListenersOf(_game.Ui());
    // The shuffle makes the first few controls in reach a random sample, and lets chance settle
    // ties between equally used ones.
    _rng.Shuffle(listeners);
    std::vector<Element> choices;
    for (const Element& listener : listeners) {
        if (choices.size() < ControlsCompared && IsInReach(_game.Ui(), listener))
            choices.push_back(listener);
    }
    if (choices.empty())
        return AnyPoint();
    // Elements with the same description share one count, and a new description starts at zero.
    // With counts of 3, 0, 2 and 1 the second is taken.
    const Element control = std::ranges::min(choices, {}, [&](const Element& each) { return _uses[Describe(each)]; });
    ++_uses[Describe(control)];
    return ScreenCenter(control);
}

double Monkey::AnySpan() {
    // A draw of 0 gives 1 second, 0.25 gives 100 and 0.5 gives 10,000.
    return std::pow(LongestSpanSeconds, _rng.NextDouble());
}

// Some modals leave the tab bar free, so the middle of the home tab has to be in reach as well.
bool Monkey::AreTabsInReach() {
    const auto isInReach = [&](std::string_view name) {
        const std::vector<Element> shown = _game.Ui().FindShown(name);
        return !shown.empty() && IsInReach(_game.Ui(), shown.front());
    };
    // This check acts on the game: it switches to the home tab, as the scroll area looked for
    // below belongs there.
    if (isInReach("nav-home"))
        _game.Press(_game.Reach("nav-home"), 0);
    return isInReach("home-scroll");
}

void Monkey::Press(Vec2 point, int frames) {
    // Described before the press, which may change what lies at the point.
    if (_verbose)
        Log::Info("  on {}", Describe(_game.Ui().Pick(point)));
    Report(Move, point);
    Report(Down, point);
    RunFrames(frames);
    Report(Up, point);
    RunFrames(_rng.Next(3)); // Sometimes none: the next press comes within the same frame.
}

void Monkey::Report(PointerInput::Kind kind, Vec2 point) {
    _game.Host().GetScene().GetInput().Report({kind, point});
}

void Monkey::RunFrames(int frames) {
    for (; frames > 0; --frames)
        _game.Host().Step();
}

} // namespace Kestrava::Stress
