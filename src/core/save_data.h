#pragma once

#include "core/config/trainers.h"
#include <cstdint>
#include <string>
#include <vector>

namespace Kestrava::Core {

/// Everything that outlives a run. Plain data: a loaded document may hold anything, and each owner clamps what it
/// reads. The values here are those of a new game; a key missing from a stored text reads as zero instead.
/// A new field must also be listed in save/save_fields.h. Times are Unix seconds, days those of `IGameClock`.
struct SaveData {
    static constexpr int CurrentSchemaVersion = 3;

    struct EconomyBlock {
        double cash = 0;
        int gems = 0;
    };

    struct CareerBlock {
        int arenaIndex = 1;
        double boardEntryPower = 0;
        int boardInArena = 1;
        int globalBoard = 0;
        std::vector<bool> won; ///< The lists are by ladder position, from 1.
        std::vector<bool> lostTo;
        std::vector<int> winsOver;
        std::vector<int> lossesTo; ///< One more than the others: the champion.
        int titleRollLosses = 0;
        std::vector<int> arenasCleared;
    };

    struct FightMachineBlock {
        int cursor = 0;
        bool championPending = false;
        int rematchPosition = 0; ///< 0 for none.
        double rematchBasePower = 0;
        std::vector<int> resultHistory;
        std::vector<int> winLineCursors;
        int winsSinceLine = 0;
    };

    struct SkillsBlock {
        std::vector<int> skillLevels;
        std::vector<int> incomeLevels;
    };

    struct ScoutUpgradeProgress {
        bool active = false;
        int targetLevel = 0;
        std::int64_t completionUtc = 0;
        std::int64_t fullDurationSec = 0;
        int fullSkipGems = 0;
    };

    struct ShowcaseSlot {
        std::string personId; ///< Empty when sold.
        double priceCash = 0;
        bool pacing = false;
        double discountPercent = 0;
        bool wasOwnedAtRoll = false;
        bool rollShown = false;
        double pacingSkillEquivalent = 0;
        double pacingFairPrice = 0;
    };

    struct ScoutingBlock {
        int scoutLevel = 1;
        int unseenScoutUpgradeLevel = 0;
        int pendingScoutUpgradeToastLevel = 0;
        ScoutUpgradeProgress scoutUpgrade;
        std::vector<ShowcaseSlot> showcase;
        float showcaseRemainingSec = 0;
        bool freeRefreshFlag = false;
        int trainerWaveWins = 0;
        double trainerWaveSkillSpendUnits = 0;
        int trainerWaveTargetWins = 0;
        double trainerWaveTargetSpendUnits = 0;
        double trainerWaveEndPriceMultiplier = 0;
        double cachedPacingTrainerMinutes = 0;
        double showcaseIncomePerMinute = 0;
        bool showcasePriceStale = false;
        double scoutUpgradeCost = 0;
        int scoutUpgradeCostLevel = 0;
        double pacingReferenceIncomePerMinuteAtRoll = 0; ///< Older saves have this for `showcaseIncomePerMinute`.
        int pacingDiscountedPurchaseCount = 0;
        std::string pacingTrainerOfferInstanceId;
        std::string previousPacingTrainerId;
        bool rareGearGemsBadgeSeen = false;
        bool epicGearGemsBadgeSeen = false;
        bool freeRareGearRollUsed = false;
    };

    struct CardEntry {
        std::string personId;
        bool owned = false;
        int stars = 0;
    };

    struct CollectionBlock {
        std::vector<CardEntry> cards;
        /// By `CardRole`; an empty id is a free slot.
        std::vector<std::string> equipped = std::vector<std::string>(GameConfig::CornerSlots);
    };

    struct CountersBlock {
        int ko = 0;
        int sub = 0;
        int decisions = 0;
        int fightsTotal = 0;
        int wins = 0;
        int titleWins = 0;
        int adCapsUsedToday = 0;
        int shopCashAdsUsedToday = 0;
        int shopGemsAdsUsedToday = 0;
        int lastAdResetDayLocal = 0;
        int maxDefeatedFight = 0;
        int maxStartedFight = 0; ///< Older saves have this for `fighterPackUnlockMask`.
        double maxCardMultiplier = 1;
    };

    struct MonetizationBlock {
        int permIncomeTier = 0;
        bool noAdsPlus = false;
        int offlineCapUpgradeLevel = 0;
        std::vector<std::string> purchaseLog;
        int fighterPackUnlockMask = 0; ///< One bit for each row of `GameConfig::FighterPacks::All`.
        std::int64_t permTierPurchasedUtc = 0;
        bool starterPackSeen = false;
        std::int64_t starterPackShownUtc = 0;
        std::string starterPackSku;
        bool shopCashAdRewardUsed = false;
        bool shopGemsAdRewardUsed = false;
        /// SKUs bought and granted whose acknowledgement the store may not have taken yet, oldest first. Until it
        /// has, the store delivers them again at each start, and this tells them from purchases still to grant.
        std::vector<std::string> unacknowledgedPurchases;
    };

    struct ServiceBlock {
        int sessionCount = 0;
        std::int64_t registeredUtc = 0;
        std::int64_t lastSeenUtc = 0;
        double passiveRateSnapshotPerMin = 0;
        int ftueFlags = 0; ///< Reserved; written back unchanged.
        std::int64_t reviewShownUtc = 0;
        bool cornerTabOpened = false;
        std::string playerName;
        int avatarIndex = 0;
        std::string countryCode = "RU";
        /// The latest time and local day the game's rules have seen: a clock that went back waits until it passes them.
        std::int64_t latestSeenUtc = 0;
        int latestSeenDayLocal = 0;
    };

    struct AdsBlock {
        float incomeX2RemainingSec = 0;
        bool offlineX2UsedThisReturn = false;
    };

    struct RetentionBlock {
        int calendarDaysClaimed = 0;
        int calendarLastDayLocal = 0;
        bool dailyQuestsRolledOnce = false;
        std::vector<std::string> dailyQuestIds;
        std::vector<int> dailyQuestProgress;
        std::vector<bool> dailyQuestClaimed;
        bool dailySetBonusClaimed = false;
        int dailyQuestsDayLocal = 0;
        std::vector<std::string> achievementsClaimed;
    };

    int schemaVersion = CurrentSchemaVersion; ///< The layout of the document.
    int balanceVersion = 0;                   ///< The tables under which its levels were bought.
    EconomyBlock economy;
    CareerBlock career;
    FightMachineBlock fightMachine;
    SkillsBlock skills;
    ScoutingBlock scouting;
    CollectionBlock collection;
    CountersBlock counters;
    MonetizationBlock monetization;
    ServiceBlock service;
    AdsBlock ads;
    RetentionBlock retention;
};

} // namespace Kestrava::Core
