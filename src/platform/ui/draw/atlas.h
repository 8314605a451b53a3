#pragma once

#include "platform/render/gl/gpu_texture.h"
#include "platform/ui/box.h"

#include <deque>
#include <unordered_map>

namespace Kestrava::Engine::Ui {

/// A premultiplied picture on its way into the atlas.
struct AtlasImage {
    Image image;
    PixelSize offset{}; ///< Kept with it for its user.
};

/// Keeps rasterised glyphs, pictures and gradient ramps on a few large textures.
class Atlas {
public:
    static constexpr int PageSize = 2048; ///< ui.frag knows it too.
    static constexpr int LargestImage = PageSize - 2;

    struct Region {
        const GpuTexture* page = nullptr; ///< Null for an empty picture.
        Box texels;
        Vec2 offset{};
    };

    /// `make` answers an AtlasImage, and is called only when the key is new.
    const Region& Find(std::uint64_t key, const auto& make) {
        const auto found = _regions.find(key);
        return found != _regions.end() ? found->second : _regions[key] = Store(make());
    }

    /// Starts afresh when it has grown large; what is still in use is then rasterised again. Call between frames.
    void Trim(Vec2 screenSize);

private:
    /// A row of pictures of about one height.
    struct Shelf {
        GpuTexture* page;
        PixelSize next;
        int height;
    };

    Region Store(const AtlasImage& picture);
    Shelf& ShelfFor(PixelSize size);

    std::deque<GpuTexture> _pages;
    std::vector<Shelf> _shelves;
    int _usedHeight = PageSize; ///< Of the last page.
    std::unordered_map<std::uint64_t, Region> _regions;
};

} // namespace Kestrava::Engine::Ui
