#pragma once

#include "base/log.h"
#include "core/preferences.h"
#include <exception>

namespace Kestrava::Settings {

/// A setting that can't be stored still holds for this run, so the failure is logged and play goes on.
inline void FlushSetting(Core::IPreferences& preferences, std::string_view key) {
    try {
        preferences.Flush();
    } catch (const std::exception& error) {
        Log::Error("[Settings] Write failed ({}): {}", key, error.what());
    }
}

} // namespace Kestrava::Settings
