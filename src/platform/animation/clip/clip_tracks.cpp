/*
 * Spreads each key's fields over separate tracks, so that a field is interpolated between the keys
 * that set it. Keys are added in time order, and Wrap comes after the last of them, once the
 * period is known.
 */
#include "platform/animation/clip/clip_tracks.h"

namespace Kestrava::Engine {

void ClipTracks::Add(const ClipKey& key) {
    // A first root key after time 0 needs a start at the origin. Otherwise a lone root key at 2 s
    // would give the body nothing to travel from.
    if (root.IsEmpty() && key.pose.root && key.seconds > 0.0f) {
        root.Add(ClipKey{}, Vec3(0.0f));
    }
    root.Add(key, key.pose.root);
    fit.Add(key, key.pose.fit);
    hipsPlace.Add(key, key.pose.hipsPlace);
    hips.Add(key, key.pose.hips);
    chest.Add(key, key.pose.chest);
    head.Add(key, key.pose.head);
    for (const Limb limb : AllLimbs) {
        const LimbKey& limbKey = key.pose.limbs[limb];
        limbs[limb].end.Add(key, limbKey.end);
        limbs[limb].bend.Add(key, limbKey.bend);
        limbs[limb].twist.Add(key, limbKey.twist);
        limbs[limb].flex.Add(key, limbKey.flex);
        limbs[limb].rotation.Add(key, limbKey.rotation);
        limbs[limb].hanging.Add(key, limbKey.hanging);
    }
}

void ClipTracks::Wrap(float period) {
    const auto wrap = [period](auto&... tracks) { (tracks.Wrap(period), ...); };
    // The root is left out, since a clip is wrapped only when its root track is empty.
    wrap(fit, hipsPlace, hips, chest, head);
    for (LimbTracks& limb : limbs.values) {
        wrap(limb.end, limb.bend, limb.twist, limb.flex, limb.rotation, limb.hanging);
    }
}

bool ClipTracks::PlacesWholeBody() const {
    // One placed key anywhere in the clip is enough for a limb.
    const auto isUnplaced = [](const LimbTracks& limb) { return limb.end.IsEmpty(); };
    return !hipsPlace.IsEmpty() && std::none_of(limbs.values.begin(), limbs.values.end(), isUnplaced);
}

} // namespace Kestrava::Engine
