#pragma once

#include <string_view>

namespace Kestrava::Engine {

/// An http or https address with a host, and without spaces or control characters.
bool IsWebAddress(std::string_view address);

/// Shows the page in the user's browser. Anything but a web address is refused with a warning, because the desktop
/// would just as readily open a local file or start the program behind another scheme.
void OpenWebAddress(std::string_view address);

} // namespace Kestrava::Engine
