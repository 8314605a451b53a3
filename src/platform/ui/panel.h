#pragma once

#include "platform/ui/element.h"

namespace Kestrava::Engine {

class UiContext;

struct PanelSettings {
    int sortingOrder = 0; ///< Higher is drawn later and takes the pointer first. All lie over the 3D view.
    Vec2 referenceSize{390.0f, 845.0f}; ///< Panel units.
    float matchHeight = 0.0f;           ///< 0 always shows the reference width, 1 the reference height.
    bool showsWholeReference = false;   ///< In place of `matchHeight`: never less than the reference, either way.
};

/// One layer of the UI: a tree of elements that covers the screen.
class Panel {
public:
    Panel(UiContext& context, const PanelSettings& settings = {});
    /// Destroys its elements.
    ~Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    /// As large as the screen, and not pickable. `:root` in sheets.
    const Element& Root() const { return _root; }
    const PanelSettings& Settings() const { return _settings; }
    /// Null once the context has gone.
    UiContext* Context() const { return _context; }

    /// Screen pixels in one panel unit.
    float Scale() const;
    /// Panel units.
    Vec2 Size() const;
    /// Screen points are pixels from the bottom left; panel points are units from the top left.
    Vec2 ScreenToPanel(Vec2 screenPoint) const;
    Vec2 PanelToScreen(Vec2 panelPoint) const;

private:
    friend class UiContext;

    UiContext* _context;
    PanelSettings _settings;
    Element _root;
};

} // namespace Kestrava::Engine
