#pragma once

#include "meta/analytics/decimal.h"
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Kestrava::Services {

class AnalyticsValue;
struct AnalyticsParameter;

/// The parameters of one event. Keys stay in the order in which they were first set, which is their order in the
/// payload.
class AnalyticsParameters {
public:
    // Defined out of line, where the entry type is complete.
    AnalyticsParameters();
    AnalyticsParameters(const AnalyticsParameters&);
    AnalyticsParameters(AnalyticsParameters&&) noexcept;
    AnalyticsParameters& operator=(const AnalyticsParameters&);
    AnalyticsParameters& operator=(AnalyticsParameters&&) noexcept;
    ~AnalyticsParameters();

    AnalyticsParameters(std::initializer_list<AnalyticsParameter> entries);

    /// Replaces a known key's value where it stands; a new key goes to the end.
    void Set(std::string_view key, AnalyticsValue value);
    /// Sets each of the entries in turn.
    void Add(std::initializer_list<AnalyticsParameter> entries);
    const AnalyticsValue* Find(std::string_view key) const;
    const std::vector<AnalyticsParameter>& Entries() const { return _entries; }

private:
    std::vector<AnalyticsParameter> _entries;
};

/// One parameter value: nothing, a flag, a number, a text, a sequence or a nested map.
class AnalyticsValue {
public:
    using Sequence = std::vector<AnalyticsValue>;
    using Variant = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, float, double, Decimal, std::string,
                                 Sequence, AnalyticsParameters>;

    AnalyticsValue() = default;
    AnalyticsValue(bool value) : _value(value) {}
    AnalyticsValue(std::signed_integral auto value) : _value(std::int64_t{value}) {}
    AnalyticsValue(std::unsigned_integral auto value) : _value(std::uint64_t{value}) {}
    AnalyticsValue(float value) : _value(value) {}
    AnalyticsValue(double value) : _value(value) {}
    AnalyticsValue(Decimal value) : _value(value) {}
    AnalyticsValue(char value) : _value(std::string(1, value)) {}
    AnalyticsValue(const char* value) : _value(std::string(value)) {}
    AnalyticsValue(std::string_view value) : _value(std::string(value)) {}
    AnalyticsValue(std::string value) : _value(std::move(value)) {}
    AnalyticsValue(AnalyticsParameters value) : _value(std::move(value)) {}
    template <typename T>
    AnalyticsValue(const std::vector<T>& values) : _value(Sequence(values.begin(), values.end())) {}

    const Variant& Get() const { return _value; }
    /// The value when it is held as a `T`, else null.
    template <typename T>
    const T* As() const {
        return std::get_if<T>(&_value);
    }

private:
    Variant _value;
};

struct AnalyticsParameter {
    std::string key;
    AnalyticsValue value;
};

} // namespace Kestrava::Services
