/*
 * Fills one table per language from JSON texts and looks texts up in them. `FromAssets` takes the
 * language from each file's folder and hands the content to `Add`, which stores entries from
 * inside the parser's callback. Files of one language share a table, so a key may occur only once
 * across all of them.
 */
#include "core/string_tables.h"

#include "base/assets.h"
#include "base/composite_format.h"
#include "base/errors.h"
#include "base/text.h"
#include <algorithm>
#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace Kestrava::Settings {

using Json = nlohmann::json;

namespace {

/// The line, from 1, on which a key of a flat table is written.
int LineOfKey(std::string_view json, std::string_view key) {
    // An escaped key may not be found as it was parsed. `find` then gives `npos`, which `min`
    // turns into the end of the text, so the last line is reported.
    const std::size_t at = json.find(fmt::format("\"{}\"", key));
    return 1 + static_cast<int>(std::count(json.begin(), json.begin() + std::min(at, json.size()), '\n'));
}

} // namespace

StringTables::StringTables(std::string deviceLanguage) : _deviceLanguage(std::move(deviceLanguage)) {}

StringTables StringTables::FromAssets(std::string deviceLanguage) {
    StringTables tables(std::move(deviceLanguage));
    for (const std::string& name : ListAssets("strings", ".json")) {
        // For "strings/en/menu.json" this is "en".
        const std::string_view languageFolder = Split(name, '/').at(1);
        tables.Add(languageFolder, ReadAsset(name), name);
    }
    return tables;
}

void StringTables::Add(std::string_view language, std::string_view json, std::string_view source) {
    const auto fault = [&](const std::string& what) { return FormatError(std::string(source) + ": " + what); };
    // Creates the table even if the object turns out empty, so the language is listed from here
    // on. Entries taken before a fault stay in it.
    Table& table = _tables[std::string(language)];
    Table::iterator entry;
    // Entries are taken as they are parsed, because a finished object would hide a key that it held twice.
    const auto takeEntry = [&](int depth, Json::parse_event_t event, Json& parsed) {
        using enum Json::parse_event_t;
        // A key arrives before its text, so `entry` remembers where the text belongs. Inserting
        // into a map leaves its iterators valid.
        if (event == key) {
            bool isNew = false;
            std::tie(entry, isNew) = table.try_emplace(parsed.get<std::string>());
            if (!isNew)
                throw fault("the key \"" + entry->first + "\" is already defined.");
        } else if (depth == 1 && parsed.is_string()) {
            entry->second = parsed.get<std::string>();
            try {
                CheckPlaceholders(entry->second);
            } catch (const FormatError& error) {
                throw FormatError(fmt::format("{}:{}: {}", source, LineOfKey(json, entry->first), error.what()));
            }
        } else if (depth != 0 || (event != object_start && event != object_end)) {
            // Besides the outer object's own start and end, whatever gets here is a nested value,
            // a number or the like.
            throw fault("expected one object of keys and texts.");
        }
        return true;
    };
    try {
        std::ignore = Json::parse(json, takeEntry);
    } catch (const FormatError&) {
        throw;
    } catch (const Json::exception& error) {
        // Syntax errors become `FormatError` too, so callers have one type to catch.
        throw fault(error.what());
    }
}

std::vector<std::string> StringTables::LanguageCodes() const {
    std::vector<std::string> codes;
    for (const auto& [code, table] : _tables)
        codes.push_back(code);
    return codes;
}

// The view points into the table and lives no longer than it. A missing key and an empty text look
// alike.
std::string_view StringTables::Find(std::string_view language, std::string_view key) const {
    const auto table = _tables.find(language);
    if (table == _tables.end())
        return {};
    const auto entry = table->second.find(key);
    return entry == table->second.end() ? std::string_view() : entry->second;
}

} // namespace Kestrava::Settings
