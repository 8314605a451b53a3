#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::UI::Home {

/// Keeps every popup's card between the header and the navigation bar, and knows whether one is open.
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
    };

    void Collect(const Element& parent);
    void Watch(const Element& element);
    Box FreeBand() const;
    void Refresh() const;

    Element _root;
    Element _header;
    Element _navBar;
    std::vector<Entry> _entries;
    Subscriptions _geometry;
};

/// Lifts a popup out of the tab that brought it, so that it covers the whole screen.
void MovePopupToRoot(const Element& root, std::string_view popupName);

} // namespace Kestrava::UI::Home
