#include "platform/ui/draw/atlas.h"

namespace Kestrava::Engine::Ui {
namespace {

/// The atlas may hold this many times the pixels of the screen, in whole pages: far more than one frame needs.
constexpr float ScreenfulsKept = 5;
constexpr int ShelfStep = 8;
/// A clear border keeps filtering from reaching a neighbour.
constexpr int Border = 1;

} // namespace

void Atlas::Trim(Vec2 screenSize) {
    const float mostPages = std::ceil(ScreenfulsKept * screenSize.x * screenSize.y / (PageSize * PageSize));
    if (static_cast<float>(_pages.size()) > mostPages) {
        *this = Atlas();
    }
}

Atlas::Region Atlas::Store(const AtlasImage& picture) {
    const PixelSize size = glm::min(picture.image.size, LargestImage);
    if (size.x == 0 || size.y == 0) {
        return {};
    }
    Image framed(size + 2 * Border);
    framed.Paste(picture.image, PixelSize(Border));
    Shelf& shelf = ShelfFor(framed.size);
    const PixelSize corner = shelf.next;
    shelf.page->Write(framed, corner);
    shelf.next.x += framed.size.x;
    return {shelf.page, Box::At(corner + Border, size), picture.offset};
}

Atlas::Shelf& Atlas::ShelfFor(PixelSize size) {
    const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
    for (Shelf& shelf : _shelves) {
        if (shelf.height >= height && shelf.height <= height * 3 / 2 && shelf.next.x + size.x <= PageSize) {
            return shelf;
        }
    }
    if (_usedHeight + height > PageSize) {
        _pages.emplace_back(PixelSize(PageSize), GpuTexture::Filter::Linear);
        _usedHeight = 0;
    }
    _usedHeight += height;
    return _shelves.emplace_back(Shelf{&_pages.back(), {0, _usedHeight - height}, height});
}

} // namespace Kestrava::Engine::Ui
