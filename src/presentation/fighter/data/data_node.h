#pragma once

#include "base/errors.h"
#include "presentation/fighter/anatomy/strike_settings.h"

#include <memory>
#include <string>
#include <vector>

namespace Varkos::Fighter {

/// One value in a JSON asset. Whatever is missing or of the wrong kind is a FormatError that names the file and the
/// place.
class DataNode {
public:
    static DataNode Load(const std::string& assetPath);
    static DataNode Parse(const std::string& name, std::string_view text);

    bool Has(std::string_view key) const;
    DataNode operator[](std::string_view key) const;

    /// The elements of the array at `key`; none when the key is missing.
    std::vector<DataNode> Items(std::string_view key) const;

    void To(float& value) const;
    void To(int& value) const;
    void To(bool& value) const;
    void To(std::string& value) const;
    void To(Vec3& value) const;            ///< [x, y, z]
    void To(NormalizedRange& value) const; ///< [start, end]

    /// An enumeration is written by name.
    template <class Enum>
        requires std::is_enum_v<Enum>
    void To(Enum& value) const {
        value = static_cast<Enum>(IndexAmong(NamesOf(value)));
    }

    template <class Value>
    Value As() const {
        Value value{};
        To(value);
        return value;
    }

    /// Leaves `value` alone when the key is missing.
    template <class Value>
    void Read(std::string_view key, Value& value) const {
        if (Has(key)) {
            (*this)[key].To(value);
        }
    }

    /// What `find` gives for this text, the name of a clip, an effect or another asset; what `find` refuses is refused
    /// here, where it names the file and the place.
    template <class Finder>
    decltype(auto) Lookup(Finder&& find) const {
        const auto name = As<std::string>();
        try {
            return find(name);
        } catch (const Kestrava::Error& error) {
            Fail(error.what());
        }
    }

    /// The place of this text among `names`.
    std::size_t IndexAmong(std::span<const std::string_view> names) const;

    [[noreturn]] void Fail(const std::string& problem) const;

private:
    struct Json;

    DataNode(std::shared_ptr<const Json> json, std::string place) : _json(std::move(json)), _place(std::move(place)) {}

    std::vector<float> Numbers(std::size_t count) const;

    std::shared_ptr<const Json> _json;
    std::string _place;
};

} // namespace Varkos::Fighter
