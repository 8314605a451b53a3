/*
 * Reads commands line by line and plays them on a PlayedGame, writing answers to the output. Each
 * line is trimmed, looked up by its first word in a table, checked for its number of arguments and
 * passed to a member function. An error on the way gains the line's number and text and ends the
 * run. Two subscriptions time the fights: one lasts as long as the script and notes when a fight
 * is prepared, the other lives only during the command that waits for fights to finish.
 */
#include "playtest/script.h"

#include "base/log.h"
#include "base/number_text.h"
#include "base/text.h"
#include "meta/analytics/enum_names.h"

#include <istream>
#include <ostream>

namespace Kestrava::Playtest {
namespace {

constexpr double TapSeconds = 0.05;
constexpr double LargestNumber = 1e9;
/// Far beyond every watchdog: a game that takes this long over a fight is stuck.
constexpr double LongestFightSeconds = 120;
/// Far longer than any command, and short enough that a file without line breaks, such as /dev/zero, is refused.
constexpr std::size_t LongestLine = 4096;

/// As std::getline, but a line longer than `LongestLine` is an error.
bool ReadLine(std::istream& lines, std::string& text, int number) {
    text.clear();
    // An int, because the end of the stream must differ from every character.
    for (int character; (character = lines.get()) != std::char_traits<char>::eof();) {
        if (character == '\n')
            return true;
        // A line of exactly 4096 characters passes; the next character that is not a line break is
        // refused.
        if (text.size() == LongestLine)
            throw Error(fmt::format("line {} is longer than {} characters", number, LongestLine));
        text += static_cast<char>(character);
    }
    // A last line without a line break still counts.
    return !text.empty();
}

double Number(std::string_view word, double least = -LargestNumber) {
    const std::optional<double> number = ParseDouble(word);
    if (!number || *number < least || *number > LargestNumber)
        throw ArgumentError(fmt::format("'{}' is not a number that fits here", word));
    return *number;
}

} // namespace

// One row serves the lookup, the help and the check of arguments, whose expected number is the
// count of words in `arguments`.
struct Script::Command {
    std::string_view name;
    std::string_view arguments; ///< A single one takes the rest of the line, spaces and all.
    std::string_view purpose;
    void (Script::*run)(const Words&);
};

std::span<const Script::Command> Script::Commands() {
    // Static, because the span that is returned only points at it.
    static constexpr Command All[] = {
        {"wait", "SECONDS", "runs frames", &Script::Wait},
        {"fights", "N", "runs until N more fights finish, and prints a JSON line for each", &Script::Fights},
        {"away", "SECONDS", "goes to the background, moves the clock and returns", &Script::Away},
        {"tap", "TARGET", "taps an element: its name or .class, with :N for the Nth match", &Script::Tap},
        {"hold", "TARGET SECONDS", "keeps an element pressed", &Script::Hold},
        {"drag", "TARGET DX DY", "drags from an element, in pixels to the right and down", &Script::Drag},
        {"type", "TEXT", "types into the focused text field", &Script::Type},
        {"text", "TARGET", "prints an element's visible text", &Script::Text},
        {"where", "TARGET", "prints an element's centre, in pixels from the top left", &Script::Where},
        {"state", "", "prints the live save document", &Script::State},
        {"shot", "FILE.png", "draws the frame", &Script::Shot},
        {"crash", "", "exits at once, without quitting the game, once its saves are on the disk", &Script::Crash},
    };
    return All;
}

Script::Script(PlayedGame& game, std::ostream& output)
    : _game(game), _output(output),
      _fightPrepared(game.Root().Machine().OnFightPrepared.Subscribe([this] { _fightBegan = Now(); })) {}

std::string Script::Help() {
    std::string help = "Commands:\n";
    for (const Command& command : Commands())
        help += fmt::format("  {:<7}{:<16}{}\n", command.name, command.arguments, command.purpose);
    return help;
}

void Script::Run(std::istream& lines) {
    std::string text;
    for (int number = 1; ReadLine(lines, text, number); ++number) {
        try {
            // The words passed to a command are views into `text`, good only until the next line
            // is read.
            if (const std::string_view line = Trim(text); !line.empty() && !line.starts_with('#'))
                Execute(line);
        } catch (const Error& error) {
            throw Error(fmt::format("line {}, {}: {}", number, Trim(text), error.what()));
        }
        // Lets a program that reads the output through a pipe see each answer before the next
        // command runs.
        _output.flush();
    }
}

void Script::Execute(std::string_view line) {
    // Run passes no empty line, so there is a first word.
    const std::string_view name = SplitWords(line).front();
    const auto command = std::ranges::find(Commands(), name, &Command::name);
    if (command == Commands().end())
        throw ArgumentError("there is no such command");
    const std::string_view rest = Trim(line.substr(name.size()));
    const std::size_t expected = SplitWords(command->arguments).size();
    // "tap Shop Button:1" passes "Shop Button:1" as one word, while "hold Shop 2" is split in two.
    // An empty rest gives no words, so a lone "tap" fails the count below.
    const Words words = expected == 1 && !rest.empty() ? Words{rest} : SplitWords(rest);
    if (words.size() != expected)
        throw ArgumentError(fmt::format("expected {} {}", name, command->arguments));
    (this->*command->run)(words);
}

void Script::Wait(const Words& words) {
    _game.Host().Run(Number(words[0], 0));
}

void Script::Fights(const Words& words) {
    // A fraction is dropped: 2.9 waits for two fights, and 0.5 for none.
    int left = FloorToInt(Number(words[0], 0));
    // Starts at now, so the first fight has the same time limit as those that follow.
    double lastFinish = Now();
    // The handler refers to the locals above; the subscription ends before they do.
    const Subscription report = _game.Root().Machine().OnFightFinished.Subscribe([&](const Fight::FightResult& result,
                                                                                     const Career::FighterDef& enemy,
                                                                                     double reward) {
        --left;
        lastFinish = Now();
        _output << fmt::format(R"({{"board":{},"position":{},"won":{},"finish":"{}","reward":{},"seconds":{:.2f}}})",
                               enemy.globalBoard, enemy.position, result.playerWon, ToString(result.finishType), reward,
                               Now() - _fightBegan)
                << '\n';
    });
    while (left > 0) {
        _game.Host().Step();
        if (Now() - lastFinish > LongestFightSeconds)
            throw InvalidOperationError("the fights have stopped");
    }
}

void Script::Away(const Words& words) {
    const double seconds = Number(words[0]);
    _game.StayAway(seconds);
    // Keeps the absence out of a running fight's seconds: begun at 100, with 60 seconds away, it
    // counts as begun at 160. Setting the clock back shifts only the calendar, so it changes
    // nothing here.
    _fightBegan += std::max(seconds, 0.0);
}

void Script::Tap(const Words& words) {
    _game.Press(_game.Reach(words[0]), TapSeconds);
}

void Script::Hold(const Words& words) {
    _game.Press(_game.Reach(words[0]), Number(words[1], 0));
}

void Script::Drag(const Words& words) {
    // The script counts DY downwards but screen points count upwards, hence the minus.
    _game.Drag(_game.Reach(words[0]), {Number(words[1]), -Number(words[2])});
}

void Script::Type(const Words& words) {
    _game.Type(words[0]);
}

void Script::Text(const Words& words) {
    // Finds without reaching, so a covered element can be read too, and nothing scrolls.
    _output << VisibleText(_game.Find(words[0])) << '\n';
}

void Script::Where(const Words& words) {
    // Reaching scrolls the element into view, and fails if it is covered.
    const Engine::Vec2 centre = _game.Reach(words[0]);
    // Turns the height around to count from the top: on a screen 1170 high, a centre at 1000
    // prints as 170.
    _output << fmt::format("{:.0f} {:.0f}\n", centre.x, _game.Host().GetScene().GetDisplay().size.y - centre.y);
}

void Script::State(const Words&) {
    _output << _game.SaveText() << '\n';
}

void Script::Shot(const Words& words) {
    _game.Host().Capture().SavePng(std::string(words[0]));
}

void Script::Crash(const Words&) {
    // The saves asked for are written a moment later, off the game's thread; the kill trial covers that moment.
    _game.Root().Save().FinishWrites();
    // Runs no destructors and flushes no streams; what earlier commands printed was flushed after
    // each of them.
    std::_Exit(0);
}

double Script::Now() const {
    return _game.Root().GetTime().RealNow();
}

} // namespace Kestrava::Playtest
