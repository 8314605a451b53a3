#pragma once

#include <cstdint>
#include <string>

namespace Kestrava::Core::EconomyFormulas {

// Decimals are cut, never rounded: the screen must not show more money than there is.

struct NumberScale {
    double Divisor = 1;
    std::string Suffix; ///< K, M, B, T, then aa, ab and so on.
};

NumberScale GetNumberScale(double magnitude);

/// "999", "1K", "12.3K". With `keepFractionWidth`, "1.00K" and "12.0K", so that a running counter does not jump.
std::string FormatNumber(double value, bool keepFractionWidth = false);
std::string FormatResourceNumber(double value);
/// Three significant digits: "1.23K", "12.3K", "123K".
std::string FormatPreciseNumber(double value);

/// Internal power in the units that the player sees. The two formatters apply this themselves.
double PowerForDisplay(double value);
std::string FormatPower(double value);
/// Without a sign.
std::string FormatPowerChangeDelta(double value);

/// "4:05"; from one hour on, hours and minutes in the player's language (so for the main thread only).
std::string FormatTimer(double seconds);
/// "00:25".
std::string FormatFightClock(double seconds);
/// "04:05", or "01:04:05" from one hour on.
std::string FormatCountdown(std::int64_t seconds);

} // namespace Kestrava::Core::EconomyFormulas
