#pragma once

#include "ui/home/navigation/tab.h"
#include "ui/kit/elements.h"

namespace Kestrava::UI::Home {

/// The six items at the foot of the screen: their labels, and which of them is lit.
class NavBar {
public:
    /// `onClicked` also runs for the item that is already lit.
    NavBar(const Element& root, const std::function<void(Tab)>& onClicked);

    void Highlight(Tab tab) const;

private:
    void RefreshTexts() const;

    Element _bar;
    Subscription _language;
};

/// Shrinks a label that is wider than its item, down to a size that can still be read.
void FitNavLabel(const Element& label);

} // namespace Kestrava::UI::Home
