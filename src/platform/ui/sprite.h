#pragma once

#include "platform/scene/math.h"

#include <memory>
#include <string>
#include <string_view>

namespace Kestrava::Engine {

namespace Ui {
struct SpriteSource;
}

/// A vector picture for an element's background, rasterised at the size it is shown at. Cheap to copy.
class Sprite {
public:
    /// No picture.
    Sprite() = default;

    /// The SVG asset at a path such as "ui/icons/gem.svg", read once. None when there is no such asset.
    static Sprite Load(std::string_view assetPath);
    /// Throws FormatError when the text has no `viewBox`.
    static Sprite FromSvg(std::string svg);

    /// The size of its `viewBox`; zero for none.
    Vec2 Size() const;

    explicit operator bool() const { return _source != nullptr; }
    bool operator==(const Sprite&) const = default;

    const Ui::SpriteSource* Source() const { return _source.get(); }

private:
    std::shared_ptr<const Ui::SpriteSource> _source;
};

} // namespace Kestrava::Engine
