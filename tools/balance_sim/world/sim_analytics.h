#pragma once

#include "meta/analytics/analytics.h"
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrava::BalanceSim {

/// A recorded event. Each reader answers zero or empty for a key that is absent or holds something else.
struct SimEvent {
    std::string name;
    Services::AnalyticsParameters parameters;

    double Number(std::string_view key) const;
    int Int(std::string_view key) const;
    std::string Text(std::string_view key) const;
    std::vector<int> Ints(std::string_view key) const;
    std::vector<double> Doubles(std::string_view key) const;
};

/// Records the game's telemetry, from which the reports are made.
class SimAnalytics final : public Services::IAnalytics {
public:
    /// When not empty, only events of these names are recorded.
    std::set<std::string, std::less<>> Keep;

    void Track(std::string_view name, const Services::AnalyticsParameters& parameters = {}) override;
    void Flush() override {}

    const std::vector<SimEvent>& Events() const { return _events; }
    /// In order of recording; good until the next event.
    std::vector<const SimEvent*> Named(std::string_view name) const;

private:
    std::vector<SimEvent> _events;
};

} // namespace Kestrava::BalanceSim
