#include "platform/host/message_box.h"

#include <SDL.h>

namespace Kestrava::Engine {

bool ShowMessageBox(const std::string& title, const std::string& sentence) {
    // SDL reaches the display by itself for this, even before it is started, and fails where there is none.
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), sentence.c_str(), nullptr) == 0;
}

} // namespace Kestrava::Engine
