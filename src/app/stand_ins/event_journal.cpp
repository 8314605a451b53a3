#include "app/stand_ins/event_journal.h"

#include "base/errors.h"
#include "base/log.h"
#include "platform/storage/file_descriptor.h"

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
    if (::write(file.Number(), line.data(), line.size()) != std::ssize(line))
        ThrowFileError("write", _path);
}

} // namespace Kestrava::App
