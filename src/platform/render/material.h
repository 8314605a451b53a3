#pragma once

#include "platform/scene/math.h"

#include <map>
#include <string>
#include <variant>

namespace Kestrava::Engine {

/// An SVG asset, by name; it is read when first drawn. No name means no texture, which shows as white.
struct Texture {
    std::string asset;

    explicit operator bool() const { return !asset.empty(); }
    bool operator==(const Texture&) const = default;
};

/// Values for a shader's uniforms, by name.
class MaterialProperties {
public:
    using Value = std::variant<float, Color, Texture>;
    using Values = std::map<std::string, Value, std::less<>>;

    MaterialProperties() = default;
    MaterialProperties(std::initializer_list<Values::value_type> values) : _values(values) {}

    void Set(std::string_view name, Value value) { _values.insert_or_assign(std::string(name), std::move(value)); }

    /// None when the property is not set or is of another kind.
    template <class Kind>
    std::optional<Kind> Find(std::string_view name) const {
        const auto entry = _values.find(name);
        const Kind* value = entry == _values.end() ? nullptr : std::get_if<Kind>(&entry->second);
        return value ? std::optional(*value) : std::nullopt;
    }

    const Values& All() const { return _values; }
    bool operator==(const MaterialProperties&) const = default;

private:
    Values _values;
};

/// A shader of `shaders/` with its values. It should set all of them: uniforms keep what the last material left.
struct Material {
    std::string shader;
    MaterialProperties properties;

    bool operator==(const Material&) const = default;
};

} // namespace Kestrava::Engine
