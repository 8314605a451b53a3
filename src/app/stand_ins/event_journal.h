#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Kestrava::App {

/// A file of JSON lines that takes what a phone would send to outside services. Nothing leaves the machine.
/// When the file is full it takes the ending ".1", in place of the one before, and a new one begins.
/// It never takes the room that the save needs: it drops events rather than leave the disk less than `reserve` free.
class EventJournal {
public:
    static constexpr std::size_t DefaultCapacity = 1 << 20;
    /// Many times what a save needs to be replaced: its new copy, and the store's record, are a few kilobytes.
    static constexpr std::uint64_t DefaultReserve = 64 << 10;

    explicit EventJournal(std::string path, std::size_t capacityBytes = DefaultCapacity,
                          std::uint64_t reserveBytes = DefaultReserve)
        : _path(std::move(path)), _capacity(capacityBytes), _reserve(reserveBytes) {}

    /// `service` and `event` are plain identifiers, `dataJson` is a JSON object. Only the first failure is logged.
    void Record(std::string_view service, std::string_view event, std::string_view dataJson = "{}");

    /// Gives up the older file, for a save that found no room.
    void GiveWay();

private:
    void Append(const std::string& line);
    /// A process killed inside an append leaves half a line, to which the next line would be glued.
    void CutTornLine() const;
    bool HasRoomFor(std::size_t bytes);

    std::string _path;
    std::size_t _capacity;
    std::uint64_t _reserve;
    bool _opened = false;
    bool _failed = false;
    bool _dropping = false;
};

} // namespace Kestrava::App
