/*
 * Builds a card once and then updates it in three separate steps: texts, figures and
 * affordability. Refreshing the texts refreshes the figures too, but neither touches
 * affordability, which the caller must ask for. The handlers capture the shared upgrade or a
 * label, never the view itself, so a vector may move the view while it grows.
 */
#include "ui/home/upgrades/upgrade_card_view.h"

#include "core/economy/display.h"
#include "core/loc.h"
#include "ui/kit/audio/ui_sounds.h"
#include "ui/kit/design_system_kit.h"

namespace Kestrava::UI::Home {
namespace {

namespace Kit = DesignSystem::DesignSystemKit;
namespace Loc = Settings::Loc;

/// A gain of more characters needs a smaller type to fit beside a level of four digits.
constexpr std::size_t RoomyGainLength = 6;

void FitName(const Element& name) {
    constexpr float MaxFontSize = 14;
    constexpr float MinFontSize = 10;
    Kit::FitFontSize(name, MaxFontSize, MinFontSize);
}

} // namespace

UpgradeCardView::UpgradeCardView(const Element& grid, std::shared_ptr<Upgrade> upgrade) : _upgrade(upgrade) {
    const UpgradeLook& look = upgrade->Look();
    // The empty texts are filled by the first RefreshTexts, so the card isn't ready to be seen
    // until that has run.
    _card = Kit::UpgradeCard(grid, look.icon, "", "", "", "", [upgrade] { return upgrade->TryBuy(); });
    _card.root.SetName(look.nameKey).Get(".ico").SetBackgroundColor(look.iconTint);
    // The power icon is taken off first, or an income card would carry two icon classes. For a
    // skill the same class is put back.
    _card.gainIcon.RemoveClass("icon-power").AddClass(upgrade->GainIcon());
    _card.cta.SetName("buy-" + std::string(look.nameKey)).OnClick([upgrade] {
        MetaUI::UiSounds::PlayResult(upgrade->TryBuy(), MetaUI::UiSfx::Buy);
    });
    // The language can change while another tab hides the card, and a hidden name cannot be measured.
    _card.root.OnGeometryChanged([name = _card.nameLabel](const Box&) { FitName(name); });
}

void UpgradeCardView::RefreshTexts() const {
    FitName(_card.nameLabel.SetText(Loc::T(_upgrade->Look().nameKey)));
    _card.ctaTextLabel.SetText(Loc::T("upgrade_cta"));
    RefreshFigures();
}

void UpgradeCardView::RefreshFigures() const {
    _card.levelLabel.SetText(Loc::F("lvl_n", _upgrade->Level()));
    const std::string gain = "+" + _upgrade->Gain();
    // The plus sign counts towards the length. "+12345" has six characters and keeps the normal
    // type; one character more gets the long style.
    _card.gainLabel.SetText(gain).SetClass("upgrade-gain__label--long", gain.size() > RoomyGainLength);
    _card.priceLabel.SetText(Core::EconomyFormulas::FormatNumber(_upgrade->Price()));
}

void UpgradeCardView::RefreshAffordability(double cash) const {
    Kit::SetCtaAffordable(_card.cta, _upgrade->CanBuy());
    Kit::SetCashProgress(_card.cta, cash, _upgrade->Price());
}

} // namespace Kestrava::UI::Home
