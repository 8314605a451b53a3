#pragma once

#include "platform/scene/component.h"
#include "ui/kit/elements.h"
#include "ui/screens/scouting/scouting_fwd.h"

#include <functional>
#include <memory>
#include <string>

namespace Kestrava::UI {
class ResourceGainAnimation;
}

namespace Kestrava::UI::Scouting {

/// The trainer market. Its document also brings two popups, "scouting-department-overlay" and
/// "scouting-reveal-overlay", which the home screen moves to its root. Without the document it does nothing.
class ScoutingScreenController {
public:
    ScoutingScreenController(const Element& parent, Core::GameRoot& root,
                             Engine::Handle<ResourceGainAnimation> resourceGainAnimation);
    ~ScoutingScreenController();

    void OnShown();
    void OnHidden();
    /// Brings what depends on the time and the wallet up to date, while the tab is shown.
    void RefreshDynamic();

    /// Presents a card that was just added to the collection, over any tab. `onClosed` may be empty; it runs exactly
    /// once, however the reveal ends.
    void ShowCardReveal(const std::string& personId, bool isMerge, std::function<void()> onClosed);

private:
    class Screen;
    std::unique_ptr<Screen> _screen;
};

} // namespace Kestrava::UI::Scouting
