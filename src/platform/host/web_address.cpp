/*
 * Decides by text alone whether an address may go to the browser, and opens those that pass.
 * OpenWebAddress applies the test itself, so callers need not ask first; a refusal or a failure
 * ends in a logged warning, not an error.
 */
#include "platform/host/web_address.h"

#include "base/log.h"
#include "base/text.h"

#include <SDL.h>
#include <algorithm>

namespace Kestrava::Engine {
namespace {

constexpr std::string_view SchemeEnd = "://";

// Taking the byte as unsigned keeps those above 0x7f, as in UTF-8, from turning negative and
// passing for controls.
bool IsSpaceOrControl(unsigned char character) {
    constexpr unsigned char Delete = 0x7f;
    return character <= ' ' || character == Delete;
}

} // namespace

bool IsWebAddress(std::string_view address) {
    const std::size_t schemeLength = address.find(SchemeEnd);
    if (schemeLength == std::string_view::npos || std::ranges::any_of(address, IsSpaceOrControl))
        return false;
    const std::string_view scheme = address.substr(0, schemeLength);
    const std::string_view rest = address.substr(schemeLength + SchemeEnd.size());
    // Without a delimiter the whole rest is the host. A rest of "/page" leaves an empty host,
    // which is refused.
    const std::string_view host = rest.substr(0, rest.find_first_of("/?#"));
    return (EqualsIgnoringCase(scheme, "http") || EqualsIgnoringCase(scheme, "https")) && !host.empty();
}

void OpenWebAddress(std::string_view address) {
    if (!IsWebAddress(address)) {
        Log::Warning("Not opening \"{}\": only http and https addresses are opened.", address);
        return;
    }
    // SDL hands the address to the desktop's opener as one argument; no command line is ever built from it.
    if (SDL_OpenURL(std::string(address).c_str()) != 0)
        Log::Warning("Could not open {}: {}", address, SDL_GetError());
}

} // namespace Kestrava::Engine
