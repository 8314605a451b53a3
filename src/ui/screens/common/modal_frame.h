#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::UI {

/// Lets the close button, and a tap anywhere outside the card, hide the overlay, or run `dismiss` when there is one.
void MakeDismissible(const Element& overlay, const Element& card, const Element& closeButton,
                     Element::Action dismiss = {});

/// A modal's document, on screen for as long as this object lives. The elements end with it, so their handlers may
/// hold the controller that owns the frame.
class ModalFrame {
public:
    /// Adds the document, whose outermost element is "<prefix>-overlay". Without the document it logs `missingError`,
    /// and the frame reads as false and does nothing.
    ModalFrame(const Element& parent, std::string_view document, std::string prefix, std::string_view missingError);
    ~ModalFrame() { _overlay.Destroy(); }
    ModalFrame(const ModalFrame&) = delete;
    ModalFrame& operator=(const ModalFrame&) = delete;

    explicit operator bool() const { return static_cast<bool>(_overlay); }

    /// The element "<prefix>-<name>", which must be there.
    Element Get(std::string_view name) const;
    /// Makes that element a button, and answers it.
    Element Button(std::string_view name, Element::Action onClick) const;
    /// Lets "<prefix>-close", and a tap anywhere outside "<prefix>-card", hide the modal.
    void MakeDismissible() const;

    bool IsOpen() const { return _overlay.IsDisplayed(); }
    void Show() const { _overlay.Show(); }
    void Hide() const { _overlay.Hide(); }

private:
    std::string _prefix;
    Element _overlay;
};

} // namespace Kestrava::UI
