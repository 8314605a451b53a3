#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::UI::DesignSystem::DesignSystemKit {

enum class ButtonVariant { Blue, Success, Dark, Off };

// Every button here is pressable. One that is "off" still takes taps, so its handler checks again.

/// A wide call to action, with a cash price unless `price` is empty.
Element Cta(const Element& parent, std::string_view label, std::string_view price, bool success = false,
            bool dark = false, bool center = false);
void SetCtaAffordable(const Element& cta, bool affordable);

/// A store price.
Element Dprice(const Element& parent, std::string_view price);
/// A claim button. It shows its dot only while it is affordable.
Element Gbtn(const Element& parent, std::string_view label, bool affordable, bool withDot);
/// A claim button that also shows the gems it pays.
Element GbtnReward(const Element& parent, std::string_view actionLabel, int rewardGems, bool affordable, bool withDot);

/// A compact price button.
Element Pbtn(const Element& parent, std::string_view label, ButtonVariant variant);
void ApplyVariant(const Element& element, ButtonVariant variant);
void SetPbtnAffordable(const Element& pbtn, bool affordable);

/// The income boost's button, which takes no taps while the boost is on.
Element BtnX2(const Element& parent, std::string_view label, bool on, std::string_view activeCaption);
void SetBtnX2Active(const Element& btnX2, bool on);

Element BtnDark(const Element& parent, std::string_view label, bool withDot);
Element Adbtn(const Element& parent, std::string_view label, bool withDot);

} // namespace Kestrava::UI::DesignSystem::DesignSystemKit
