#pragma once

namespace Kestrava::Playtest {

/// What this process holds, in megabytes.
struct ProcessMemory {
    double resident = 0;
    double allocated = 0; ///< The part of the heap that is in use.

    static ProcessMemory Now();
};

} // namespace Kestrava::Playtest
