#include "core/save/save_json.h"

#include "base/errors.h"
#include "base/json_text.h"
#include "base/numeric.h"
#include "core/save/save_fields.h"
#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Kestrava::Core {

namespace {

// Writing keeps the order of the fields. Reading has no need to, and finds keys faster without it.
using JsonOut = nlohmann::ordered_json;
using JsonIn = nlohmann::json;

template <class T>
concept Record = requires(T& record) { VisitFields(record, [](const char*, auto&) {}); };

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;

/// JSON has no infinity and no NaN.
template <std::floating_point Real>
Real Finite(double value) {
    constexpr double Max = std::numeric_limits<Real>::max();
    return std::isnan(value) ? 0 : static_cast<Real>(std::clamp(value, -Max, Max));
}

template <class T>
JsonOut Write(const T& value) {
    if constexpr (List<T>) {
        JsonOut list = JsonOut::array();
        for (const typename T::value_type& item : value)
            list.push_back(Write(item));
        return list;
    } else if constexpr (std::floating_point<T>) {
        return Finite<T>(value);
    } else if constexpr (Record<T>) {
        JsonOut object = JsonOut::object();
        VisitFields(value, [&](const char* key, const auto& field) { object[key] = Write(field); });
        return object;
    } else {
        return value;
    }
}

const JsonIn& MemberOrNull(const JsonIn& object, const char* key) {
    static const JsonIn null;
    const auto found = object.find(key);
    return found == object.end() ? null : *found;
}

template <std::integral Integer>
Integer ReadInteger(const JsonIn& json) {
    // A double would lose the low bits of a large 64-bit value, so it serves only for fractions and for saturating.
    const Integer nearest = SaturatingCast<Integer>(json.get<double>());
    const bool saturated =
        nearest == std::numeric_limits<Integer>::min() || nearest == std::numeric_limits<Integer>::max();
    return json.is_number_integer() && !saturated ? json.get<Integer>() : nearest;
}

template <class T>
bool IsKindOf(const JsonIn& json) {
    if constexpr (List<T>)
        return json.is_array();
    else if constexpr (Record<T>)
        return json.is_object();
    else if constexpr (std::same_as<T, bool>)
        return json.is_boolean();
    else if constexpr (std::same_as<T, std::string>)
        return json.is_string();
    else
        return json.is_number();
}

/// Reads one stored value into a field that holds its new-game value, and names the fields it can't read.
class Reader {
public:
    explicit Reader(std::vector<std::string>* unreadable) : _unreadable(unreadable) {}

    /// Null stands for a missing key: it gives the zero of every type, and a record of zeros.
    template <class T>
    void Read(const JsonIn& json, const std::string& path, T& field) {
        if (json.is_null()) {
            field = Zero<T>();
            return;
        }
        if (!IsKindOf<T>(json)) {
            if (_unreadable)
                _unreadable->push_back(fmt::format("\"{}\" holds {}", path, KindName(json)));
            return;
        }
        if constexpr (List<T>) {
            field.clear();
            for (std::size_t index = 0; index < json.size(); ++index) {
                typename T::value_type item{};
                Read(json[index], fmt::format("{}[{}]", path, index), item);
                field.push_back(std::move(item));
            }
        } else if constexpr (Record<T>) {
            VisitFields(field, [&]<class Field>(const char* name, Field& member) {
                Read(MemberOrNull(json, name), path.empty() ? name : path + "." + name, member);
            });
        } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
            field = json.get<T>();
        } else if constexpr (std::integral<T>) {
            field = ReadInteger<T>(json);
        } else {
            field = Finite<T>(json.get<double>());
        }
    }

private:
    template <class T>
    static T Zero() {
        if constexpr (Record<T>) {
            T record{};
            VisitFields(record, []<class Field>(const char*, Field& member) { member = Zero<Field>(); });
            return record;
        } else {
            return T{};
        }
    }

    static std::string_view KindName(const JsonIn& json) {
        if (json.is_array())
            return "an array";
        if (json.is_object())
            return "an object";
        if (json.is_boolean())
            return "a boolean";
        return json.is_string() ? "a string" : "a number";
    }

    std::vector<std::string>* _unreadable;
};

} // namespace

std::string ToJson(const SaveData& document) {
    // A stray byte in a text must not make every later save fail.
    return Write(document).dump(-1, ' ', false, JsonOut::error_handler_t::replace);
}

SaveData SaveDataFromJson(std::string_view text, std::vector<std::string>* unreadable) {
    JsonIn json;
    try {
        json = JsonIn::parse(text);
    } catch (const JsonIn::out_of_range&) {
        // A number beyond any double: read it as the largest, where its field will clamp it.
        json = JsonIn::parse(SaturateJsonNumbers(text), nullptr, false);
    } catch (const JsonIn::exception& error) {
        throw FormatError(error.what());
    }
    if (!json.is_object())
        throw FormatError(std::string("The document is ") + (json.is_discarded() ? "no JSON" : json.type_name()) +
                          ", not an object.");
    SaveData document;
    Reader(unreadable).Read(json, "", document);
    return document;
}

} // namespace Kestrava::Core
