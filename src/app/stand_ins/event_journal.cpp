#include "app/stand_ins/event_journal.h"

#include "base/errors.h"
#include "base/log.h"
#include "platform/storage/file_descriptor.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace Kestrava::App {

void EventJournal::Record(std::string_view service, std::string_view event, std::string_view dataJson) {
    try {
        Append(fmt::format("{{\"service\":\"{}\",\"event\":\"{}\",\"data\":{}}}\n", service, event, dataJson));
    } catch (const IoError& error) {
        if (!std::exchange(_failed, true))
            Log::Warning("[Analytics] {}", error.what());
    }
}

void EventJournal::Append(const std::string& line) {
    std::error_code absent;
    if (const auto size = std::filesystem::file_size(_path, absent); !absent && size + line.size() > _capacity)
        std::filesystem::rename(_path, _path + ".1", absent);
    const Engine::FileDescriptor file(_path, O_WRONLY | O_CREAT | O_APPEND);
    const off_t end = ::lseek(file.Number(), 0, SEEK_END);
    for (std::string_view rest = line; !rest.empty();) {
        const ssize_t written = ::write(file.Number(), rest.data(), rest.size());
        if (written > 0) {
            rest.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        const int cause = written < 0 ? errno : ENOSPC;
        // The next line would begin on the torn one and spoil it too.
        if (rest.size() < line.size() && end >= 0 && ::ftruncate(file.Number(), end) != 0)
            Log::Warning("[Analytics] Cannot cut the torn line from {}: {}.", _path, std::strerror(errno));
        errno = cause;
        ThrowFileError("write", _path);
    }
}

} // namespace Kestrava::App
