#pragma once

#include "playtest/played_game.h"

#include <iosfwd>

namespace Kestrava::Playtest {

/// Plays a game by commands, one a line. Empty lines and lines that begin with '#' are passed over.
class Script {
public:
    Script(PlayedGame& game, std::ostream& output);

    /// Stops at the first command that fails, with an error that names its line.
    void Run(std::istream& lines);

    /// One line for each command.
    static std::string Help();

private:
    using Words = std::vector<std::string_view>;
    struct Command;
    static std::span<const Command> Commands();

    void Execute(std::string_view line);
    void Wait(const Words& words);
    void Fights(const Words& words);
    void Away(const Words& words);
    void Tap(const Words& words);
    void Hold(const Words& words);
    void Drag(const Words& words);
    void Type(const Words& words);
    void Text(const Words& words);
    void Where(const Words& words);
    void State(const Words& words);
    void Shot(const Words& words);
    void Crash(const Words& words);

    double Now() const;

    PlayedGame& _game;
    std::ostream& _output;
    double _fightBegan = 0;
    Subscription _fightPrepared;
};

} // namespace Kestrava::Playtest
