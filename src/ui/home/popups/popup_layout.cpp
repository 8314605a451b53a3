/*
 * Collects the popups under a root once, at construction, and from then on works from geometry
 * events. When an overlay's geometry changes, the stacking is settled first and then every
 * viewport is laid out again. A change of the root, the header or the navigation bar only repeats
 * the layout.
 */
#include "ui/home/popups/popup_layout.h"

#include "base/log.h"

namespace Kestrava::UI::Home {
namespace {

/// Wraps the card in a viewport when the overlay has none. None when it has no card either.
Element EnsureViewport(const Element& overlay) {
    Element card;
    for (const Element& child : overlay.Children()) {
        // An existing viewport wins even when a card was seen before it. Without one, the last
        // "md" child is the card that gets wrapped.
        if (child.HasClass("modal-viewport"))
            return child;
        if (child.HasClass("md"))
            card = child;
    }
    return card ? overlay.Add(Div("modal-viewport", {card}).SetName(overlay.Name() + "-viewport")) : Element();
}

} // namespace

PopupLayout::PopupLayout(const Element& root)
    : _root(root), _header(root.Find("header")), _navBar(root.Find("nav-bar")) {
    Collect(root);
    for (const Element& element : {_root, _header, _navBar})
        Watch(element);
    Refresh();
}

bool PopupLayout::HasVisiblePopup() const {
    return std::ranges::any_of(_entries, [](const Entry& entry) { return entry.overlay.IsDisplayed(); });
}

void PopupLayout::Collect(const Element& parent) {
    for (const Element& child : parent.Children()) {
        // The search goes down through ordinary elements but stops at an overlay, so an overlay
        // inside another gets no entry of its own.
        if (!child.HasClass("ovl")) {
            Collect(child);
        } else if (const Element viewport = EnsureViewport(child)) {
            Entry& entry = _entries.emplace_back(Entry{child, viewport, child.IsDisplayed()});
            _geometry += child.ListenToGeometry([this, &entry](const Box&) {
                RaiseIfOpened(entry);
                Refresh();
            });
        }
    }
}

void PopupLayout::Watch(const Element& element) {
    _geometry += element.ListenToGeometry([this](const Box&) { Refresh(); });
}

void PopupLayout::RaiseIfOpened(Entry& entry) {
    const bool isOpen = entry.overlay.IsDisplayed();
    if (isOpen && !entry.wasOpen)
        entry.overlay.BringToFront();
    // Stored on closing too, so that the next opening counts as new. Later geometry changes of a
    // popup that stays open don't raise it again.
    entry.wasOpen = isOpen;
}

Box PopupLayout::FreeBand() const {
    Box band = _root.PanelBox();
    // An empty box leaves that side of the band at the root's own edge. The header also sets the
    // band's left and right.
    if (const Box header = _header.PanelBox(); !header.IsEmpty())
        band = {header.left, header.bottom, header.right, band.bottom};
    if (const Box navBar = _navBar.PanelBox(); !navBar.IsEmpty())
        band.bottom = navBar.top;
    return band;
}

void PopupLayout::Refresh() const {
    const Box band = FreeBand();
    for (const auto& [overlay, viewport, wasOpen] : _entries) {
        const Box whole = overlay.PanelBox();
        const Box free = whole.Intersection(band);
        if (whole.IsEmpty() || free.IsEmpty())
            continue;
        // The insets are distances from the overlay's own edges. With an overlay from 0 to 1000
        // and a band from 120 to 900, the top is 120 and the bottom 100.
        viewport.SetLeft(free.left - whole.left).SetRight(whole.right - free.right);
        viewport.SetTop(free.top - whole.top).SetBottom(whole.bottom - free.bottom);
    }
}

void MovePopupToRoot(const Element& root, std::string_view popupName) {
    if (const Element popup = root.Find(popupName))
        root.Add(popup);
    else
        Log::Error("HomeScreenController: popup " + std::string(popupName) + " не найден.");
}

} // namespace Kestrava::UI::Home
