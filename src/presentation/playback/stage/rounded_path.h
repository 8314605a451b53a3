#pragma once

#include "presentation/fighter/engine_types.h"

#include <span>
#include <vector>

namespace Varkos::Fighter {

/// A way over the stage through given points, with each corner rounded off so that nothing that follows it turns on
/// the spot, walked by the distance along it.
class RoundedPath {
public:
    /// `points` are the start, the corners and the end. No corner is rounded by more than `cornerRadius`, nor by more
    /// than half of a side that it shares with another corner, nor by more than the whole of the first or last side.
    RoundedPath(std::span<const Vec3> points, float cornerRadius);

    float Length() const { return _lengths.back(); }
    /// The point `distance` along it, limited to the two ends.
    Vec3 At(float distance) const;

private:
    std::vector<Vec3> _points;
    std::vector<float> _lengths; ///< Along the path to each point.
};

/// The share of a bounded walk that is behind him after `share` of its time: he gathers speed over the first part and
/// keeps it to the end, so that he neither starts nor turns with a jerk.
float GatheringPace(float share);

} // namespace Varkos::Fighter
