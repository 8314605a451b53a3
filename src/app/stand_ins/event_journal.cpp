/*
 * Appends events as lines of JSON to a local file, within limits on the file's size and on the
 * disk's free space. Record repairs the file's end once, asks HasRoomFor and then calls Append. An
 * IoError stops here, so a failing journal costs the game an event and not its run.
 */
#include "app/stand_ins/event_journal.h"

#include "base/errors.h"
#include "base/log.h"
#include "platform/storage/file_descriptor.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <utility>

#include <sys/statvfs.h>

namespace Kestrava::App {

void EventJournal::Record(std::string_view service, std::string_view event, std::string_view dataJson) {
    try {
        // Marked as opened before the repair, so a repair that fails is not tried again at the
        // next event.
        if (!std::exchange(_opened, true))
            CutTornLine();
        const std::string line =
            fmt::format("{{\"service\":\"{}\",\"event\":\"{}\",\"data\":{}}}\n", service, event, dataJson);
        if (HasRoomFor(line.size()))
            Append(line);
    } catch (const IoError& error) {
        if (!std::exchange(_failed, true))
            Log::Warning("[Analytics] {}", error.what());
    }
}

void EventJournal::GiveWay() {
    std::error_code absent;
    std::filesystem::remove(_path + ".1", absent);
}

void EventJournal::CutTornLine() const {
    if (!std::filesystem::exists(_path))
        return;
    const std::string text = ReadFile(_path);
    if (text.empty() || text.back() == '\n')
        return;
    // Keeps everything up to and including the last newline: if that is byte 39, 40 bytes stay.
    // With no newline at all the file is emptied.
    const std::size_t whole = text.rfind('\n') == std::string::npos ? 0 : text.rfind('\n') + 1;
    Log::Info("[Analytics] {} ended in a torn line of {} bytes, which was cut.", _path, text.size() - whole);
    std::error_code failure;
    std::filesystem::resize_file(_path, whole, failure);
    if (failure)
        throw IoError(fmt::format("Cannot cut the torn line from {}: {}.", _path, failure.message()));
}

bool EventJournal::HasRoomFor(std::size_t bytes) {
    const auto freeBytes = [&] {
        struct statvfs system {};
        const std::string folder = std::filesystem::path(_path).parent_path();
        // If the free space cannot be read it counts as unlimited, and the write itself decides.
        return ::statvfs(folder.empty() ? "." : folder.c_str(), &system) == 0
                   ? std::uint64_t{system.f_bavail} * system.f_frsize
                   : std::numeric_limits<std::uint64_t>::max();
    };
    if (freeBytes() < _reserve + bytes)
        GiveWay();
    // Measured again, as giving up the older file may have freed enough. With the default reserve
    // of 65536 bytes, a line of 200 needs 65736 free.
    const bool room = freeBytes() >= _reserve + bytes;
    if (!room && !std::exchange(_dropping, true))
        Log::Warning("[Analytics] The disk is nearly full: events are dropped, to leave the save its room.");
    // Lets the next shortage be logged again, once.
    if (room)
        _dropping = false;
    return room;
}

void EventJournal::Append(const std::string& line) {
    std::error_code absent;
    // A file of 1048500 bytes and a line of 100 exceed the default capacity of 1048576, so the
    // file is renamed before the open below creates a new one.
    if (const auto size = std::filesystem::file_size(_path, absent); !absent && size + line.size() > _capacity)
        std::filesystem::rename(_path, _path + ".1", absent);
    const Engine::FileDescriptor file(_path, O_WRONLY | O_CREAT | O_APPEND);
    // The end before this line, to which a partly written line is cut back.
    const off_t end = ::lseek(file.Number(), 0, SEEK_END);
    for (std::string_view rest = line; !rest.empty();) {
        const ssize_t written = ::write(file.Number(), rest.data(), rest.size());
        if (written > 0) {
            rest.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        // A write that takes no bytes without an error is reported as a full disk.
        const int cause = written < 0 ? errno : ENOSPC;
        // The next line would begin on the torn one and spoil it too.
        if (rest.size() < line.size() && end >= 0 && ::ftruncate(file.Number(), end) != 0)
            Log::Warning("[Analytics] Cannot cut the torn line from {}: {}.", _path, std::strerror(errno));
        // The cut and the log may have changed errno, which must name the failed write when the
        // error is thrown.
        errno = cause;
        ThrowFileError("write", _path);
    }
}

} // namespace Kestrava::App
