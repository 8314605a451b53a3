/*
 * Builds and runs a shop cell that pays cash or gems for an ad, up to a daily cap. Build must come
 * first, because it creates the button and finds the amount label that the refresh methods write
 * to. A tap goes through Claim to the shop, and Celebrate runs only when the shop reports success.
 */
#include "ui/screens/shop/ad_reward_cell.h"

#include "core/game_clock.h"
#include "core/loc.h"
#include "shell/game_root.h"
#include "ui/kit/audio/ui_sounds.h"
#include "ui/kit/design_system_kit.h"
#include "ui/kit/texts/ui_texts.h"
#include "ui/overlays/resource_gain/resource_gain_animation.h"
#include "ui/screens/shop/shop_cards.h"

namespace Kestrava::UI::Shop {

namespace Kit = DesignSystem::DesignSystemKit;
namespace ShopAdRewards = Core::GameConfig::ShopAdRewards;
namespace UiSounds = MetaUI::UiSounds;
using MetaUI::UiSfx;

AdRewardCell::AdRewardCell(Core::GameRoot& root, Core::Placement placement,
                           Engine::Handle<ResourceGainAnimation> resourceGainAnimation)
    : _root(root), _placement(placement), _resourceGainAnimation(std::move(resourceGainAnimation)) {}

Element AdRewardCell::Build() {
    _button = Div("btn btn--gold gp ad", {Div("shop-ad-reward__icon icon-img icon-ad"), Label(""), Kit::Dot()});
    Kit::MakePressable(_button).SetName(PaysCash() ? "shop-ad-cash" : "shop-ad-gems").OnClick([this] { Claim(); });
    Refresh();
    const Element cell = ShopCards::BuildGridCell(PaysCash() ? "icon-money" : "icon-gem", AmountText(), _button);
    _amount = cell.Get(".gn");
    return cell;
}

void AdRewardCell::RefreshAmount() const {
    _amount.SetText(AmountText());
}

// The cash reward is a preview that the shop is asked for each time, while the gem reward is a
// constant.
std::string AdRewardCell::AmountText() const {
    if (PaysCash())
        return MetaUI::UiTexts::CashGain(_root.Shop().PreviewAdCashReward());
    return Settings::Loc::F("gems_amount", ShopAdRewards::Gems);
}

void AdRewardCell::Refresh() const {
    // With a cap of 5 and 3 left, the button reads 3/5. With none left it shows the countdown to
    // the reset, loses the ad icon and gets the off class.
    const int left = _root.Shop().AdRewardRemaining(_placement);
    Kit::SetButtonText(_button, left > 0 ? CompositeFormat("{0}/{1}", left, ShopAdRewards::DailyCap)
                                         : Core::TimeUtil::FormatCountdown(_root.Shop().AdRewardResetSeconds()));
    _button.SetClass("off", left <= 0);
    _button.Find(".shop-ad-reward__icon").SetDisplayed(left > 0);
    _button.Find(".dot").SetDisplayed(_root.ShopBadges().Highlighted(_placement));
}

void AdRewardCell::Claim() {
    // Checked again on the tap, because Refresh only marks the button with a class and the count
    // may have changed since.
    if (_root.Shop().AdRewardRemaining(_placement) <= 0)
        return;
    UiSounds::Play(UiSfx::Tap);
    _root.Shop().RequestAdReward(_placement, _lifetime.Guard([this](bool succeeded) {
        if (succeeded)
            Celebrate();
    }));
}

void AdRewardCell::Celebrate() const {
    _root.ShopBadges().Refresh();
    // Only the animation is optional; the badges and the sound follow every success.
    if (_resourceGainAnimation)
        _resourceGainAnimation->Play(PaysCash() ? ResourceGainType::Cash : ResourceGainType::Gems);
    UiSounds::Play(UiSfx::Buy);
}

} // namespace Kestrava::UI::Shop
