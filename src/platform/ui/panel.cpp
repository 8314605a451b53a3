/*
 * Enters a panel in its context's sorted list and converts between screen pixels and panel units.
 * Scale derives one factor from the screen and the reference size; Size and both point conversions
 * build on it, and the conversions also flip the y axis.
 */
#include "platform/ui/panel.h"

#include "platform/ui/tree/services.h"
#include "platform/ui/tree/surgery.h"
#include "platform/ui/ui_context.h"

#include <cmath>

namespace Kestrava::Engine {

Panel::Panel(UiContext& context, const PanelSettings& settings)
    : _context(&context), _settings(settings), _root(Div()) {
    Ui::Services& services = context.Services();
    const auto isAbove = [&](const Panel* other) { return other->_settings.sortingOrder > settings.sortingOrder; };
    // Goes before the first panel of a higher order, so equal orders stay in order of creation: a
    // new 0 joins 0, 5 as 0, new, 5.
    services.panels.insert(std::ranges::find_if(services.panels, isAbove), this);
    Ui::PlantRoot(*_root.Live(), *this, services);
}

Panel::~Panel() {
    _root.Destroy();
    if (_context != nullptr) {
        std::erase(_context->Services().panels, this);
        ++_context->Services().revision;
    }
}

float Panel::Scale() const {
    if (_context == nullptr) {
        return 1.0f;
    }
    const Vec2 ratio = _context->ScreenSize() / _settings.referenceSize;
    if (_settings.showsWholeReference) {
        return std::min(ratio.x, ratio.y);
    }
    // A weighted geometric mean: ratios of 2 and 8 with a weight of 0.5 give about 1.41 * 2.83 =
    // 4.
    return std::pow(ratio.x, 1.0f - _settings.matchHeight) * std::pow(ratio.y, _settings.matchHeight);
}

Vec2 Panel::Size() const {
    return _context != nullptr ? _context->ScreenSize() / Scale() : _settings.referenceSize;
}

Vec2 Panel::ScreenToPanel(Vec2 screenPoint) const {
    return {screenPoint.x / Scale(), Size().y - screenPoint.y / Scale()};
}

Vec2 Panel::PanelToScreen(Vec2 panelPoint) const {
    return Vec2(panelPoint.x, Size().y - panelPoint.y) * Scale();
}

} // namespace Kestrava::Engine
