/*
 * Words what an offer brings: the bonus of the card itself, and the income or power that acquiring
 * it would add. Both texts are worked out afresh from the collection and the game on each call.
 */
#include "ui/screens/scouting/offer_texts.h"

#include "base/number_text.h"
#include "ui/screens/scouting/vocabulary.h"

namespace Kestrava::UI::Scouting {
namespace {

using Kestrava::Corner::CollectionService;

constexpr double SecondsPerHour = 3600;

double OfferedBonus(const CollectionService& collection, const CardDef& card, const ShowcaseSlot& offer) {
    const double owned = collection.CardBonus(card.id);
    // Once a card is hired, the collection's bonus already includes it, and adding the delta would
    // count it twice. Before that, a duplicate shows what it would lead to: 0.10 owned and a delta
    // of 0.05 give 0.15.
    if (owned > 0 && offer.sold)
        return owned;
    if (owned > 0 && offer.wasOwnedAtRoll)
        return owned + collection.AcquisitionCardBonusDelta(&card);
    return CollectionService::BonusFor(card, 0);
}

/// The sign and the percent character go into the bold with it, on whichever side the language puts them.
std::string WithNumberInBold(std::string text, std::string_view number) {
    std::size_t start = text.find(number);
    if (start == std::string::npos)
        return text;
    // In "+15% income" the number starts at 1, the end moves past the percent sign to 4 and the
    // start back to 0, which gives "<b>+15%</b> income". The minimum covers a text that ends with
    // the number or its sign, where the search finds nothing.
    const std::size_t end = std::min(text.find_first_not_of('%', start + number.size()), text.size());
    while (start > 0 && (text[start - 1] == '+' || text[start - 1] == '%'))
        --start;
    // The closing tag goes in first, because the opening one would shift the position in `end`.
    return text.insert(end, "</b>").insert(start, "<b>");
}

std::string IncomeGainText(double perSecond) {
    if (perSecond <= 0)
        return {};
    const double perHour = Formulas::SaturatingMultiply(perSecond, SecondsPerHour);
    return Loc::F("card_gain_income_hour", Formulas::FormatPreciseNumber(perHour));
}

std::string PowerGainText(double power) {
    return power > 0 ? "+" + Formulas::FormatPowerChangeDelta(power) : "";
}

} // namespace

std::string OfferBonusText(Core::GameRoot& game, const CardDef& card, const ShowcaseSlot& offer) {
    const double bonus = OfferedBonus(game.Collection(), card, offer);
    const std::string text = CardView::BonusLabel(card, bonus);
    // A bonus of 0.15 is searched for as "15". If the label writes the number differently, the
    // text comes back without bold.
    return offer.wasOwnedAtRoll ? WithNumberInBold(text, NumberText(bonus * 100, "0.#")) : text;
}

std::string OfferGainText(Core::GameRoot& game, const CardDef& card) {
    const double delta = game.Collection().AcquisitionEquipBonusDelta(&card);
    if (delta <= 0)
        return {};
    // A role with a skill gains power: a base of 200 and a delta of 0.1 give 20. Other roles gain
    // income, turned from seconds to hours, so 0.5 reads as 1800.
    if (const auto skill = CollectionService::TryGetSkill(card.role))
        return PowerGainText(Formulas::SaturatingMultiply(game.State().GetSkillBasePower(*skill), delta));
    return IncomeGainText(game.Economy().ManagerPassiveRateDeltaPerSec(delta));
}

} // namespace Kestrava::UI::Scouting
