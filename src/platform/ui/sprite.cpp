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
    const Ui::Words numbers = Ui::SplitWords(rest.empty() ? "" : rest.substr(1, rest.find(rest.front(), 1) - 1));
    if (numbers.size() != 4) {
        throw FormatError("an SVG picture needs a viewBox of four numbers");
    }
    return {Ui::ParseNumber(numbers[2]), Ui::ParseNumber(numbers[3])};
}

} // namespace

Sprite Sprite::Load(std::string_view assetPath) {
    static std::map<std::string, Sprite, std::less<>> loaded;
    if (const auto found = loaded.find(assetPath); found != loaded.end()) {
        return found->second;
    }
    return loaded[std::string(assetPath)] = FindAsset(assetPath) ? FromSvg(ReadAsset(assetPath)) : Sprite();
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
