#pragma once

#include "ui/kit/elements.h"

#include <deque>

namespace Kestrava::UI::Home {

/// Keeps every popup's card between the header and the navigation bar, lays the one that opened last over the others,
/// and knows whether one is open.
///
/// A popup is an element of class "ovl", hidden by its `display`, with a child that is either its "modal-viewport" or
/// its card, "md". Only those under the root at construction are known.
class PopupLayout {
public:
    explicit PopupLayout(const Element& root);

    bool HasVisiblePopup() const;

private:
    struct Entry {
        Element overlay;
        Element viewport;
        bool wasOpen = false;
    };

    void Collect(const Element& parent);
    void Watch(const Element& element);
    /// A popup that has just opened goes over those that were open before it.
    void RaiseIfOpened(Entry& entry);
    Box FreeBand() const;
    void Refresh() const;

    Element _root;
    Element _header;
    Element _navBar;
    std::deque<Entry> _entries; ///< Grows only while collecting, so that the handlers may hold its entries.
    Subscriptions _geometry;
};

/// Lifts a popup out of the tab that brought it, so that it covers the whole screen.
void MovePopupToRoot(const Element& root, std::string_view popupName);

} // namespace Kestrava::UI::Home
