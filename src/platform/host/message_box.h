#pragma once

#include <string>

namespace Kestrava::Engine {

/// Shows a sentence in a small window of its own, and waits until the player closes it. Where there is no display it
/// shows nothing and answers false at once.
bool ShowMessageBox(const std::string& title, const std::string& sentence);

} // namespace Kestrava::Engine
