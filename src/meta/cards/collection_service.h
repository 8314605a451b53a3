#pragma once

#include "base/event.h"
#include "core/game_config.h"
#include "core/game_state.h"
#include "core/save_data.h"
#include "meta/cards/cards_database.h"
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrava::Corner {

/// The player's cards, their stars, and the corner's slot for each role. Bonuses are fractions: 0.12 is +12 %.
class CollectionService {
public:
    explicit CollectionService(const Scouting::CardsDatabase& cards) : _cards(cards) {}

    Event<> OnCardEquipped;
    Event<> OnStarsChanged;
    Event<> OnCollectionChanged;
    Event<const std::string&> OnCardMaxed;
    Event<Core::CardRole, double> OnCombatTrainerImproved; ///< A coach raised his role's best bonus by this much.

    std::function<double()> FullIncomePerMinProvider = [] { return 0.0; };
    std::function<Core::SkillLevels()> SkillLevelsProvider = [] { return Core::GameConfig::SkillStartLevels; };
    std::function<void(double)> AddCash = [](double) {};

    const Scouting::CardsDatabase& Cards() const { return _cards; }
    bool IsOwned(std::string_view personId) const { return Find(personId) != nullptr; }
    int GetStars(std::string_view personId) const;
    bool IsMaxed(std::string_view personId) const;
    int OwnedCount() const { return static_cast<int>(_owned.size()); }
    /// Bit r is set when a card of rarity r is owned.
    int OwnedRarityMask() const;
    /// Empty for a free slot.
    std::string GetEquipped(Core::CardRole role) const;

    /// The first copy gives the card, the next five a star each, and later ones cash.
    void AddCard(std::string personId);
    bool Equip(std::string_view personId);
    bool CanEquipBest() const;
    void EquipBest();

    static double BonusFor(const Scouting::CardDef& definition, int stars);
    /// The skill that a coach trains; nothing for the manager.
    static std::optional<Core::SkillType> TryGetSkill(Core::CardRole role);
    double CardBonus(std::string_view personId) const;
    double SlotBonus(Core::CardRole role) const;
    double BestOwnedBonus(Core::CardRole role) const;
    double RoleBonus(Core::SkillType skill) const;
    /// `RoleBonus` of each skill, in skill order.
    Core::SkillValues RoleBonuses() const;
    double ManagerBonus() const { return SlotBonus(Core::CardRole::Manager); }
    /// Power with the equipped coaches over power without them.
    double CardMultiplier() const;

    /// The card's bonus after one more copy. Like the other previews it answers 0 for null.
    double AcquisitionCardBonus(const Scouting::CardDef* definition) const;
    /// What one more copy would add to the best owned coach of its role.
    double AcquisitionBonusDelta(const Scouting::CardDef* definition) const;
    /// What it would add to the equipped card of its role.
    double AcquisitionEquipBonusDelta(const Scouting::CardDef* definition) const;
    /// What it would add to the owned card itself.
    double AcquisitionCardBonusDelta(const Scouting::CardDef* definition) const;

    void WriteTo(Core::SaveData& save) const;
    void ReadFrom(const Core::SaveData& save);

private:
    struct OwnedCard {
        std::string personId;
        const Scouting::CardDef* definition; ///< Null for an id that the catalog does not know.
        int stars;

        double Bonus() const { return definition ? BonusFor(*definition, stars) : 0; }
    };

    const OwnedCard* Find(std::string_view personId) const;
    const OwnedCard* BestOwned(Core::CardRole role) const;
    double GainOver(const Scouting::CardDef& definition, double bonus) const;
    void SetStars(const std::string& personId, int stars);
    void PutInSlot(Core::CardRole role, const OwnedCard* card);
    void ConvertOverflow();

    const Scouting::CardsDatabase& _cards;
    std::vector<OwnedCard> _owned; ///< In order of acquisition, which breaks ties.
    std::array<std::optional<std::size_t>, Core::GameConfig::CornerSlots>
        _equipped; ///< Indexes into `_owned`, by role.
};

} // namespace Kestrava::Corner
