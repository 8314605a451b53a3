/*
 * Checks the texts shipped with the game and the reader that loads them. The shipped tables are
 * compared key by key in both languages, including their placeholders. Small made-up tables then
 * show that a bad file is refused with an error that names it.
 */
#include "base/composite_format.h"
#include "base/errors.h"
#include "core/string_tables.h"
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <set>

namespace Kestrava::Settings {

namespace {

/// Fills the text with marks, which also proves that it is a sound format.
std::set<int> PlaceholdersOf(std::string_view text) {
    // "{0} of {1}" becomes "<<0 of <<1" and yields {0, 1}. Ten arguments cover the indices 0 to 9.
    const std::string filled =
        CompositeFormat(text, "<<0", "<<1", "<<2", "<<3", "<<4", "<<5", "<<6", "<<7", "<<8", "<<9");
    std::set<int> used;
    // Relies on the texts having no "<<" of their own. As a set, the result ignores order and
    // repetition, which may differ between languages.
    for (auto at = filled.find("<<"); at != std::string::npos; at = filled.find("<<", at + 2))
        used.insert(filled[at + 2] - '0');
    return used;
}

TEST(StringTables, EveryTextOfTheGameExistsOnceInBothLanguagesWithTheSamePlaceholders) {
    const StringTables tables = StringTables::FromAssets();
    // Stops the test when a language is absent, as the comparison below needs exactly these two.
    ASSERT_THAT(tables.LanguageCodes(), testing::ElementsAre("en", "ru"));
    // Goes both ways, because a key that exists only in Russian wouldn't turn up while walking the
    // English texts.
    for (const auto& [language, other] : {std::pair("en", "ru"), std::pair("ru", "en")}) {
        for (const auto& [key, text] : tables.Texts(language)) {
            SCOPED_TRACE(key);
            EXPECT_NE(tables.Find(other, key), "") << "missing in " << other;
            EXPECT_EQ(PlaceholdersOf(text), PlaceholdersOf(tables.Find(other, key)));
        }
    }
}

TEST(StringTables, RefuseARepeatedKeyAndAnythingButTexts) {
    // In turn: a key known from another file, a key twice in one file, a number, a nested object,
    // two roots that aren't objects, and a text that breaks off.
    for (const char* json : {R"({"taken": "again"})", R"({"a": "1", "a": "2"})", R"({"a": 1})", R"({"a": {"b": "c"}})",
                             R"(["a"])", R"("a")", R"({"a": )"}) {
        StringTables tables;
        tables.Add("en", R"({"taken": "once"})", "first.json");
        EXPECT_THAT([&] { tables.Add("en", json, "second.json"); },
                    testing::ThrowsMessage<FormatError>(testing::StartsWith("second.json: ")))
            << json;
    }
}

TEST(StringTables, RefuseABrokenPlaceholderWithItsLineWhenTheyAreRead) {
    for (const char* text : {"{0", "0}", "{x}", "{-1}", "{}", "{0:0.#"}) {
        StringTables tables;
        const std::string json =
            fmt::format("{{\n  \"fine\": \"{{0}} of {{1:0.##}}, {{{{braces}}}}\",\n  \"bad\": \"{}\"\n}}", text);
        EXPECT_THAT([&] { tables.Add("en", json, "kit.json"); },
                    testing::ThrowsMessage<FormatError>(testing::StartsWith("kit.json:3: Broken placeholder")))
            << text;
    }
}

} // namespace

} // namespace Kestrava::Settings
