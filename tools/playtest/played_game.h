#pragma once

#include "app/game_scene.h"
#include "platform/host/offscreen_host.h"
#include "platform/ui/ui_context.h"
#include "playtest/virtual_calendar.h"

namespace Kestrava::Playtest {

struct PlayOptions {
    std::string dataPath;
    Engine::PixelSize size{540, 1170};
    std::int64_t seed = 1;
    std::int64_t startUtc = 0;
};

/// The very scene of the game, off screen on a virtual clock, with a finger to play it. Points are screen pixels.
class PlayedGame {
public:
    explicit PlayedGame(const PlayOptions& options);

    Engine::OffscreenHost& Host() { return _host; }
    Core::GameRoot& Root() { return _root; }
    VirtualCalendar& Calendar() { return _calendar; }
    Engine::UiContext& Ui();

    /// The shown element that a target names: a name or ".class", with ":N" for the Nth match from 0.
    Engine::Element Find(std::string_view target);
    /// Scrolls the target into view and answers its centre. One that is hidden or covered is an error.
    Engine::Vec2 Reach(std::string_view target);

    /// Each gesture is followed by a few frames.
    void Press(Engine::Vec2 point, double seconds);
    void Drag(Engine::Vec2 from, Engine::Vec2 by);
    void Type(std::string_view text);

    /// A negative time sets the clock back.
    void StayAway(double seconds);
    /// The live document, as a save would write it.
    std::string SaveText();
    /// Waits until every save asked for so far is on the disk, so that the file can be read as the game left it.
    void FinishWrites() { _root.Save().FinishWrites(); }
    void Quit() { _host.GetScene().Quit(); }

private:
    void Report(Engine::PointerInput::Kind kind, Engine::Vec2 point);

    App::Desktop _desktop;
    Engine::OffscreenHost _host;
    VirtualCalendar _calendar;
    Core::GameRoot& _root;
};

} // namespace Kestrava::Playtest
