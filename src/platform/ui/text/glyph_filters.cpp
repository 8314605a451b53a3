/*
 * Makes new glyph bitmaps of four bytes a pixel, row by row, and leaves the source untouched. One
 * path rescales, averaging the block of source pixels under each new one. The other reads the
 * fourth channel alone, blurs it with a one-dimensional kernel in two transposing passes, and
 * writes the outcome to all four channels. Both work in floats and round only when they store
 * bytes.
 */
#include "platform/ui/text/glyph_filters.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Kestrava::Engine::Ui {
namespace {

constexpr int Channels = 4;

const std::uint8_t* PixelAt(const GlyphBitmap& bitmap, int x, int y) {
    return &bitmap.pixels[static_cast<std::size_t>(Channels * (y * bitmap.size.x + x))];
}

// `to` is exclusive and must lie beyond `from` on both axes, as the number of pixels is the
// divisor.
Vec4 MeanOver(const GlyphBitmap& source, PixelSize from, PixelSize to) {
    Vec4 sum(0.0f);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            const std::uint8_t* pixel = PixelAt(source, x, y);
            sum += Vec4(pixel[0], pixel[1], pixel[2], pixel[3]);
        }
    }
    return sum / static_cast<float>((to.x - from.x) * (to.y - from.y));
}

// The weights follow a Gaussian whose deviation is half the blur, cut off at 1.25 times the blur:
// a blur of 4 reaches 5 pixels each way, so 11 weights. A blur of 0 leaves the middle weight
// alone, which is set apart because the formula would divide 0 by 0.
std::vector<float> GaussianKernel(float blur) {
    const int reach = static_cast<int>(std::ceil(blur * 1.25f));
    std::vector<float> kernel;
    for (int offset = -reach; offset <= reach; ++offset) {
        kernel.push_back(offset == 0 ? 1.0f : std::exp(-2.0f * static_cast<float>(offset * offset) / (blur * blur)));
    }
    const float total = std::accumulate(kernel.begin(), kernel.end(), 0.0f);
    // With a sum of 1 the blur spreads the values without raising them, so they still fit a byte.
    std::ranges::transform(kernel, kernel.begin(), [total](float weight) { return weight / total; });
    return kernel;
}

/// Blurs along the rows, widening them, and transposes; twice over, that blurs both ways.
std::vector<float> SpreadAndTranspose(const std::vector<float>& values, std::size_t width,
                                      std::span<const float> kernel) {
    const std::size_t height = values.size() / width;
    std::vector<float> spread((width + kernel.size() - 1) * height);
    for (std::size_t index = 0; index < values.size(); ++index) {
        for (std::size_t tap = 0; tap < kernel.size(); ++tap) {
            // Old columns become rows, so the result is as wide as the old height; the second pass
            // must therefore be given the height as its width.
            spread[(index % width + tap) * height + index / width] += values[index] * kernel[tap];
        }
    }
    return spread;
}

} // namespace

GlyphBitmap Resized(const GlyphBitmap& source, float scale) {
    GlyphBitmap result{glm::round(Vec2(source.size) * scale), glm::round(Vec2(source.offset) * scale), {}};
    for (int y = 0; y < result.size.y; ++y) {
        for (int x = 0; x < result.size.x; ++x) {
            const PixelSize from = PixelSize(x, y) * source.size / result.size;
            // Enlarging can make both corners equal in integer division: from 2 pixels to 4, the
            // first covers 0 to 0. The maximum widens that to one pixel.
            const PixelSize to = glm::max(PixelSize(x + 1, y + 1) * source.size / result.size, from + 1);
            const glm::u8vec4 mean = MeanOver(source, from, to) + 0.5f;
            result.pixels.insert(result.pixels.end(), {mean[0], mean[1], mean[2], mean[3]});
        }
    }
    return result;
}

GlyphBitmap Silhouette(const GlyphBitmap& source, float blur) {
    // A width of 0 would otherwise be a divisor in the blur.
    if (source.pixels.empty()) {
        return {};
    }
    std::vector<float> alpha(source.pixels.size() / Channels);
    for (std::size_t index = 0; index < alpha.size(); ++index) {
        alpha[index] = source.pixels[Channels * index + 3];
    }
    const std::vector<float> kernel = GaussianKernel(blur);
    const int reach = static_cast<int>(kernel.size() / 2);
    alpha = SpreadAndTranspose(alpha, static_cast<std::size_t>(source.size.x), kernel);
    // The bitmap grows by the reach on every side, and its offset moves back as far, so the shape
    // stays in place.
    GlyphBitmap result{source.size + 2 * reach, source.offset - reach, {}};
    for (const float value : SpreadAndTranspose(alpha, static_cast<std::size_t>(source.size.y), kernel)) {
        result.pixels.insert(result.pixels.end(), Channels, static_cast<std::uint8_t>(value + 0.5f));
    }
    return result;
}

} // namespace Kestrava::Engine::Ui
