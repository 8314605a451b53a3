/*
 * Runs the game's scene off screen and turns targets and gestures into pointer and text input. A
 * target is first resolved to an element, then scrolled into view and checked for cover, and the
 * point that results goes to a gesture. Gestures step the host themselves, so the game has seen
 * the input by the time they return.
 */
#include "playtest/played_game.h"

#include "base/number_text.h"
#include "core/save/save_json.h"
#include "platform/ui/ui_system.h"

#include <fmt/core.h>

namespace Kestrava::Playtest {
namespace {

using namespace Engine;
using enum PointerInput::Kind;

constexpr double SettleSeconds = 0.1;
constexpr int DragFrames = 12;

} // namespace

// The calendar is made before the game scene, so the game already reads the virtual clock while it
// is built. One frame then runs before the first command.
PlayedGame::PlayedGame(const PlayOptions& options)
    : _desktop(options.dataPath, "en"), _host(options.size, options.seed),
      _calendar(_host.GetScene().GetTime(), options.startUtc),
      _root(App::BuildGameScene(_host.GetScene(), _desktop, options.seed)) {
    _host.Step();
}

UiContext& PlayedGame::Ui() {
    return _host.GetScene().System<UiSystem>().Context();
}

Element PlayedGame::Find(std::string_view target) {
    // The last colon parts the name from the index: "Row:2" is the third match of "Row", and plain
    // "Row" the first. "Row:x" has no valid index and is refused.
    const std::size_t colon = target.rfind(':');
    const std::optional<int> index = colon == std::string_view::npos ? 0 : ParseInt(target.substr(colon + 1));
    const std::vector<Element> matches = Ui().FindShown(target.substr(0, colon));
    if (!index || *index < 0 || *index >= std::ssize(matches))
        throw InvalidOperationError(fmt::format("'{}' is not shown", target));
    return matches[*index];
}

Vec2 PlayedGame::Reach(std::string_view target) {
    const Element element = Find(target);
    element.ScrollIntoView();
    // Scrolling moves the element, so the layout must be brought up to date before its centre is
    // read.
    Ui().UpdateLayout();
    const Vec2 centre = ScreenCenter(element);
    const Element hit = Ui().Pick(centre);
    // An element that takes no pointer input is never hit itself; a hit on one that contains it
    // will do. For the others, a hit on a descendant counts as well.
    const bool passesThrough = !element.IsPickable() && hit.Contains(element);
    if (!element.Contains(hit) && !passesThrough)
        throw InvalidOperationError(fmt::format("'{}' is covered by {}", target, Describe(hit)));
    return centre;
}

void PlayedGame::Press(Vec2 point, double seconds) {
    Report(Move, point);
    Report(Down, point);
    _host.Run(seconds);
    Report(Up, point);
    _host.Run(SettleSeconds);
}

void PlayedGame::Drag(Vec2 from, Vec2 by) {
    Report(Down, from);
    for (int frame = 1; frame <= DragFrames; ++frame) {
        _host.Step();
        // Frame 3 of 12 reports a quarter of the way, and frame 12 the very point where the finger
        // is lifted.
        Report(Move, from + by * (static_cast<float>(frame) / DragFrames));
    }
    Report(Up, from + by);
    _host.Run(SettleSeconds);
}

void PlayedGame::Type(std::string_view text) {
    Input& input = _host.GetScene().GetInput();
    if (!input.wantsText)
        throw InvalidOperationError("no text field has the focus");
    input.OnText.Raise(text);
    _host.Run(SettleSeconds);
}

void PlayedGame::StayAway(double seconds) {
    _host.GetScene().SetBackground(true);
    // Only one of the two calls moves anything: -3600 shifts the calendar back an hour with no
    // time passing, while 3600 shifts it by 0 and lets the host pass the hour.
    _calendar.Shift(SaturatingCast<std::int32_t>(std::min(seconds, 0.0)));
    _host.StayAway(std::max(seconds, 0.0));
    _host.Step();
}

std::string PlayedGame::SaveText() {
    Core::ISaveService& save = _root.Save();
    // Raised as before a save, so that what its subscribers put into the document is in the text.
    save.OnBeforeSave.Raise(save.Data());
    return Core::ToJson(save.Data());
}

void PlayedGame::Report(PointerInput::Kind kind, Vec2 point) {
    _host.GetScene().GetInput().Report({kind, point});
}

} // namespace Kestrava::Playtest
