/*
 * Turns preferences into JSON text and back, and keeps them in one file. Text that
 * ParsePreferences rejects makes Read move the file to a free name, so that the next Write cannot
 * replace it. Write and KeepCopy both go through ReplaceFileDurably, with the same DiskCalls that
 * SetAside uses for its rename.
 */
#include "platform/storage/preferences_file.h"

#include "base/files.h"
#include "base/json_text.h"
#include "base/log.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <filesystem>

namespace Kestrava::Engine {
namespace {

// NaN becomes 0 and 1e300 becomes FLT_MAX: clamping needs an ordered value, and a double beyond
// float's range must not be cast.
float ToFiniteFloat(double value) {
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp<double>(value, -FLT_MAX, FLT_MAX));
}

} // namespace

std::optional<PreferenceValues> ParsePreferences(std::string_view text) {
    // With exceptions turned off, broken text yields a discarded value, which also fails the
    // object check below.
    auto document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded()) // Perhaps only for a number beyond any double, which one setting can hold.
        document = nlohmann::json::parse(SaturateJsonNumbers(text), nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    PreferenceValues values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number())
            values[key] = ToFiniteFloat(value.get<double>());
        else
            Log::Warning("[Save] The setting \"{}\" holds {} and takes its default.", key, value.type_name());
    }
    return values;
}

std::string SerializePreferences(const PreferenceValues& values) {
    auto document = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        if (const auto* text = std::get_if<std::string>(&value))
            document[key] = *text;
        else
            document[key] = ToFiniteFloat(std::get<float>(value)); // JSON would write null, and spoil the whole store.
    }
    // Bytes that are not valid UTF-8 are replaced, where the default handler would throw and stop
    // the save.
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

PreferenceValues PreferencesFile::Read() const {
    if (!std::filesystem::exists(_path))
        return {};
    // An error from ReadFile passes straight out, so only a file that could be read is ever set
    // aside.
    if (auto values = ParsePreferences(ReadFile(_path)))
        return std::move(*values);
    SetAside();
    return {};
}

void PreferencesFile::Write(const PreferenceValues& values) const {
    ReplaceFileDurably(_path, SerializePreferences(values), _disk);
}

std::string PreferencesFile::FreeName(std::string_view reason) const {
    std::string name = fmt::format("{}.{}", _path, reason);
    // If both the plain name and the one ending in -2 exist, the answer ends in -3.
    for (int number = 2; std::filesystem::exists(name); ++number)
        name = fmt::format("{}.{}-{}", _path, reason, number);
    return name;
}

void PreferencesFile::SetAside() const {
    const std::string refuge = FreeName("damaged");
    if (_disk.rename(_path.c_str(), refuge.c_str()) != 0)
        ThrowFileError("set aside the damaged", _path);
    _setAside = true;
    Log::Warning("[Save] The preferences are damaged and were set aside as {}; a new game starts.", refuge);
}

std::string PreferencesFile::KeepCopy(std::string_view reason) const {
    const std::string copy = FreeName(reason);
    ReplaceFileDurably(copy, ReadFile(_path), _disk);
    return copy;
}

} // namespace Kestrava::Engine
