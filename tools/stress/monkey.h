#pragma once

#include "playtest/played_game.h"

#include <map>
#include <span>

namespace Kestrava::Stress {

/// A player without a plan, and faster than any animation expects.
class Monkey {
public:
    /// With `verbose` it logs what it is about to do.
    Monkey(Playtest::PlayedGame& game, std::int64_t seed, bool verbose) : _game(game), _rng(seed), _verbose(verbose) {}

    void DoSomething();
    /// Taps whatever can be tapped until no modal covers the tabs. Throws when it never gets there.
    void CloseEveryModal();

private:
    struct Habit;
    static std::span<const Habit> Habits();

    void TapAControl();
    void TapAnywhere();
    void Hold();
    void Drag();
    void TurnTheWheel();
    void Type();
    void Wait();
    void StayAway();
    void LeaveWhilePressing();
    void SetTheClock();
    void ChangeLanguage();
    void FindMoney();
    void Look();

    Engine::Vec2 AnyPoint();
    /// The middle of an element that listens and that nothing covers. Of a few it takes the least used, which
    /// leads into the depths of the screens.
    Engine::Vec2 AnyControl();
    /// From a second to years, each order of magnitude as likely as the next.
    double AnySpan();
    bool AreTabsInReach();
    void Press(Engine::Vec2 point, int frames);
    void Report(Engine::PointerInput::Kind kind, Engine::Vec2 point);
    void RunFrames(int frames);

    Playtest::PlayedGame& _game;
    Random _rng;
    bool _verbose;
    std::map<std::string, int> _uses; ///< By name and classes.
};

} // namespace Kestrava::Stress
