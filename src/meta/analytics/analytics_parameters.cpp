/*
 * Keeps an event's parameters as a flat list with unique keys. The list constructor and Add both
 * go through Set, which searches from the front, so a repeated key keeps its first place and takes
 * the last value: a=1, b=2, a=3 ends as a=3, b=2.
 */
#include "meta/analytics/analytics_parameters.h"

#include <algorithm>

namespace Kestrava::Services {

AnalyticsParameters::AnalyticsParameters() = default;
AnalyticsParameters::AnalyticsParameters(const AnalyticsParameters&) = default;
AnalyticsParameters::AnalyticsParameters(AnalyticsParameters&&) noexcept = default;
AnalyticsParameters& AnalyticsParameters::operator=(const AnalyticsParameters&) = default;
AnalyticsParameters& AnalyticsParameters::operator=(AnalyticsParameters&&) noexcept = default;
AnalyticsParameters::~AnalyticsParameters() = default;

AnalyticsParameters::AnalyticsParameters(std::initializer_list<AnalyticsParameter> entries) {
    Add(entries);
}

void AnalyticsParameters::Add(std::initializer_list<AnalyticsParameter> entries) {
    for (const AnalyticsParameter& entry : entries) {
        Set(entry.key, entry.value);
    }
}

void AnalyticsParameters::Set(std::string_view key, AnalyticsValue value) {
    const auto known = std::ranges::find(_entries, key, &AnalyticsParameter::key);
    if (known == _entries.end()) {
        _entries.push_back({std::string(key), std::move(value)});
    } else {
        known->value = std::move(value);
    }
}

// Answers null for an unknown key. The pointer leads into the vector, so a later Set that adds a
// key may invalidate it.
const AnalyticsValue* AnalyticsParameters::Find(std::string_view key) const {
    const auto known = std::ranges::find(_entries, key, &AnalyticsParameter::key);
    return known == _entries.end() ? nullptr : &known->value;
}

} // namespace Kestrava::Services
