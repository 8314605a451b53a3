#pragma once

#include <array>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Kestrava::Engine {

/// Four floats worked on together, in the processor's lanes of floats where it has them and one at a time where it
/// does not. Each lane takes the same operations, in the same order, as a float on its own would, so the results are
/// the same to the bit: values interpolated over a triangle do not change with how many are worked out at once.
struct Lanes {
#if defined(__SSE2__)
    __m128 values;

    static Lanes Of(float first, float second, float third, float fourth) {
        return {_mm_setr_ps(first, second, third, fourth)};
    }
    float operator[](int lane) const {
        alignas(16) float each[4];
        _mm_store_ps(each, values);
        return each[lane];
    }
    friend Lanes operator+(Lanes one, Lanes other) { return {_mm_add_ps(one.values, other.values)}; }
    friend Lanes operator-(Lanes one, Lanes other) { return {_mm_sub_ps(one.values, other.values)}; }
    friend Lanes operator*(Lanes lanes, float factor) { return {_mm_mul_ps(lanes.values, _mm_set1_ps(factor))}; }
    friend Lanes operator*(Lanes one, Lanes other) { return {_mm_mul_ps(one.values, other.values)}; }
#else
    std::array<float, 4> values;

    static Lanes Of(float first, float second, float third, float fourth) { return {{first, second, third, fourth}}; }
    float operator[](int lane) const { return values[lane]; }
    template <class Operation>
    static Lanes Each(Lanes one, Lanes other, Operation operation) {
        Lanes result{};
        for (int lane = 0; lane < 4; ++lane)
            result.values[lane] = operation(one.values[lane], other.values[lane]);
        return result;
    }
    friend Lanes operator+(Lanes one, Lanes other) {
        return Each(one, other, [](float a, float b) { return a + b; });
    }
    friend Lanes operator-(Lanes one, Lanes other) {
        return Each(one, other, [](float a, float b) { return a - b; });
    }
    friend Lanes operator*(Lanes lanes, float factor) {
        return Each(lanes, Of(factor, factor, factor, factor), [](float a, float b) { return a * b; });
    }
    friend Lanes operator*(Lanes one, Lanes other) {
        return Each(one, other, [](float a, float b) { return a * b; });
    }
#endif
    Lanes& operator+=(Lanes other) { return *this = *this + other; }
};

} // namespace Kestrava::Engine
