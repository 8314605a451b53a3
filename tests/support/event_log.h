#pragma once

#include "base/event.h"
#include <fmt/format.h>
#include <string>
#include <utility>
#include <vector>

namespace Kestrava::Testing {

/// Writes down the order in which events are raised.
class EventLog {
public:
    template <class... Args>
    void Watch(const Event<Args...>& event, std::string name) {
        _subscriptions += event.Subscribe([this, name] { _lines.push_back(name); });
    }

    /// `format` shows the event's arguments.
    template <class... Args>
    void WatchArguments(const Event<Args...>& event, std::string format) {
        _subscriptions += event.Subscribe(
            [this, format](Args... args) { _lines.push_back(fmt::format(fmt::runtime(format), args...)); });
    }

    /// What has been raised since the last call.
    std::vector<std::string> Take() { return std::exchange(_lines, {}); }

private:
    std::vector<std::string> _lines;
    Subscriptions _subscriptions;
};

} // namespace Kestrava::Testing
