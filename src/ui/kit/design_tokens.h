/*
 * Holds colours and measures as compile-time constants, with the helpers that build them. Colours
 * are written as hexadecimal text and turned into channels from 0 to 1 by the compiler;
 * translucent ones are derived from opaque ones declared above them. Rarity colours are looked up
 * by the enumerator's value.
 */
#pragma once

#include "core/enums.h"
#include "platform/scene/math.h"

#include <array>
#include <string_view>

/// The colours and measures of what code styles by itself; everything else is styled by the sheets.
namespace Kestrava::Core::DesignTokens {

/// An opaque colour from six hexadecimal digits.
constexpr Engine::Color Hex(std::string_view digits) {
    // Setting the bit in which upper and lower case differ makes both cases work: 'F' becomes 'f',
    // which gives 15.
    const auto value = [](char digit) { return digit <= '9' ? digit - '0' : (digit | ('a' - 'A')) - 'a' + 10; };
    const auto channel = [&](std::size_t at) {
        // Two digits make one channel: "F0" is 16 * 15 + 0 = 240, and 240 / 255 is about 0.94. On
        // a string that is too short, `at` throws, which stops the compilation of a constant.
        return static_cast<float>(16 * value(digits.at(at)) + value(digits.at(at + 1))) / 255.0f;
    };
    return {channel(0), channel(2), channel(4), 1.0f};
}

// Replaces the alpha instead of multiplying it, so a colour that is already translucent doesn't
// get fainter.
constexpr Engine::Color WithAlpha(Engine::Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

inline constexpr Engine::Color Bg = Hex("EDF1F6");
// Equal to `Bg` but written out by itself, so a change to one leaves the other alone. The same
// goes for the other colours here that share their digits.
inline constexpr Engine::Color Panel = Hex("EDF1F6");
inline constexpr Engine::Color Card = Hex("FFFFFF");
inline constexpr Engine::Color TextMain = Hex("16202E");
inline constexpr Engine::Color TextDim = Hex("7A8798");
inline constexpr Engine::Color Success = Hex("16A34A");
inline constexpr Engine::Color SuccessBg = Hex("E7F7EE");
inline constexpr Engine::Color Danger = Hex("E23B3B");
inline constexpr Engine::Color DangerBg = Hex("FDECEC");
inline constexpr Engine::Color Gold = Hex("F0B429");
inline constexpr Engine::Color GoldBg = Hex("FFF6E0");
inline constexpr Engine::Color Disabled = Hex("E3E9F0");
inline constexpr Engine::Color IconFill = Hex("000000");
inline constexpr Engine::Color FightZoneBg = Hex("16202E");
inline constexpr Engine::Color FightHudPlayerControl = Hex("2F6FED");
inline constexpr Engine::Color FightHudOpponentControl = Hex("E23B3B");
inline constexpr Engine::Color Darker = Hex("E3E9F0");
inline constexpr Engine::Color FightZoneDarker = Hex("0D1521");
inline constexpr Engine::Color FightZoneTextMain = Hex("FFFFFF");
inline constexpr Engine::Color FightZoneTextDim = Hex("A8B6C8");
inline constexpr Engine::Color Mythic = Hex("CD0104");
// Shares its digits with `Danger` and `FightHudOpponentControl`; to recolour all three, change
// each.
inline constexpr Engine::Color ResetButton = Hex("E23B3B");
inline constexpr Engine::Color Blue = Hex("2F6FED");
inline constexpr Engine::Color BlueSoft = Hex("E8F0FE");
inline constexpr Engine::Color BlueDark = Hex("1E4FBF");
inline constexpr Engine::Color Orange = Hex("F97316");
inline constexpr Engine::Color Cyan = Hex("22B8CF");
inline constexpr Engine::Color Purple = Hex("8B5CF6");
inline constexpr Engine::Color Ink2 = Hex("22314A");
inline constexpr Engine::Color Muted2 = Hex("9AA6B4");
inline constexpr Engine::Color Line = Hex("E3E9F0");
inline constexpr Engine::Color Line2 = Hex("D3DBE5");
inline constexpr Engine::Color IconTintRed = Hex("FDE8E8");
inline constexpr Engine::Color IconTintGold = Hex("FEF3E0");
inline constexpr Engine::Color IconTintMint = Hex("DCF5E3");
inline constexpr Engine::Color IconTintPurple = Hex("F1EAFE");
inline constexpr Engine::Color IconTintCyan = Hex("DFF3FA");
// Derived, so it follows a change to `FightZoneBg`. The next three follow their bases in the same
// way.
inline constexpr Engine::Color ToastBg = WithAlpha(FightZoneBg, 0.96f);
inline constexpr Engine::Color ToastBorder = WithAlpha(Card, 0.16f);
inline constexpr Engine::Color TitleBannerBg = WithAlpha(IconFill, 0.7f);
inline constexpr Engine::Color Shine = WithAlpha(Card, 0.55f);

// In the order of `Core::Rarity`, from Common to Mythic. A new rarity needs a colour at its place
// here, as well as a word in each rarity list of `CardView`. The third and the last repeat the
// digits of `Purple` and `Mythic`.
inline constexpr std::array RarityColors{Hex("94A3B8"), Hex("3B82F6"), Hex("8B5CF6"), Hex("FCB001"), Hex("CD0104")};
// The array takes its length from the list, at present 12, so a colour can be added without
// changing a count.
inline constexpr std::array AvatarPresets{Hex("35C759"), Hex("4A90D9"), Hex("9B59D0"), Hex("E8A33D"),
                                          Hex("E5484D"), Hex("5BC8AF"), Hex("C05BC8"), Hex("8A9B50"),
                                          Hex("D4763C"), Hex("3CA9D4"), Hex("A0A6AE"), Hex("6F5BD9")};

// Throws `std::out_of_range` for a value beyond the five colours, whereas the words in `CardView`
// fall back to the first.
constexpr Engine::Color RarityColor(Rarity rarity) {
    return RarityColors.at(static_cast<std::size_t>(rarity));
}

// Lengths are in canvas units, 1080 across the screen: 2.77 of them make one unit of an ordinary panel.

inline constexpr float FontDisplay = 58.0f;
// By the ratio above, 44 canvas units are about 16 units of an ordinary panel.
inline constexpr float FontTitle = 44.0f;
inline constexpr float FontRow = 37.0f;
inline constexpr float FontCaption = 32.0f;
inline constexpr float FontLabel = 28.0f;
inline constexpr float LabelLetterSpacing = 3.3f;

inline constexpr float RadiusScreen = 55.0f;
inline constexpr float RadiusCard = 39.0f;
inline constexpr float RadiusButton = 28.0f;
inline constexpr float RadiusChip = 17.0f;

// Steps of 11, about 4 panel units: 1, 2, 3, 4 and 6 times that.
inline constexpr float SpacingXs = 11.0f;
inline constexpr float SpacingS = 22.0f;
inline constexpr float SpacingM = 33.0f;
inline constexpr float SpacingL = 44.0f;
inline constexpr float SpacingXl = 66.0f;
// The same length as `SpacingS`, but set separately.
inline constexpr float Grid = 22.0f;

inline constexpr float ShadowCardAlpha = 0.08f;
inline constexpr float ShadowCardOffsetY = 2.0f;
inline constexpr float ShadowCardBlur = 16.0f;
// The modal shadow is stronger, lower and wider than that of a card: 0.18 against 0.08, 8 against
// 2 and 34 against 16.
inline constexpr float ShadowModalAlpha = 0.18f;
inline constexpr float ShadowModalOffsetY = 8.0f;
inline constexpr float ShadowModalBlur = 34.0f;

inline constexpr float PriceButtonHeight = 96.0f;
inline constexpr float BoardCellSize = 72.0f;
// Wider than the ordinary cell by 22, one `Grid`.
inline constexpr float BoardCellWideWidth = 94.0f;
inline constexpr float BoardCellSpacing = 6.0f;
inline constexpr float MarketRowHeight = 160.0f;
inline constexpr float RoleBadgeWidth = 60.0f;
inline constexpr float RoleBadgeHeight = 28.0f;
inline constexpr float CardFrameWidth = 6.0f;
inline constexpr float TabBadgeSize = 12.0f;
inline constexpr float BottomTabBarHeight = 199.0f;

inline constexpr float ToastBottomGapPixels = 2.0f;
inline constexpr float ToastRiseDistance = 96.0f;
inline constexpr float ToastLifeSeconds = 1.6f;
// The times are in order: 0.3 for fading in, 0.8 for the start of fading out, 1.6 for the whole
// life. That leaves half a second in between and 0.8 s for the end.
inline constexpr float ToastFadeInSeconds = 0.3f;
inline constexpr float ToastFadeStartSeconds = 0.8f;

} // namespace Kestrava::Core::DesignTokens
