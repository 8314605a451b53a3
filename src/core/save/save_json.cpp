#include "core/save/save_json.h"

#include "base/errors.h"
#include "base/numeric.h"
#include "core/save/save_fields.h"
#include <algorithm>
#include <cmath>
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

void RequireKind(bool isRightKind, const JsonIn& json, const char* key) {
    if (!isRightKind && !json.is_null())
        throw FormatError(std::string("Unexpected ") + json.type_name() + " for \"" + key + "\".");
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

/// Null stands for a missing key: it gives the zero of every type, and a record of zeros.
template <class T>
T Read(const JsonIn& json, const char* key) {
    T value{};
    if constexpr (List<T>) {
        RequireKind(json.is_array(), json, key);
        for (const JsonIn& item : json)
            value.push_back(Read<typename T::value_type>(item, key));
    } else if constexpr (Record<T>) {
        RequireKind(json.is_object(), json, key);
        VisitFields(value, [&]<class Field>(const char* name, Field& field) {
            field = Read<Field>(MemberOrNull(json, name), name);
        });
    } else if (json.is_null()) {
        return value;
    } else if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
        RequireKind(std::same_as<T, bool> ? json.is_boolean() : json.is_string(), json, key);
        value = json.get<T>();
    } else {
        RequireKind(json.is_number(), json, key);
        if constexpr (std::integral<T>)
            value = ReadInteger<T>(json);
        else
            value = Finite<T>(json.get<double>());
    }
    return value;
}

} // namespace

std::string ToJson(const SaveData& document) {
    // A stray byte in a text must not make every later save fail.
    return Write(document).dump(-1, ' ', false, JsonOut::error_handler_t::replace);
}

SaveData SaveDataFromJson(std::string_view text) {
    try {
        return Read<SaveData>(JsonIn::parse(text), "the document");
    } catch (const JsonIn::exception& error) {
        throw FormatError(error.what());
    }
}

} // namespace Kestrava::Core
