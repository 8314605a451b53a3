/*
 * Passes saves to the writer thread, either waiting for the result or collecting it later.
 */
#include "app/file_preferences.h"

#include "base/errors.h"

namespace Kestrava::App {

void FilePreferences::Flush() {
    // Waits for this very submission, so an error reaches the caller as an exception instead of
    // through TakeFlushOutcomes.
    const Engine::WriteOutcome outcome = _writer.Wait(_writer.Submit(_values));
    if (!outcome.error.empty())
        throw IoError(outcome.error);
}

std::vector<Core::FlushOutcome> FilePreferences::TakeFlushOutcomes() {
    std::vector<Core::FlushOutcome> outcomes;
    for (Engine::WriteOutcome& outcome : _writer.TakeOutcomes())
        outcomes.push_back({outcome.upTo, std::move(outcome.error)});
    return outcomes;
}

std::string FilePreferences::KeepCopy(std::string_view, std::string_view reason) {
    _writer.WaitForAll(); // No write may be under way while the file is copied.
    return _file.KeepCopy(reason);
}

} // namespace Kestrava::App
