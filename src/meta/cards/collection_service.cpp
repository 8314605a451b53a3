/*
 * Keeps the player's trainer cards and their stars, with one equipped slot for each role, and
 * works out the bonuses they give. `_owned` holds the cards and `_equipped` holds positions in it,
 * so cards may be appended, but removing or reordering them would make slots point at the wrong
 * card. Adding a card raises its stars, or pays cash once it is maxed, and leaves the slots alone;
 * equipping is a separate step. Events are raised after the state has changed, so listeners read
 * the new values.
 */
#include "meta/cards/collection_service.h"

#include "core/economy_formulas.h"
#include <algorithm>

namespace Kestrava::Corner {

namespace {

using Core::CardRole;
using Core::SkillType;
using Core::GameConfig::MaxStars;
using Scouting::CardDef;

// The role's numeric value is its slot, so the order of `CardRole` also fixes the order of the
// saved slots.
std::size_t SlotOf(CardRole role) {
    return static_cast<std::size_t>(role);
}

} // namespace

// Gives 0 both for a card not owned and for a first copy; `IsOwned` tells them apart.
int CollectionService::GetStars(std::string_view personId) const {
    const OwnedCard* card = Find(personId);
    return card ? card->stars : 0;
}

bool CollectionService::IsMaxed(std::string_view personId) const {
    return GetStars(personId) >= MaxStars;
}

int CollectionService::OwnedRarityMask() const {
    int mask = 0;
    for (const OwnedCard& card : _owned) {
        if (card.definition) {
            // One bit for each rarity: owning `Common` (0) and `Epic` (2) cards gives 1 | 4 = 5.
            // Cards without a definition have no rarity and are passed over.
            mask |= 1 << static_cast<int>(card.definition->rarity);
        }
    }
    return mask;
}

std::string CollectionService::GetEquipped(CardRole role) const {
    const auto& slot = _equipped.at(SlotOf(role));
    return slot ? _owned[*slot].personId : std::string();
}

void CollectionService::AddCard(std::string personId) {
    // A copy of a maxed card becomes cash and raises no collection event.
    if (IsMaxed(personId)) {
        ConvertOverflow();
        return;
    }
    const CardDef* card = _cards.Get(personId);
    const bool isCoach = card && card->role != CardRole::Manager;
    // Read before `SetStars`, or the gain worked out below would always be 0.
    const double bestBefore = isCoach ? BestOwnedBonus(card->role) : 0;
    // The first copy has 0 stars and each further one adds a star, so a third copy makes 2.
    const int stars = IsOwned(personId) ? GetStars(personId) + 1 : 0;

    SetStars(personId, stars);
    if (stars > 0) {
        OnStarsChanged.Raise();
    }
    OnCollectionChanged.Raise();
    // Compares the best owned card of the role, not the equipped one, so a new card weaker than
    // the best raises nothing.
    if (const double gain = isCoach ? BestOwnedBonus(card->role) - bestBefore : 0; gain > 0) {
        OnCombatTrainerImproved.Raise(card->role, gain);
    }
    // Met by the copy that reaches the limit; later copies return at the top.
    if (stars == MaxStars) {
        OnCardMaxed.Raise(personId);
    }
}

bool CollectionService::Equip(std::string_view personId) {
    const OwnedCard* card = Find(personId);
    // An owned card whose id the catalog doesn't know has no role, so there is no slot to put it
    // in.
    if (!card || !card->definition) {
        return false;
    }
    PutInSlot(card->definition->role, card);
    OnCardEquipped.Raise();
    return true;
}

bool CollectionService::CanEquipBest() const {
    return std::ranges::any_of(_owned, [this](const OwnedCard& card) {
        // Strictly greater, so a card that only ties with the equipped one doesn't call for a
        // change.
        return card.definition && card.Bonus() > SlotBonus(card.definition->role);
    });
}

void CollectionService::EquipBest() {
    if (!CanEquipBest()) {
        return;
    }
    for (std::size_t slot = 0; slot < _equipped.size(); ++slot) {
        const auto role = static_cast<CardRole>(slot);
        // Slots that already hold a card as good as the best keep it. One event after the loop
        // covers all the changes.
        if (BestOwnedBonus(role) > SlotBonus(role)) {
            PutInSlot(role, BestOwned(role));
        }
    }
    OnCardEquipped.Raise();
}

// The rarity sets the base and stars scale it. With a star factor of 0.5 and a rarity bonus of
// 0.2, say, 2 stars give (1 + 0.5 * 2) * 0.2 = 0.4, and 0 stars give the plain 0.2.
double CollectionService::BonusFor(const CardDef& definition, int stars) {
    return (1 + Core::GameConfig::StarBonusFactor * stars) *
           Core::GameConfig::RarityBonus[static_cast<std::size_t>(definition.rarity)];
}

// The four roles before `Manager` line up by value with the skills, from `StrikingCoach` and
// `Striking` at 0 to `Nutritionist` and `Conditioning` at 3. Reordering either enum breaks this
// cast.
std::optional<SkillType> CollectionService::TryGetSkill(CardRole role) {
    return SlotOf(role) < SlotOf(CardRole::Manager) ? std::optional(static_cast<SkillType>(role)) : std::nullopt;
}

double CollectionService::CardBonus(std::string_view personId) const {
    const OwnedCard* card = Find(personId);
    return card ? card->Bonus() : 0;
}

double CollectionService::SlotBonus(CardRole role) const {
    const auto& slot = _equipped.at(SlotOf(role));
    return slot ? _owned[*slot].Bonus() : 0;
}

double CollectionService::BestOwnedBonus(CardRole role) const {
    const OwnedCard* best = BestOwned(role);
    return best ? best->Bonus() : 0;
}

double CollectionService::RoleBonus(SkillType skill) const {
    // The limit keeps a skill value past the last one from reaching the manager's slot.
    return SlotBonus(static_cast<CardRole>(std::min(static_cast<std::size_t>(skill), SlotOf(CardRole::Nutritionist))));
}

Core::SkillValues CollectionService::RoleBonuses() const {
    return {RoleBonus(SkillType::Striking), RoleBonus(SkillType::Wrestling), RoleBonus(SkillType::Block),
            RoleBonus(SkillType::Conditioning)};
}

// The ratio of power with the equipped cards to power without them: 130 against 100 gives 1.3.
// When the base is 0 it answers 1, which avoids a division by zero.
double CollectionService::CardMultiplier() const {
    const auto levels = SkillLevelsProvider();
    const double basePower = Core::EconomyFormulas::Power(levels, {});
    return basePower > 0 ? Core::EconomyFormulas::Power(levels, RoleBonuses()) / basePower : 1;
}

// The bonus the card would have after one more copy: 0 stars if not yet owned, otherwise one star
// more, up to `MaxStars`. It changes nothing.
double CollectionService::AcquisitionCardBonus(const CardDef* definition) const {
    if (!definition) {
        return 0;
    }
    const OwnedCard* owned = Find(definition->id);
    return BonusFor(*definition, owned ? std::min(MaxStars, owned->stars + 1) : 0);
}

// Measures the gain over the best owned card of the role, equipped or not. Managers give 0 here,
// as they train no skill.
double CollectionService::AcquisitionBonusDelta(const CardDef* definition) const {
    return definition && definition->role != CardRole::Manager ? GainOver(*definition, BestOwnedBonus(definition->role))
                                                               : 0;
}

// Measures against the equipped card instead; an empty slot counts as 0, so the whole bonus is
// then a gain. Managers are included.
double CollectionService::AcquisitionEquipBonusDelta(const CardDef* definition) const {
    return definition ? GainOver(*definition, SlotBonus(definition->role)) : 0;
}

// Measures against the card's own present bonus, so it gives 0 for a card not yet owned.
double CollectionService::AcquisitionCardBonusDelta(const CardDef* definition) const {
    return definition && IsOwned(definition->id) ? GainOver(*definition, CardBonus(definition->id)) : 0;
}

void CollectionService::WriteTo(Core::SaveData& save) const {
    auto& block = save.collection;
    block.cards.clear();
    for (const OwnedCard& card : _owned) {
        block.cards.push_back({.personId = card.personId, .owned = true, .stars = card.stars});
    }
    // Slots are saved as card ids in role order, with an empty string for an empty slot, because
    // positions in `_owned` mean nothing outside this object.
    block.equipped.clear();
    for (std::size_t slot = 0; slot < _equipped.size(); ++slot) {
        block.equipped.push_back(GetEquipped(static_cast<CardRole>(slot)));
    }
}

// Cards must be restored before slots, since each saved id is looked up in `_owned`.
void CollectionService::ReadFrom(const Core::SaveData& save) {
    const auto& block = save.collection;
    _owned.clear();
    for (const auto& entry : block.cards) {
        if (entry.owned) {
            // Saved stars are forced into 0 to `MaxStars`. If an id appears twice, the later entry
            // sets the stars.
            SetStars(entry.personId, std::clamp(entry.stars, 0, MaxStars));
        }
    }
    // Goes through every slot, even those the save lacks, so that no position from the old list
    // survives. A missing, empty or unowned id leaves its slot empty.
    for (std::size_t slot = 0; slot < _equipped.size(); ++slot) {
        const bool named = slot < block.equipped.size() && !block.equipped[slot].empty();
        PutInSlot(static_cast<CardRole>(slot), named ? Find(block.equipped[slot]) : nullptr);
    }
    // Raised only when cards and slots are both rebuilt, so a listener never sees new cards with
    // old slots.
    OnCollectionChanged.Raise();
    OnCardEquipped.Raise();
}

// The pointer leads into `_owned` and lasts only until that list grows or is cleared.
const CollectionService::OwnedCard* CollectionService::Find(std::string_view personId) const {
    const auto found = std::ranges::find(_owned, personId, &OwnedCard::personId);
    return found == _owned.end() ? nullptr : &*found;
}

const CollectionService::OwnedCard* CollectionService::BestOwned(CardRole role) const {
    const OwnedCard* best = nullptr;
    for (const OwnedCard& card : _owned) {
        // Strictly greater, so of two equal cards the one acquired first stays the best.
        if (card.definition && card.definition->role == role && (!best || card.Bonus() > best->Bonus())) {
            best = &card;
        }
    }
    return best;
}

double CollectionService::GainOver(const CardDef& definition, double bonus) const {
    // Another copy of a maxed card turns into cash, so it can't gain anything. A weaker card gives
    // 0, not a negative gain.
    return IsMaxed(definition.id) ? 0 : std::max(0.0, AcquisitionCardBonus(&definition) - bonus);
}

void CollectionService::SetStars(const std::string& personId, int stars) {
    const auto owned = std::ranges::find(_owned, personId, &OwnedCard::personId);
    if (owned == _owned.end()) {
        // The definition is null for an id the catalog doesn't know; the card is still kept, and
        // so is written back on the next save.
        _owned.push_back({personId, _cards.Get(personId), stars});
    } else {
        owned->stars = stars;
    }
}

void CollectionService::PutInSlot(CardRole role, const OwnedCard* card) {
    // `card` must point into `_owned`: the subtraction turns it into a position, which stays valid
    // when the list moves in memory. Null empties the slot.
    _equipped[SlotOf(role)] = card ? std::optional<std::size_t>(card - _owned.data()) : std::nullopt;
}

void CollectionService::ConvertOverflow() {
    // The payout follows the income at this moment, so the same duplicate is worth more later: at
    // 200 a minute, a span of 30 minutes would pay 6000.
    const double cash = FullIncomePerMinProvider() * Core::GameConfig::OverflowDupCashMinutes;
    AddCash(cash);
}

} // namespace Kestrava::Corner
