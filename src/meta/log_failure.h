#pragma once

#include "base/log.h"
#include <exception>
#include <string>
#include <string_view>

namespace Kestrava {

/// Runs code that is not ours to trust, such as an outside SDK's. A failure becomes the warning "`what`: message" and
/// the answer false, so that the game goes on.
template <typename Action>
bool RunOrWarn(std::string_view what, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        Log::Warning(std::string(what) + ": " + failure.what());
        return false;
    }
}

} // namespace Kestrava
