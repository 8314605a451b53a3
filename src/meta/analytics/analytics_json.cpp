/*
 * Writes event parameters as JSON text in one recursive pass. SerializePayload hands the root map
 * to a Writer, whose overloads append each kind of value to the same string. Sequences and maps
 * visit their elements with that same Writer, so nested values land in place.
 */
#include "meta/analytics/analytics_json.h"

#include "base/number_text.h"
#include <cmath>
#include <fmt/core.h>
#include <utility>

namespace Kestrava::Services::AnalyticsJson {

namespace {

/// Appends each kind of value to one text.
struct Writer {
    std::string json;

    void operator()(std::monostate) { json += "null"; }
    void operator()(bool flag) { json += flag ? "true" : "false"; }
    void operator()(std::int64_t number) { json += std::to_string(number); }
    void operator()(std::uint64_t number) { json += std::to_string(number); }
    void operator()(float number) { json += std::isfinite(number) ? fmt::format("{:.7G}", number) : "null"; }
    void operator()(double number) { json += std::isfinite(number) ? NumberText(number) : "null"; }
    void operator()(Decimal number) { json += number.ToString(); }

    void operator()(const std::string& text) {
        json += '"';
        for (const char character : text) {
            AppendEscaped(character);
        }
        json += '"';
    }

    void operator()(const AnalyticsValue::Sequence& values) {
        json += '[';
        for (const char* separator = ""; const AnalyticsValue& value : values) {
            // The exchange yields an empty text for the first element and a comma from then on, so
            // two values give [1,2] and none gives [].
            json += std::exchange(separator, ",");
            std::visit(*this, value.Get());
        }
        json += ']';
    }

    void operator()(const AnalyticsParameters& map) {
        json += '{';
        for (const char* separator = ""; const auto& [key, value] : map.Entries()) {
            json += std::exchange(separator, ",");
            (*this)(key);
            json += ':';
            std::visit(*this, value.Get());
        }
        json += '}';
    }

    void AppendEscaped(char character) {
        // The two texts pair up by position: a newline is found at index 2 and becomes a backslash
        // and an 'n'.
        constexpr std::string_view Special = "\b\t\n\f\r\"\\";
        constexpr std::string_view Escapes = "btnfr\"\\";
        if (const std::size_t index = Special.find(character); index != Special.npos) {
            json += {'\\', Escapes[index]};
        } else if (static_cast<unsigned char>(character) < ' ') {
            // Testing the unsigned byte keeps UTF-8 bytes from 0x80 up out of this branch; as
            // signed chars they would be negative and count as control characters.
            json += fmt::format("\\u{:04x}", int{character});
        } else {
            json += character;
        }
    }
};

} // namespace

std::string SerializePayload(const AnalyticsParameters& payload) {
    Writer writer;
    writer(payload);
    return std::move(writer.json);
}

} // namespace Kestrava::Services::AnalyticsJson
