/*
 * Makes sprites from SVG text and keeps those loaded from assets for the rest of the run. Load
 * looks in its cache, then reads the asset and hands the text to FromSvg, which takes the size
 * from the viewBox and gives the source a new id.
 */
#include "platform/ui/sprite.h"

#include "base/assets.h"
#include "base/errors.h"
#include "platform/ui/paint/sprite_source.h"
#include "platform/ui/style/css_text.h"
#include "platform/ui/style/values.h"

#include <map>

namespace Kestrava::Engine {
namespace {

Vec2 ViewBoxSize(std::string_view svg) {
    constexpr std::string_view Attribute = "viewBox=";
    const std::size_t at = svg.find(Attribute);
    const std::string_view rest = at == std::string_view::npos ? "" : svg.substr(at + Attribute.size());
    // The first character is the opening quote, and the text up to its match is split: "0 0 24 16"
    // gives four words, the last two being the size, 24 by 16.
    const Ui::Words numbers = Ui::SplitWords(rest.empty() ? "" : rest.substr(1, rest.find(rest.front(), 1) - 1));
    if (numbers.size() != 4) {
        throw FormatError("an SVG picture needs a viewBox of four numbers");
    }
    const Vec2 size{Ui::ParseNumber(numbers[2]), Ui::ParseNumber(numbers[3])};
    // A picture is drawn scaled from its viewBox to its place, so a width or height of zero or less, or one that no
    // screen comes near, has no sound scale.
    constexpr float Largest = 1e5f;
    // Stated as what must hold, so that NaN fails too.
    if (!(size.x > 0 && size.x <= Largest && size.y > 0 && size.y <= Largest)) {
        throw FormatError("an SVG picture needs a viewBox whose width and height are from 0 to 100000");
    }
    return size;
}

} // namespace

Sprite Sprite::Load(std::string_view assetPath) {
    static std::map<std::string, Sprite, std::less<>> loaded;
    if (const auto found = loaded.find(assetPath); found != loaded.end()) {
        return found->second;
    }
    if (!FindAsset(assetPath)) {
        // A missing asset is remembered as well, so one that appears later is not noticed.
        return loaded[std::string(assetPath)] = Sprite();
    }
    try {
        // The right side is evaluated before the entry is made, so a picture that throws leaves
        // none behind.
        return loaded[std::string(assetPath)] = FromSvg(ReadAsset(assetPath));
    } catch (const FormatError& error) {
        throw FormatError(std::string(assetPath) + ": " + error.what());
    }
}

Sprite Sprite::FromSvg(std::string svg) {
    static std::uint32_t lastId = 0;
    const Vec2 size = ViewBoxSize(svg);
    Sprite sprite;
    sprite._source = std::make_shared<Ui::SpriteSource>(Ui::SpriteSource{std::move(svg), size, ++lastId});
    return sprite;
}

Vec2 Sprite::Size() const {
    return _source ? _source->size : Vec2(0.0f);
}

} // namespace Kestrava::Engine
