#include "ui/home/screens.h"

namespace Kestrava::UI::Home {

Screens::Screens(const Element&, Core::GameRoot&) {}

void Screens::ShowTab(std::optional<Tab>) {}

} // namespace Kestrava::UI::Home
