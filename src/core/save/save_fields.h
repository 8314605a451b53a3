/*
 * Ties each stored key to its field, so that writing and reading share one list and can't drift
 * apart. Write in save_json.cpp passes a visitor that turns each field into JSON, and Reader
 * passes one that looks the key up and fills the field; both recurse when a field is itself a
 * record or a list of records. The order of the calls sets the order of the written text, while
 * reading finds keys by name. A renamed key makes older texts read as zero there, and the old
 * value is gone after the next save.
 */
#pragma once

#include "core/save_data.h"
#include <concepts>
#include <type_traits>

namespace Kestrava::Core {

// The stored keys of every record, in order, listed once for reading and writing alike.

template <class T, class Record>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Record>;

// For a const record the deduced type carries the const, which MaybeConst strips, so one overload
// serves Write with const fields and Reader with mutable ones. The match is exact, so no two
// overloads compete for a record.
void VisitFields(MaybeConst<SaveData::EconomyBlock> auto& record, auto&& visit) {
    // A total that overflowed to infinity is written as the largest double and NaN as 0, so the
    // text stays valid JSON.
    visit("cash", record.cash);
    visit("gems", record.gems);
}

void VisitFields(MaybeConst<SaveData::CareerBlock> auto& record, auto&& visit) {
    // A missing arenaIndex reads as 0, not as the 1 of a new game. For documents of layouts 1 and
    // 2 the migration raises it to 1; a document already at layout 3 passes through no step that
    // does.
    visit("arenaIndex", record.arenaIndex);
    visit("boardEntryPower", record.boardEntryPower);
    visit("boardInArena", record.boardInArena);
    visit("globalBoard", record.globalBoard);
    // The items of a vector<bool> are packed bits without an address of their own, so the visitor
    // gets the whole list. Reader builds each bool apart and then appends it.
    visit("won", record.won);
    visit("lostTo", record.lostTo);
    visit("winsOver", record.winsOver);
    // The migrations leave this list at its stored length, while they resize the three before it.
    visit("lossesTo", record.lossesTo);
    visit("titleRollLosses", record.titleRollLosses);
    visit("arenasCleared", record.arenasCleared);
}

void VisitFields(MaybeConst<SaveData::FightMachineBlock> auto& record, auto&& visit) {
    visit("cursor", record.cursor);
    visit("championPending", record.championPending);
    visit("rematchPosition", record.rematchPosition);
    visit("rematchBasePower", record.rematchBasePower);
    visit("resultHistory", record.resultHistory);
    visit("winLineCursors", record.winLineCursors);
    visit("winsSinceLine", record.winsSinceLine);
}

void VisitFields(MaybeConst<SaveData::SkillsBlock> auto& record, auto&& visit) {
    // Both lists keep whatever length they have: nothing is padded on the way in or out, and a
    // missing key gives an empty list.
    visit("skillLevels", record.skillLevels);
    visit("incomeLevels", record.incomeLevels);
}

void VisitFields(MaybeConst<SaveData::ScoutUpgradeProgress> auto& record, auto&& visit) {
    visit("active", record.active);
    visit("targetLevel", record.targetLevel);
    // Read straight as a 64-bit integer when the text holds one, since a detour through double
    // would round values above 2^53.
    visit("completionUtc", record.completionUtc);
    visit("fullDurationSec", record.fullDurationSec);
    visit("fullSkipGems", record.fullSkipGems);
}

// A slot of the wrong kind is not dropped: Reader appends a default one with an empty personId, so
// the slots after it keep their index.
void VisitFields(MaybeConst<SaveData::ShowcaseSlot> auto& record, auto&& visit) {
    visit("personId", record.personId);
    visit("priceCash", record.priceCash);
    visit("pacing", record.pacing);
    visit("discountPercent", record.discountPercent);
    visit("wasOwnedAtRoll", record.wasOwnedAtRoll);
    visit("rollShown", record.rollShown);
    visit("pacingSkillEquivalent", record.pacingSkillEquivalent);
    visit("pacingFairPrice", record.pacingFairPrice);
}

void VisitFields(MaybeConst<SaveData::ScoutingBlock> auto& record, auto&& visit) {
    visit("scoutLevel", record.scoutLevel);
    visit("unseenScoutUpgradeLevel", record.unseenScoutUpgradeLevel);
    visit("pendingScoutUpgradeToastLevel", record.pendingScoutUpgradeToastLevel);
    // A nested record without a key reads as a record of zeros, because Reader's Zero goes through
    // the same field list.
    visit("scoutUpgrade", record.scoutUpgrade);
    visit("showcase", record.showcase);
    // A float field is clamped to the range of float, so a stored 1e300 reads as the largest float
    // and not as infinity.
    visit("showcaseRemainingSec", record.showcaseRemainingSec);
    visit("freeRefreshFlag", record.freeRefreshFlag);
    visit("trainerWaveWins", record.trainerWaveWins);
    visit("trainerWaveSkillSpendUnits", record.trainerWaveSkillSpendUnits);
    visit("trainerWaveTargetWins", record.trainerWaveTargetWins);
    visit("trainerWaveTargetSpendUnits", record.trainerWaveTargetSpendUnits);
    visit("trainerWaveEndPriceMultiplier", record.trainerWaveEndPriceMultiplier);
    visit("cachedPacingTrainerMinutes", record.cachedPacingTrainerMinutes);
    visit("showcaseIncomePerMinute", record.showcaseIncomePerMinute);
    visit("showcasePriceStale", record.showcasePriceStale);
    visit("scoutUpgradeCost", record.scoutUpgradeCost);
    visit("scoutUpgradeCostLevel", record.scoutUpgradeCostLevel);
    visit("pacingReferenceIncomePerMinuteAtRoll", record.pacingReferenceIncomePerMinuteAtRoll);
    visit("pacingDiscountedPurchaseCount", record.pacingDiscountedPurchaseCount);
    visit("pacingTrainerOfferInstanceId", record.pacingTrainerOfferInstanceId);
    visit("previousPacingTrainerId", record.previousPacingTrainerId);
    visit("rareGearGemsBadgeSeen", record.rareGearGemsBadgeSeen);
    visit("epicGearGemsBadgeSeen", record.epicGearGemsBadgeSeen);
    visit("freeRareGearRollUsed", record.freeRareGearRollUsed);
}

void VisitFields(MaybeConst<SaveData::CardEntry> auto& record, auto&& visit) {
    visit("personId", record.personId);
    visit("owned", record.owned);
    visit("stars", record.stars);
}

void VisitFields(MaybeConst<SaveData::CollectionBlock> auto& record, auto&& visit) {
    visit("cards", record.cards);
    // A missing key gives an empty list, not the CornerSlots empty ids of a new game, so code that
    // indexes it has to check the size.
    visit("equipped", record.equipped);
}

void VisitFields(MaybeConst<SaveData::CountersBlock> auto& record, auto&& visit) {
    visit("ko", record.ko);
    visit("sub", record.sub);
    visit("decisions", record.decisions);
    visit("fightsTotal", record.fightsTotal);
    visit("wins", record.wins);
    visit("titleWins", record.titleWins);
    visit("adCapsUsedToday", record.adCapsUsedToday);
    visit("shopCashAdsUsedToday", record.shopCashAdsUsedToday);
    visit("shopGemsAdsUsedToday", record.shopGemsAdsUsedToday);
    visit("lastAdResetDayLocal", record.lastAdResetDayLocal);
    visit("maxDefeatedFight", record.maxDefeatedFight);
    visit("maxStartedFight", record.maxStartedFight);
    // Starts at 1 in a new game but reads as 0 from a text without the key, so a reader that
    // multiplies by it must allow for 0.
    visit("maxCardMultiplier", record.maxCardMultiplier);
}

void VisitFields(MaybeConst<SaveData::MonetizationBlock> auto& record, auto&& visit) {
    visit("permIncomeTier", record.permIncomeTier);
    visit("noAdsPlus", record.noAdsPlus);
    visit("offlineCapUpgradeLevel", record.offlineCapUpgradeLevel);
    visit("purchaseLog", record.purchaseLog);
    visit("fighterPackUnlockMask", record.fighterPackUnlockMask);
    visit("permTierPurchasedUtc", record.permTierPurchasedUtc);
    visit("starterPackSeen", record.starterPackSeen);
    visit("starterPackShownUtc", record.starterPackShownUtc);
    visit("starterPackSku", record.starterPackSku);
    visit("shopCashAdRewardUsed", record.shopCashAdRewardUsed);
    visit("shopGemsAdRewardUsed", record.shopGemsAdRewardUsed);
    visit("unacknowledgedPurchases", record.unacknowledgedPurchases);
}

void VisitFields(MaybeConst<SaveData::ServiceBlock> auto& record, auto&& visit) {
    visit("sessionCount", record.sessionCount);
    visit("registeredUtc", record.registeredUtc);
    visit("lastSeenUtc", record.lastSeenUtc);
    visit("passiveRateSnapshotPerMin", record.passiveRateSnapshotPerMin);
    visit("ftueFlags", record.ftueFlags);
    visit("reviewShownUtc", record.reviewShownUtc);
    visit("cornerTabOpened", record.cornerTabOpened);
    visit("playerName", record.playerName);
    visit("avatarIndex", record.avatarIndex);
    // A text without this key gives an empty string; the default code belongs to new games and to
    // values of the wrong kind.
    visit("countryCode", record.countryCode);
    visit("latestSeenUtc", record.latestSeenUtc);
    visit("latestSeenDayLocal", record.latestSeenDayLocal);
}

void VisitFields(MaybeConst<SaveData::AdsBlock> auto& record, auto&& visit) {
    visit("incomeX2RemainingSec", record.incomeX2RemainingSec);
    visit("offlineX2UsedThisReturn", record.offlineX2UsedThisReturn);
}

void VisitFields(MaybeConst<SaveData::RetentionBlock> auto& record, auto&& visit) {
    visit("calendarDaysClaimed", record.calendarDaysClaimed);
    visit("calendarLastDayLocal", record.calendarLastDayLocal);
    visit("dailyQuestsRolledOnce", record.dailyQuestsRolledOnce);
    visit("dailyQuestIds", record.dailyQuestIds);
    visit("dailyQuestProgress", record.dailyQuestProgress);
    visit("dailyQuestClaimed", record.dailyQuestClaimed);
    visit("dailySetBonusClaimed", record.dailySetBonusClaimed);
    visit("dailyQuestsDayLocal", record.dailyQuestsDayLocal);
    visit("achievementsClaimed", record.achievementsClaimed);
}

// The names given here begin the path in a warning: a string in place of the fourth won flag is
// reported as "career.won[3]".
void VisitFields(MaybeConst<SaveData> auto& record, auto&& visit) {
    // Without this key the version reads as 0, and SaveService sets the document aside as damaged.
    // A value of the wrong kind keeps the current version instead, so no migration step runs.
    visit("schemaVersion", record.schemaVersion);
    visit("balanceVersion", record.balanceVersion);
    visit("economy", record.economy);
    visit("career", record.career);
    visit("fightMachine", record.fightMachine);
    visit("skills", record.skills);
    visit("scouting", record.scouting);
    visit("collection", record.collection);
    visit("counters", record.counters);
    visit("monetization", record.monetization);
    visit("service", record.service);
    visit("ads", record.ads);
    visit("retention", record.retention);
}

} // namespace Kestrava::Core
