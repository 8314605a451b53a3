#pragma once

#include <string>
#include <string_view>

namespace Kestrava::App {

/// A file of JSON lines that takes what a phone would send to outside services. Nothing leaves the machine.
/// When the file is full it takes the ending ".1", in place of the one before, and a new one begins.
class EventJournal {
public:
    static constexpr std::size_t DefaultCapacity = 1 << 20;

    explicit EventJournal(std::string path, std::size_t capacityBytes = DefaultCapacity)
        : _path(std::move(path)), _capacity(capacityBytes) {}

    /// `service` and `event` are plain identifiers, `dataJson` is a JSON object. Only the first failure is logged.
    void Record(std::string_view service, std::string_view event, std::string_view dataJson = "{}");

private:
    void Append(const std::string& line);

    std::string _path;
    std::size_t _capacity;
    bool _failed = false;
};

} // namespace Kestrava::App
