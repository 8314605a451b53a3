#pragma once

#include "platform/animation/clip/key_pose.h"

#include <algorithm>
#include <vector>

namespace Kestrava::Engine {

struct SplineKnot {
    float seconds = 0.0f;
    Vec4 value{0.0f};
    Easing easing = Easing::Flow;
};

/// The curve between the middle two of four knots; at the ends of a track the outer ones repeat them.
/// It never overshoots, so a value that is keyed twice holds still.
Vec4 EvaluateSpline(const std::array<SplineKnot, 4>& knots, float seconds);

/// The keys of one field of a clip.
template <typename T>
class Track {
public:
    bool IsEmpty() const { return _keys.empty(); }

    void Add(const ClipKey& key, const std::optional<T>& value) {
        if (value) {
            _keys.push_back({key.seconds, *value, key.easing});
        }
    }

    /// Repeats the keys before and after one period, so that the curve flows through the seam of a loop.
    void Wrap(float period) {
        if (_keys.size() > 1 && _keys.back().seconds - _keys.front().seconds >= period) {
            _keys.front().easing = _keys.back().easing;
            _keys.pop_back();
        }
        std::vector<Key> repeated;
        for (const float lap : {-1.0f, 0.0f, 1.0f}) {
            for (const Key& key : _keys) {
                repeated.push_back({key.seconds + lap * period, key.value, key.easing});
            }
        }
        _keys = std::move(repeated);
    }

    /// `resolve` turns a key's value into numbers. It runs at sampling time because a place may hang on a moving bone.
    template <typename Resolve>
    Vec4 Sample(float seconds, Resolve resolve) const {
        const auto comesLater = [](float time, const Key& key) { return time < key.seconds; };
        const std::ptrdiff_t next = std::upper_bound(_keys.begin(), _keys.end(), seconds, comesLater) - _keys.begin();
        std::array<SplineKnot, 4> knots;
        for (std::size_t i = 0; i < knots.size(); ++i) {
            const Key& key = KeyNearest(next - 2 + static_cast<std::ptrdiff_t>(i));
            knots[i] = {key.seconds, resolve(key.value), key.easing};
        }
        if constexpr (std::is_same_v<T, Quat>) {
            TakeShortWay(knots);
        }
        return EvaluateSpline(knots, seconds);
    }

private:
    struct Key {
        float seconds;
        T value;
        Easing easing;
    };

    const Key& KeyNearest(std::ptrdiff_t index) const {
        return _keys[static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(index, 0, std::ssize(_keys) - 1))];
    }

    static void TakeShortWay(std::array<SplineKnot, 4>& knots) {
        for (std::size_t i = 1; i < knots.size(); ++i) {
            if (glm::dot(knots[i - 1].value, knots[i].value) < 0.0f) {
                knots[i].value = -knots[i].value;
            }
        }
    }

    std::vector<Key> _keys;
};

float SampleOr(const Track<float>& track, float seconds, float fallback);
Vec3 SampleOr(const Track<Vec3>& track, float seconds, const Vec3& fallback);
Quat SampleOr(const Track<Quat>& track, float seconds, const Quat& fallback);

} // namespace Kestrava::Engine
