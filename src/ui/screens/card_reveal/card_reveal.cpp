/*
 * Fills the overlay for one card, shows it, and waits for the player to equip the card or dismiss
 * it. _card is set while a reveal is open and null otherwise, so Equip does nothing to the
 * collection outside one. Open and Close both take the stored callback out before running it,
 * which is why it runs only once.
 */
#include "ui/screens/card_reveal/card_reveal.h"

#include "base/number_text.h"
#include "base/unicode.h"
#include "ui/screens/card_reveal/reveal_entrance.h"
#include "ui/screens/common/modal_frame.h"
#include "ui/screens/scouting/vocabulary.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Kestrava::UI::Scouting {
namespace {

// A label whose text varies in length, with the bounds between which its font size is fitted.
struct FittedLabel {
    std::string_view name;
    float maxFontSize;
    float minFontSize;
};

constexpr FittedLabel FittedLabels[] = {
    {"scouting-reveal-role", 12, 8},
    {"scouting-reveal-name", 22, 10},
    {"scouting-reveal-bonus-title", 17, 9},
    {"scouting-reveal-equip-label", 16, 8},
};

/// A bonus, which is a fraction, as "+12.5%".
std::string SignedPercent(double bonus) {
    // The sign is written by hand in front of the absolute value: -0.03 gives "-3%", and 0 gives
    // "+0%".
    return (bonus < 0 ? "-" : "+") + NumberText(std::abs(bonus) * 100, "0.#") + "%";
}

void RunIfAny(const Element::Action& action) {
    if (action)
        action();
}

} // namespace

CardReveal::CardReveal(const Element& overlay, Core::GameRoot& game) : _game(game), _overlay(overlay) {
    // The handlers capture this object but sit on an overlay that it does not destroy, so they are
    // tied to _lifetime.
    MakeDismissible(overlay, overlay.Get("scouting-reveal-card"), overlay.Get("scouting-reveal-close"),
                    _lifetime.Guard([this] { Close(); }));
    Kit::MakePressable(overlay.Get("scouting-reveal-equip")).OnClick(_lifetime.Guard([this] { Equip(); }));
}

void CardReveal::Open(const std::string& personId, bool isMerge, Element::Action onClosed) {
    const CardDef* card = _game.Cards().Get(personId);
    // An unknown id leaves a reveal that is already open, and its callback, as they were.
    if (!card)
        return RunIfAny(onClosed);
    _card = card;
    ShowTrainer(*card, isMerge);
    ShowStanding(*card);
    _overlay.Show();
    // Comes after the texts are set, since the fitted size depends on them.
    FitTexts();
    _entrance.Cancel();
    _entrance = PlayRevealEntrance(_overlay);
    // The new callback is stored before the old one runs, so an old callback that calls Open or
    // Close meets the new reveal complete.
    RunIfAny(std::exchange(_onClosed, std::move(onClosed)));
}

void CardReveal::Close() {
    _overlay.Hide();
    _entrance.Cancel();
    _card = nullptr;
    // Emptied before the call, so a callback may open another reveal without losing the callback
    // that this stores.
    RunIfAny(std::exchange(_onClosed, {}));
}

void CardReveal::ShowTrainer(const CardDef& card, bool isMerge) const {
    // The header is reused, so a class left by the card before has to go first.
    _overlay.Get("scouting-reveal-header").RemoveClass("r e l m").AddClass(CardView::RarityClass(card.rarity));
    _overlay.Get("scouting-reveal-role")
        .SetText(UiTexts::RoleName(card.role) + " · " + ToUpper(CardView::RarityLabel(card.rarity)));
    Kit::SetPortrait(_overlay.Get("scouting-reveal-portrait"), card.portrait, card.rarity);
    _overlay.Get("scouting-reveal-name").SetText(card.DisplayName());
    _overlay.Get("scouting-reveal-merge").SetText(UiTexts::RevealMerge()).SetDisplayed(isMerge);

    // The clamp keeps the fill between 0 and 100. If MaxStars were 5, 2 stars would fill 40
    // percent and read "2/5".
    const int stars = std::clamp(_game.Collection().GetStars(card.id), 0, Config::MaxStars);
    Kit::SetFillPercent(_overlay.Get("scouting-reveal-progress-fill"), 100.0f * stars / Config::MaxStars);
    _overlay.Get("scouting-reveal-progress-value").SetText(CompositeFormat("{0}/{1}", stars, Config::MaxStars));
}

void CardReveal::ShowStanding(const CardDef& card) const {
    const auto& collection = _game.Collection();
    const double bonus = collection.BonusFor(card, collection.GetStars(card.id));
    const CardDef* equipped = _game.Cards().Get(collection.GetEquipped(card.role));
    // Comparing addresses is enough, as both pointers come from the same catalog. A rival is
    // another card in the role; an empty role, or this card itself, is none.
    const bool hasRival = equipped && equipped != &card;

    _overlay.Get("scouting-reveal-bonus-title").SetText(CardView::BonusLabel(card, bonus));
    _overlay.Get("scouting-reveal-bonus-diff").SetDisplayed(hasRival);
    Kit::SetCtaAffordable(_overlay.Get("scouting-reveal-equip"), equipped != &card);

    const Element equipLabel = _overlay.Get("scouting-reveal-equip-label");
    if (hasRival) {
        const double rivalBonus = collection.CardBonus(equipped->id);
        // With 0.125 against a rival's 0.1 it shows "(+2.5%)" and the class "up". A tie sets
        // neither class.
        ShowDifference(bonus - rivalBonus);
        equipLabel.SetText(UiTexts::ReplaceNamed(equipped->DisplayName(), SignedPercent(rivalBonus)));
    } else {
        equipLabel.SetText(equipped ? UiTexts::Equipped() : UiTexts::Equip());
    }
}

void CardReveal::ShowDifference(double difference) const {
    _overlay.Get("scouting-reveal-bonus-diff")
        .SetText("(" + SignedPercent(difference) + ")")
        .SetClass("up", difference > 0)
        .SetClass("down", difference < 0);
}

void CardReveal::FitTexts() const {
    for (const FittedLabel& label : FittedLabels)
        Kit::FitFontSize(_overlay.Get(label.name), label.maxFontSize, label.minFontSize);
}

void CardReveal::Equip() {
    // Listeners hear of the change before Close runs the callback. The reveal closes even if
    // nothing was equipped.
    if (_card && _game.Collection().Equip(_card->id))
        OnEquipped.Raise();
    Close();
}

} // namespace Kestrava::UI::Scouting
