#pragma once

#include "platform/scene/input.h"
#include "platform/ui/panel.h"

namespace Kestrava::Engine {

namespace Ui {
struct Services;
}

/// What a mouse button or a finger did.
struct PointerReport {
    PointerAction action = PointerAction::Move; ///< Down, Move, Up or Cancel.
    Vec2 screenPoint{};                         ///< Pixels from the bottom left.
    int pointerId = 0;
    int button = 0;
    bool isTouch = false;
};

/// All panels of one screen, with their sheets, fonts, scheduler and input. It needs neither a scene nor a graphics
/// context, so a test can make one by itself; the game's is `UiSystem`'s.
class UiContext {
public:
    /// Starts without sheets, on a screen of 390 × 845 pixels.
    UiContext();
    ~UiContext();

    /// Sheets are global, and of two equally specific rules the later wins. Throws FormatError with file and line.
    void AddSheet(std::string_view css, std::string_view fileName);
    /// Adds every ".css" asset under "ui/": shallower folders first, then by path.
    void AddAssetSheets();

    void SetScreenSize(Vec2 pixels);
    Vec2 ScreenSize() const;

    /// One frame: layout, the scheduler's tick, transitions and glides, and layout again for what those changed.
    void Update(double realSeconds);
    /// Brings all geometry up to date now.
    void UpdateLayout();

    void SendPointer(const PointerReport& report);
    /// Notches are positive to the right and away from the user.
    void SendWheel(Vec2 screenPoint, Vec2 notches);
    void SendText(std::string_view utf8);
    void SendKey(Key key);
    /// The text field that takes typing, or none.
    Element Focused() const;

    /// Bottom to top.
    const std::vector<Panel*>& Panels() const;
    /// The topmost pickable element at a screen point.
    Element Pick(Vec2 screenPoint);
    /// The shown elements of some size that match a query, from the bottom panel to the top one.
    std::vector<Element> FindShown(std::string_view query);

    /// Work done so far, for tests and benchmarks.
    struct Counters {
        std::size_t layouts = 0;  ///< Boxes whose content was laid out.
        std::size_t shapings = 0; ///< Texts shaped.
    };
    Counters Work() const;

    Ui::Services& Services() const { return *_services; }

private:
    std::unique_ptr<Ui::Services> _services;
};

/// The words of all shown labels and fields in an element as they are drawn, on one line.
std::string VisibleText(const Element& element);
/// The middle of an element in screen pixels from the bottom left.
Vec2 ScreenCenter(const Element& element);
/// "#name.class.class", for messages.
std::string Describe(const Element& element);

} // namespace Kestrava::Engine
