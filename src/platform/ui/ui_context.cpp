/*
 * Drives the panels that share one set of services: it takes in sheets, time and input, and keeps
 * styles and boxes current. Update advances the clocked parts around two layouts, while pointer
 * input and queries bring the layout up to date before they look at it. Layout and geometry
 * handlers take turns, since a handler may change what has just been laid out.
 */
#include "platform/ui/ui_context.h"

#include "base/assets.h"
#include "platform/ui/input/picking.h"
#include "platform/ui/layout/layout.h"
#include "platform/ui/style/cascade.h"
#include "platform/ui/style/css_text.h"
#include "platform/ui/tree/services.h"

#include <utility>

namespace Kestrava::Engine {
namespace {

/// Geometry handlers that keep undoing each other go on in the next frame.
constexpr int MaxLayoutPasses = 10;

void LayOutPanels(const Ui::Services& services) {
    for (const Panel* panel : services.panels) {
        if (Ui::Node* root = panel->Root().Live()) {
            Ui::ResolveStyles(*root);
            Ui::LayOutRoot(*root, panel->Size());
        }
    }
}

/// Sets a flag for as long as it lives.
class RaisedFlag {
public:
    explicit RaisedFlag(bool& flag) : _flag(flag) { _flag = true; }
    // Lowers the flag even when a handler throws.
    ~RaisedFlag() { _flag = false; }

private:
    bool& _flag;
};

void RaiseGeometryChanges(Ui::Services& services) {
    const RaisedFlag raising(services.isRaisingGeometry);
    // The list is swapped out first, so nodes that handlers move are gathered for the next pass.
    for (const Ui::NodePointer& node : std::exchange(services.movedNodes, {})) {
        if (const auto hooks = node->hooks) {
            // Handlers get a copy of the box, which stays as it is even if one of them causes
            // another layout.
            hooks->geometryChanged.Raise(Box(node->layout.box));
        }
    }
}

void CollectWords(const Element& element, std::string& line) {
    if (element.IsShown() && element.Live()->text) {
        const std::string shown = element.Live()->text->ShownText();
        for (const std::string_view word : Ui::SplitWords(shown)) {
            line.append(line.empty() ? "" : " ").append(word);
        }
    }
    // Children are visited even if this element is not shown; each is tested for itself.
    for (const Element& child : element.Children()) {
        CollectWords(child, line);
    }
}

} // namespace

UiContext::UiContext() : _services(std::make_unique<Ui::Services>()) {}

UiContext::~UiContext() {
    while (!_services->panels.empty()) {
        Panel* panel = _services->panels.back();
        // The panel leaves the list and loses its context before its root is destroyed, because
        // that raises handlers. The services are still there while those run.
        _services->panels.pop_back();
        panel->_context = nullptr;
        panel->_root.Destroy();
    }
}

void UiContext::AddSheet(std::string_view css, std::string_view fileName) {
    _services->sheets.Add(css, fileName);
    for (const Panel* panel : Panels()) {
        if (Ui::Node* root = panel->Root().Live()) {
            Ui::InvalidateMatches(*root);
        }
    }
}

void UiContext::AddAssetSheets() {
    std::vector<std::string> paths = ListAssets("ui", ".css");
    // "ui/a.css" has one slash and "ui/home/b.css" two, so the deeper sheet is added later and
    // wins between equally specific rules. Equal depths keep the order of the listing.
    std::ranges::stable_sort(paths, {}, [](const std::string& path) { return std::ranges::count(path, '/'); });
    for (const std::string& path : paths) {
        AddSheet(ReadAsset(path), path);
    }
}

void UiContext::SetScreenSize(Vec2 pixels) {
    // A size with a side of zero or less is ignored, and the last good one stays.
    if (pixels != _services->screenSize && pixels.x > 0.0f && pixels.y > 0.0f) {
        _services->screenSize = pixels;
        ++_services->revision;
    }
}

Vec2 UiContext::ScreenSize() const {
    return _services->screenSize;
}

void UiContext::Update(double realSeconds) {
    // The clock is set before anything runs, so tasks adopted during this frame count from it. It
    // starts at 0, so the first update's elapsed time is the whole of `realSeconds`.
    const auto elapsed = static_cast<float>(realSeconds - std::exchange(_services->now, realSeconds));
    _services->transitions.Advance(realSeconds);
    _services->scroller.Advance(elapsed);
    // Scheduled steps thus find boxes that include this frame's transitions and glides. The second
    // layout takes in what the steps and the editor changed.
    UpdateLayout();
    _services->scheduler.Tick(realSeconds);
    _services->editor.Advance(elapsed);
    UpdateLayout();
}

void UiContext::UpdateLayout() {
    for (int pass = 0; pass < MaxLayoutPasses; ++pass) {
        LayOutPanels(*_services);
        // A call from within a geometry handler lays out once and leaves the moved nodes to the
        // outer loop, so handlers do not nest.
        if (_services->movedNodes.empty() || _services->isRaisingGeometry) {
            return;
        }
        RaiseGeometryChanges(*_services);
    }
    // After the tenth round of handlers the boxes are still brought up to date; nodes that this
    // moves wait in the list for the next call.
    LayOutPanels(*_services);
}

void UiContext::SendPointer(const PointerReport& report) {
    // The pointer must meet the boxes as they are now, not as last drawn.
    UpdateLayout();
    _services->pointers.Route(report);
}

void UiContext::SendWheel(Vec2 screenPoint, Vec2 notches) {
    Ui::TurnWheel(Ui::PathTo(Pick(screenPoint).Live()), notches);
}

void UiContext::SendText(std::string_view utf8) {
    _services->editor.Type(utf8);
}

void UiContext::SendKey(Key key) {
    _services->editor.Press(key);
}

Element UiContext::Focused() const {
    return Element(_services->editor.Field());
}

const std::vector<Panel*>& UiContext::Panels() const {
    return _services->panels;
}

Element UiContext::Pick(Vec2 screenPoint) {
    UpdateLayout();
    Ui::Node* node = Ui::PickTopmost(Panels(), screenPoint);
    return node != nullptr ? Element(node->shared_from_this()) : Element();
}

std::vector<Element> UiContext::FindShown(std::string_view query) {
    UpdateLayout();
    std::vector<Element> shown;
    for (const Panel* panel : Panels()) {
        std::ranges::copy_if(panel->Root().FindAll(query), std::back_inserter(shown),
                             [](const Element& element) { return element.IsShown() && !element.Layout().IsEmpty(); });
    }
    return shown;
}

UiContext::Counters UiContext::Work() const {
    return {_services->layoutCount, Ui::ShapingCount()};
}

std::string VisibleText(const Element& element) {
    std::string line;
    CollectWords(element, line);
    return line;
}

Vec2 ScreenCenter(const Element& element) {
    const Panel* panel = element.GetPanel();
    // Without a panel the answer is (0, 0), which is also the screen's bottom left corner.
    return panel != nullptr ? panel->PanelToScreen(element.PanelBox().Center()) : Vec2(0.0f);
}

std::string Describe(const Element& element) {
    // The name "buy" with the classes "button" and "big" gives "#buy.button.big".
    std::string text = element.Name().empty() ? "" : "#" + element.Name();
    for (const std::string& name : element.Classes()) {
        text += "." + name;
    }
    return !text.empty() ? text : element ? "an unnamed element" : "no element";
}

} // namespace Kestrava::Engine
