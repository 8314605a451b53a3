#pragma once

#include <algorithm>
#include <array>
#include <vector>

namespace Kestrava::Core {

// A saved list may be shorter than its reader expects, and may hold any number.

inline bool SavedFlag(const std::vector<bool>& saved, std::size_t index) {
    return index < saved.size() && saved[index];
}

/// Never negative.
inline int SavedCount(const std::vector<int>& saved, std::size_t index, int whenMissing = 0) {
    return index < saved.size() ? std::max(0, saved[index]) : whenMissing;
}

template <std::size_t Size>
std::array<int, Size> SavedLevels(const std::vector<int>& saved, std::array<int, Size> startLevels) {
    for (std::size_t index = 0; index < Size; ++index)
        startLevels[index] = SavedCount(saved, index, startLevels[index]);
    return startLevels;
}

} // namespace Kestrava::Core
