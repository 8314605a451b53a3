/*
 * Composes the cards from labels, icons, portraits and pressable buttons, and attaches each one to
 * its parent once its main parts are in place. The upgrade card answers handles to its parts, so a
 * caller can update texts and state in place; the other two answer just their root. Rarity reaches
 * a card twice, as a style class on the frame and as the background of the portrait.
 */
#include "ui/kit/components/cards.h"

#include "ui/kit/components/indicators.h"
#include "ui/kit/components/portraits.h"
#include "ui/kit/controls/pressable.h"
#include "ui/kit/texts/card_view.h"

namespace Kestrava::UI::DesignSystem::DesignSystemKit {
namespace {

Element StarsBar(int stars) {
    constexpr int MaxStars = 5;
    // Stars above the maximum are shown as the maximum: 7 gives a full bar and "5/5", while 3
    // gives 60 percent and "3/5". There is no lower bound here, so the caller must keep negative
    // counts out.
    const int shown = std::min(stars, MaxStars);
    return Div("fbar", {SetFillPercent(Div("fbar__fill"), 100.0f * static_cast<float>(shown) / MaxStars),
                        Label(std::to_string(shown) + "/" + std::to_string(MaxStars), "fbar__value")});
}

} // namespace

UpgradeCardHandle UpgradeCard(const Element& parent, std::string_view icon, std::string_view skillName,
                              std::string_view levelLabel, std::string_view deltaTo, std::string_view price,
                              std::function<bool()> repeatAction) {
    // The parts are stored in the handle first and then placed in the tree, so the handle refers
    // to the very elements on screen.
    UpgradeCardHandle card;
    card.nameLabel = Label(skillName, "un__name");
    card.levelLabel = Label(levelLabel, "lv");
    card.gainLabel = Label(deltaTo, "upgrade-gain__label");
    card.gainIcon = BuildIcon("icon-power").AddClass("upgrade-gain__icon");
    card.ctaTextLabel = Label("Прокачать", "cta__label");
    card.priceLabel = Label(price, "pr");
    card.cta = MakePressable(Div("cta", {card.ctaTextLabel, card.priceLabel}), std::move(repeatAction));

    const Element meta = Div("upgrade-meta", {card.levelLabel, Div("upgrade-gain", {card.gainLabel, card.gainIcon})});
    const Element header = Div("uh", {BuildIcon(icon).AddClass("ico"), Div("un", {card.nameLabel, meta})});
    card.root = Attach(parent, Div("up shadow-card", {header, card.cta}));
    return card;
}

Element FighterCard(const Element& parent, std::optional<Core::Rarity> rarity, std::string_view roleIcon,
                    std::string_view roleLabel, std::string_view powerLabel, std::string_view portraitIcon,
                    std::string_view fighterName, int stars) {
    const Element card = Div("fc").AddClass(rarity ? MetaUI::CardView::RarityClass(*rarity) : "empty");
    card.Add(Div("fh", {Label(roleLabel), Label(powerLabel)}));
    // The portrait's host is a label on purpose: when no picture is found, SetPortrait writes the
    // name into it as text.
    SetCoveredPortrait(card.Add(Label("", "fp")), portraitIcon, rarity);
    const Element nameRow = card.Add(Div("fn", {Label(fighterName, "fn__text")}));
    if (!roleIcon.empty())
        nameRow.Add(Div("fri icon-img").AddClass(roleIcon));
    // Zero is a real count and shows an empty bar with "0/5"; only a negative one leaves the bar
    // out.
    if (stars >= 0)
        card.Add(StarsBar(stars));
    return Attach(parent, card.AddClass("shadow-card"));
}

Element CollectionCard(const Element& parent, std::optional<Core::Rarity> rarity, std::string_view portraitIcon,
                       std::string_view starsLabel, bool owned) {
    const Element card = Div("cc").SetClass("no", !owned);
    // A card that is not owned gets neither the rarity class nor the shadow, but its portrait
    // below still receives the rarity.
    if (owned && rarity)
        card.AddClass(MetaUI::CardView::RarityClass(*rarity)).AddClass("shadow-card");
    SetPortrait(card.Add(Label("", "cp")), portraitIcon, rarity);
    card.Add(Label(starsLabel, "cs"));
    return Attach(parent, card);
}

} // namespace Kestrava::UI::DesignSystem::DesignSystemKit
