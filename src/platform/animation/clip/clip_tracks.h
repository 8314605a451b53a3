#pragma once

#include "platform/animation/clip/track.h"

namespace Kestrava::Engine {

struct LimbTracks {
    Track<Place> end;
    Track<Place> bend;
    Track<float> twist;
    Track<float> flex;
    Track<Quat> rotation;
    Track<float> hanging;
};

/// A clip's keys sorted by field, so that each field glides between its own keys.
struct ClipTracks {
    Track<Vec3> root;
    Track<Vec3> fit;
    Track<Vec3> hipsPlace;
    Track<Quat> hips;
    Track<Quat> chest;
    Track<Quat> head;
    PerLimb<LimbTracks> limbs;

    void Add(const ClipKey& key);
    void Wrap(float period);

    /// Whether the hips, both hands and both feet have a place.
    bool PlacesWholeBody() const;
};

} // namespace Kestrava::Engine
