#pragma once

#include "base/random.h"
#include "meta/cards/collection_service.h"
#include "meta/scouting/gear_rolls.h"
#include "meta/scouting/rarity_odds.h"
#include "meta/scouting/scout_department.h"
#include "meta/scouting/showcase.h"

namespace Kestrava::Scouting {

/// The market where trainers are hired: a showcase of five offers, gem-paid rolls and the scout's level.
/// A refusal answers false or an empty id and changes nothing. The events are those of `ScoutingEvents`.
class ScoutingService : public ScoutingEvents {
public:
    using Slot = ShowcaseSlot;

    ScoutingService(const CardsDatabase& cards, Random& rng, const Core::IGameClock& clock);

    std::function<double()> FullIncomePerMinProvider = [] { return 0.0; };
    std::function<int()> GlobalBoardProvider = [] { return 0; };
    bool FreeRefreshFlag = false; ///< The next instant refresh costs nothing.

    /// Lets the market see the player, which the pacing offer and the skipping of maxed cards need.
    void ConfigurePacing(const Core::GameState& state, Corner::CollectionService& collection);
    /// `deltaTime` is in real seconds.
    void Tick(float deltaTime);

    // The showcase.
    /// Null for an empty slot. Any command may roll the slot again, so copy what must outlast one.
    const Slot* GetSlot(int index) const { return _showcase.GetSlot(index); }
    float ShowcaseRemainingSec() const { return _showcase.RemainingSec(); }
    void OpenShowcase();
    void CloseShowcase() { _showcase.Close(); }
    bool TryBuySlot(int index, const CashSpender& trySpendCash, const CardDelivery& addCard) {
        return _showcase.TryBuy(index, trySpendCash, addCard);
    }
    bool TryInstantRefresh(const GemSpender& trySpendGems);
    /// The cheapest affordable offer that beats the equipped card of its role, or -1.
    int BestAffordableUpgradeSlot(double cash) const { return _showcase.BestAffordableUpgradeSlot(cash); }
    bool HasAffordableUpgradeSlot(double cash) const { return BestAffordableUpgradeSlot(cash) >= 0; }

    static double CommonShare(int level) { return RarityOdds::CommonShare(level); }
    static double RareShare(int level) { return RarityOdds::RareShare(level); }
    static double EpicShare(int level) { return RarityOdds::EpicShare(level); }
    static double LegendaryShare(int level) { return RarityOdds::LegendaryShare(level); }

    // Gear rolls.
    /// Answers the id of the card given. The first Rare roll is free.
    std::string TryGuaranteedRoll(Core::Rarity rarity, int gemCost, const GemSpender& trySpendGems,
                                  const CardDelivery& addCard) {
        return _gear.TryRoll(rarity, gemCost, trySpendGems, addCard);
    }
    /// The gem source tag of a roll, for example "gear_roll_epic".
    static std::string GearRollSource(Core::Rarity rarity);
    bool IsFreeRareGearRollAvailable() const { return _gear.IsFreeRareRollAvailable(); }
    bool IsRareGearAffordable(int gems) const { return _gear.IsRareAffordable(gems); }
    bool IsEpicGearAffordable(int gems) const { return _gear.IsEpicAffordable(gems); }
    /// A badge that was acknowledged shows again once the gems have dipped below its price.
    bool ShouldShowGearGemsBadge(int gems) { return _gear.ShouldShowBadge(gems); }
    bool AcknowledgeGearGemsBadge(int gems) { return _gear.AcknowledgeBadge(gems); }

    // The scout.
    int ScoutLevel() const { return _department.Level(); }
    bool IsScoutUpgradeActive() const { return _department.IsUpgrading(); }
    int ScoutUpgradeTargetLevel() const { return _department.TargetLevel(); }
    std::int64_t ScoutUpgradeRemainingSeconds() const { return _department.RemainingSeconds(); }
    float ScoutUpgradeProgress01() const { return _department.Progress01(); }
    int CurrentScoutUpgradeSkipGems() const { return _department.SkipGems(); }
    /// Fixed once for each level; 0 at the last.
    double ScoutUpgradeCost() { return _department.UpgradeCost(); }
    bool CanAffordScoutUpgrade(double cash) { return _department.CanAffordUpgrade(cash); }
    bool TryStartScoutUpgrade(const CashSpender& trySpendCash) { return _department.TryStartUpgrade(trySpendCash); }
    bool TrySkipScoutUpgrade(const GemSpender& trySpendGems) { return _department.TrySkipUpgrade(trySpendGems); }
    bool TryCompleteExpiredScoutUpgrade() { return _department.TryCompleteExpiredUpgrade(); }
    int UnseenScoutUpgradeLevel() const { return _department.UnseenLevel(); }
    int PendingScoutUpgradeToastLevel() const { return _department.PendingToastLevel(); }
    bool TryAcknowledgeScoutUpgrade() { return _department.TryAcknowledgeUpgrade(); }
    /// The level whose toast is due, once.
    std::optional<int> TryConsumeScoutUpgradeToast() { return _department.TryConsumeToast(); }

    // The trainer wave behind the pacing discount.
    void RecordFight() { _wave.RecordFight(); }
    void RecordSkillPurchase(const Core::SkillPurchase& purchase) { _wave.RecordSkillPurchase(purchase); }
    void RecordIncomePurchase(const Core::IncomePurchase& purchase);
    const TrainerWave& Wave() const { return _wave; }
    double TrainerWaveProgress() const { return _wave.Progress(); }
    double TrainerPriceMultiplier() const { return _wave.PriceMultiplier(); }

    void WriteTo(Core::SaveData& save) const;
    /// Read the collection first: offers of cards that it holds at full stars are dropped.
    void ReadFrom(const Core::SaveData& save);

private:
    void RestartWave();

    ScoutingContext _context;
    TrainerWave _wave;
    Showcase _showcase;
    GearRolls _gear;
    ScoutDepartment _department;
    Subscriptions _collectionSubscriptions;
};

} // namespace Kestrava::Scouting
