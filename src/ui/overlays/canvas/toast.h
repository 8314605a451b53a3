#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::UI::Toast {

/// A short message that fades in above the tab bar, rises, fades out and destroys itself, all in real time.
/// Toasts neither queue nor stack.
Element Show(const Element& canvasRoot, std::string_view message);

} // namespace Kestrava::UI::Toast
