#include "platform/storage/preferences_file.h"

#include "base/files.h"
#include "base/log.h"

#include <nlohmann/json.hpp>

#include <cfloat>
#include <filesystem>

namespace Kestrava::Engine {
namespace {

float ToFiniteFloat(double value) {
    return std::isnan(value) ? 0 : static_cast<float>(std::clamp<double>(value, -FLT_MAX, FLT_MAX));
}

} // namespace

std::optional<PreferenceValues> ParsePreferences(std::string_view text) {
    const auto document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object())
        return std::nullopt;
    PreferenceValues values;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string())
            values[key] = value.get<std::string>();
        else if (value.is_number())
            values[key] = ToFiniteFloat(value.get<double>());
        else
            return std::nullopt;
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
    return document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

PreferenceValues PreferencesFile::Read() const {
    if (!std::filesystem::exists(_path))
        return {};
    if (auto values = ParsePreferences(ReadFile(_path)))
        return std::move(*values);
    SetAside();
    return {};
}

void PreferencesFile::Write(const PreferenceValues& values) const {
    ReplaceFileDurably(_path, SerializePreferences(values), _disk);
}

void PreferencesFile::SetAside() const {
    std::string refuge = _path + ".damaged";
    for (int number = 2; std::filesystem::exists(refuge); ++number)
        refuge = fmt::format("{}.damaged-{}", _path, number);
    if (_disk.rename(_path.c_str(), refuge.c_str()) != 0)
        ThrowFileError("set aside the damaged", _path);
    Log::Warning("[Save] The preferences are damaged and were set aside as {}; a new game starts.", refuge);
}

} // namespace Kestrava::Engine
