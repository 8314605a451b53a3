/*
 * Turns economy numbers and times into the short strings shown on screen. Large values meet in
 * FormatCompact, which sets the sign aside, drops the fraction, picks a scale and hands the scaled
 * number to one of three digit styles. Power is first converted by PowerForDisplay. Fractional
 * seconds are rounded up to whole ones before they are split into minutes or hours.
 */
#include "core/economy/display.h"

#include "base/number_text.h"
#include "base/numeric.h"
#include "core/config/application.h"
#include "core/economy/saturating.h"
#include "core/game_clock.h"
#include "core/loc.h"
#include <algorithm>
#include <cmath>

namespace Kestrava::Core::EconomyFormulas {

using namespace GameConfig::LargeNumbers;

namespace {

constexpr int SecondsPerMinute = 60;
constexpr int SecondsPerHour = 3600;

std::string SuffixOf(int group) {
    // Group 1 is K and group 2 is M. Group 0 would index before the string, so GetNumberScale
    // returns before it gets here.
    if (group < FirstAlphabeticGroup)
        return {"KMBT"[group - 1]};
    const int index = group - FirstAlphabeticGroup;
    // The index is read as two digits in base AlphabetLength, so the first alphabetic group gives
    // "aa" and the next "ab".
    return {SuffixAlphabet[index / AlphabetLength], SuffixAlphabet[index % AlphabetLength]};
}

double CutToTenths(double value) {
    // 12.39 becomes 12.3. Callers pass magnitudes, since floor would push a negative number away
    // from zero.
    return std::floor(value * 10) / 10;
}

double CutToHundredths(double value) {
    return std::floor(value * 100) / 100;
}

std::string ShortDigits(double scaled) {
    return NumberText(CutToTenths(scaled), "0.#");
}

std::string SteadyDigits(double scaled) {
    return scaled < 10 ? NumberText(CutToHundredths(scaled), "0.00") : NumberText(CutToTenths(scaled), "0.0");
}

std::string PreciseDigits(double scaled) {
    // Fewer decimals as the number grows: 1.234 gives 1.23, 12.34 gives 12.3 and 123.4 gives 123.
    if (scaled < 10)
        return NumberText(CutToHundredths(scaled), "0.##");
    return scaled < 100 ? ShortDigits(scaled) : NumberText(std::floor(scaled), "0");
}

std::string FormatCompact(double value, std::string (*digits)(double scaled)) {
    const std::string sign = value < 0 ? "-" : "";
    // Not-a-number becomes 0 here, and 999.9 stays "999" instead of reaching the next scale.
    const double magnitude = std::floor(ClampEconomyValue(std::abs(value)));
    if (magnitude < CompactBase)
        return sign + NumberText(magnitude, "0");
    const NumberScale scale = GetNumberScale(magnitude);
    // 12345 has the divisor 1000, so 12.345 goes to the digit style and ShortDigits makes it
    // "12.3K".
    return sign + digits(magnitude / scale.Divisor) + scale.Suffix;
}

int WholeSeconds(double seconds) {
    // Rounding up keeps a clock at one second while 0.2 seconds are left. Negative time counts as
    // 0.
    return std::max(0, CeilToInt(seconds));
}

std::string MinutesAndSeconds(std::int64_t seconds) {
    return CompositeFormat("{0:00}:{1:00}", seconds / SecondsPerMinute, seconds % SecondsPerMinute);
}

} // namespace

NumberScale GetNumberScale(double magnitude) {
    magnitude = ClampEconomyValue(magnitude);
    if (magnitude < CompactBase)
        return {};
    // The nudge keeps an exact power of a thousand from slipping into the group below.
    const int group = FloorToInt(std::log10(magnitude) / 3 + 1e-12);
    return {std::pow(CompactBase, group), SuffixOf(group)};
}

std::string FormatNumber(double value, bool keepFractionWidth) {
    return FormatCompact(value, keepFractionWidth ? SteadyDigits : ShortDigits);
}

std::string FormatResourceNumber(double value) {
    return FormatNumber(value, true);
}

std::string FormatPreciseNumber(double value) {
    return FormatCompact(value, PreciseDigits);
}

double PowerForDisplay(double value) {
    // The sign is taken off first because SaturatingMultiply turns negative factors into 0.
    const double shown = SaturatingMultiply(std::abs(value), GameConfig::PowerDisplayScale);
    return value < 0 ? -shown : shown;
}

std::string FormatPower(double value) {
    const double shown = PowerForDisplay(value);
    return std::abs(shown) < GameConfig::PowerDisplayCompactThreshold ? NumberText(std::floor(shown), "0")
                                                                      : FormatNumber(shown);
}

std::string FormatPowerChangeDelta(double value) {
    const double shown = std::abs(PowerForDisplay(value));
    // FormatNumber would drop the fraction of a small change, so a gain of 0.5 is written by
    // ShortDigits.
    return shown < CompactBase ? ShortDigits(shown) : FormatNumber(shown);
}

std::string FormatTimer(double seconds) {
    const int whole = WholeSeconds(seconds);
    if (whole < SecondsPerHour)
        return CompositeFormat("{0}:{1:00}", whole / SecondsPerMinute, whole % SecondsPerMinute);
    // 3900 seconds give 1 hour and 300 / 60 = 5 minutes.
    return Settings::Loc::F("duration_hm", whole / SecondsPerHour, whole % SecondsPerHour / SecondsPerMinute);
}

std::string FormatFightClock(double seconds) {
    // Minutes run on past the hour: 3725 seconds show as "62:05".
    return MinutesAndSeconds(WholeSeconds(seconds));
}

std::string FormatCountdown(std::int64_t seconds) {
    if (seconds < SecondsPerHour)
        return MinutesAndSeconds(std::max<std::int64_t>(0, seconds));
    return TimeUtil::FormatCountdown(seconds);
}

} // namespace Kestrava::Core::EconomyFormulas
