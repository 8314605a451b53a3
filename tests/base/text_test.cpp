/*
 * Tables of inputs and expected texts for the formatting, parsing, splitting, Unicode and JSON
 * helpers. Most rows sit on an edge: a rounding tie, a broken placeholder, a cut character or a
 * number too large for a double.
 */
#include "base/composite_format.h"
#include "base/errors.h"
#include "base/json_text.h"
#include "base/number_text.h"
#include "base/text.h"
#include "base/unicode.h"

#include <gmock/gmock.h>

namespace Kestrava {

TEST(NumberText, FollowsItsPattern) {
    const struct {
        double value;
        const char* pattern;
        const char* text;
    } cases[] = {
        {7, "00", "07"},         {123, "00", "123"},
        {1.005, "0.##", "1.01"}, {2.5, "0", "3"},
        {9.996, "0.##", "10"},   {1.5, "0.00", "1.50"},
        {-0.04, "0.#", "0"},     {-0.05, "0.#", "-0.1"},
        {0.0004, "0.##", "0"},   {0, "0.0", "0.0"},
        {0.1 + 0.2, "", "0.3"},  {1e15, "", "1E+15"},
        {0.00001, "", "1E-05"},  {1e17, "0", "100000000000000000"},
    };
    // Ties round away from zero on the decimal digits, so 1.005 gives 1.01 although its double
    // lies slightly below. A value rounded to zero loses its minus sign, as -0.04 does.
    for (const auto& [value, pattern, text] : cases)
        EXPECT_EQ(NumberText(value, pattern), text) << value << " as " << pattern;
}

TEST(NumberText, ParsesOnlyWholeTexts) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseDouble("-1.5e3"), -1500.0);
    for (const char* text : {"", "12x", "1.5", "+-1", "2147483648"})
        EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseDouble("nan"));
}

TEST(CompositeFormat, FillsPlaceholdersAndRefusesBrokenOnes) {
    // Doubled braces stand for one brace, so the triple ones put braces around argument 2.
    EXPECT_EQ(CompositeFormat("{1:00}:{0:0.#} {{{2}}} {3}", 1.25, 5, "x", 0.1f), "05:1.3 {x} 0.1");
    for (const char* format : {"{1}", "{0", "0}", "{}", "{0:Q}"})
        EXPECT_THROW(CompositeFormat(format, 1), FormatError) << format;
}

TEST(Text, SplitsKeepingOrDroppingEmptyPieces) {
    EXPECT_THAT(Split("a,,b,", ','), testing::ElementsAre("a", "", "b", ""));
    EXPECT_THAT(SplitWords("  a \t bc\n"), testing::ElementsAre("a", "bc"));
}

TEST(Unicode, CountsUtf16UnitsAndSurvivesBrokenBytes) {
    // The crown lies outside the 16-bit range and takes two units. Cutting at three would split
    // that pair, so the whole character goes.
    EXPECT_EQ(Utf16Length("Юя👑"), 4);
    EXPECT_EQ(TruncateUtf16("Юя👑", 3), "Юя");
    EXPECT_EQ(ToUpper(TrimUnicode("\u00A0 ёж é\n")), "ЁЖ É");
    // Neither byte forms a character: FF is never valid in UTF-8 and D0 lacks its second byte.
    // Each becomes one replacement character.
    EXPECT_EQ(DecodeUtf8("a\xFF\xD0"), U"a\uFFFD\uFFFD");
}

TEST(JsonNumbers, SaturateOnlyWhatNoDoubleHoldsAndNeverInsideAString) {
    EXPECT_EQ(SaturateJsonNumbers(R"({"a":1e999,"b":[-1E+400,2.5e-999,12],"c":"1e999 \" 1e999"})"),
              R"({"a":1.7976931348623157e308,"b":[-1.7976931348623157e308,2.5e-999,12],"c":"1e999 \" 1e999"})");
    const std::string digits = "[" + std::string(400, '9') + "]";
    EXPECT_EQ(SaturateJsonNumbers(digits), "[1.7976931348623157e308]");
    EXPECT_EQ(SaturateJsonNumbers(R"({"cut":"1e999)"), R"({"cut":"1e999)");
}

TEST(JsonText, FindsTheLineOfAnElementOfTheOutermostArray) {
    // Lines count from 1. Brackets, commas and escaped quotes inside a string, and the nested
    // array, must not count as elements; an index past the end gives the line of the closing
    // bracket, 6.
    const std::string json = "[\n  {\"a\": [1,\n 2]},\n  {\"b\": \"],\\\"\\n\"}, {\"c\": 3},\n  4\n]";
    for (const auto& [index, line] : {std::pair(0, 2), {1, 4}, {2, 4}, {3, 5}, {9, 6}})
        EXPECT_EQ(LineOfJsonElement(json, index), line) << index;
}

} // namespace Kestrava
