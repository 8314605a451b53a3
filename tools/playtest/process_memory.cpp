/*
 * Reads the resident pages from Linux's /proc and the heap's use from glibc.
 */
#include "playtest/process_memory.h"

#include <fstream>

#include <malloc.h>
#include <unistd.h>

namespace Kestrava::Playtest {

ProcessMemory ProcessMemory::Now() {
    constexpr double Megabyte = 1e6;
    double mappedPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    const struct mallinfo2 heap = ::mallinfo2();
    // Blocks that malloc maps separately are counted in hblkhd, not in uordblks.
    return {residentPages * ::getpagesize() / Megabyte, (heap.uordblks + heap.hblkhd) / Megabyte};
}

} // namespace Kestrava::Playtest
