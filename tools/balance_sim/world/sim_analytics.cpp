/*
 * Stores tracked events in the order they arrive and turns their parameters back into plain
 * numbers, text and lists for the reports. A single number is found by key and converted whatever
 * arithmetic type it holds, while text and lists must match the requested type exactly. Lists of
 * integers are built from lists of doubles, so both follow the same conversion.
 */
#include "balance_sim/world/sim_analytics.h"
#include "base/numeric.h"

namespace Kestrava::BalanceSim {

namespace {

using Services::AnalyticsValue;

double ToNumber(const AnalyticsValue& value) {
    return std::visit(
        []<class T>(const T& held) {
            // Any arithmetic alternative counts, so an integer and a double read alike; text and
            // sequences fall through to zero.
            if constexpr (std::is_arithmetic_v<T>) {
                return static_cast<double>(held);
            } else {
                return 0.0;
            }
        },
        value.Get());
}

template <class T>
T ValueOrEmpty(const SimEvent& event, std::string_view key) {
    const AnalyticsValue* value = event.parameters.Find(key);
    return value && value->As<T>() ? *value->As<T>() : T();
}

} // namespace

double SimEvent::Number(std::string_view key) const {
    const AnalyticsValue* value = parameters.Find(key);
    return value ? ToNumber(*value) : 0;
}

int SimEvent::Int(std::string_view key) const {
    // A plain cast of a double outside the range of int would be undefined behaviour.
    return SaturatingCast<int>(Number(key));
}

std::string SimEvent::Text(std::string_view key) const {
    return ValueOrEmpty<std::string>(*this, key);
}

std::vector<int> SimEvent::Ints(std::string_view key) const {
    std::vector<int> ints;
    // An element that is not a number becomes 0 and keeps its place, so positions still match the
    // tracked list.
    for (const double number : Doubles(key)) {
        ints.push_back(SaturatingCast<int>(number));
    }
    return ints;
}

std::vector<double> SimEvent::Doubles(std::string_view key) const {
    std::vector<double> numbers;
    for (const AnalyticsValue& value : ValueOrEmpty<AnalyticsValue::Sequence>(*this, key)) {
        numbers.push_back(ToNumber(value));
    }
    return numbers;
}

void SimAnalytics::Track(std::string_view name, const Services::AnalyticsParameters& parameters) {
    // A nameless event is dropped even when Keep is empty.
    if (!name.empty() && (Keep.empty() || Keep.contains(name))) {
        _events.push_back({std::string(name), parameters});
    }
}

std::vector<const SimEvent*> SimAnalytics::Named(std::string_view name) const {
    std::vector<const SimEvent*> named;
    for (const SimEvent& event : _events) {
        if (event.name == name) {
            // These point into _events, which a later push_back may reallocate.
            named.push_back(&event);
        }
    }
    return named;
}

} // namespace Kestrava::BalanceSim
