#pragma once

#include "base/errors.h"
#include "core/preferences.h"

namespace Kestrava::Core {

/// Counts flushes, and fails them on demand.
struct FlakyPreferences : MemoryPreferences {
    void Flush() override {
        ++flushes;
        if (failing)
            throw IoError("disk full");
    }

    int flushes = 0;
    bool failing = false;
};

} // namespace Kestrava::Core
