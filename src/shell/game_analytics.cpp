/*
 * Turns events raised by the game's services into analytics reports. The constructor subscribes
 * the handlers, and a handler typically combines the event's own values with figures it reads from
 * the root at that moment, then sends a named event through Track. Fight levels, ad lifecycle
 * events, onboarding steps and social purchases go to their own reporters instead. Some handlers
 * also act on the game: they activate the starter pack, record a title win, refresh shop badges,
 * request the corner badge or save after a fight.
 */
#include "shell/game_analytics.h"

#include "base/log.h"
#include "base/numeric.h"
#include "meta/analytics/ad_lifecycle_analytics.h"
#include "meta/analytics/enum_names.h"
#include "shell/game_root.h"
#include "shell/outside_services.h"

namespace Kestrava::Core {
namespace {

// Sent in place of a role or rarity when the card id is not in the cards database, so the event
// still goes out with its usual set of parameters.
constexpr std::string_view Unknown = "?";

} // namespace

// The root's services must already be built, because accessors such as State() and Machine() reach
// into the game composition that GameRoot creates in BuildServices. GameRoot constructs this
// object after its transaction saves are subscribed, and that order decides where these handlers
// stand among the listeners.
GameAnalytics::GameAnalytics(GameRoot& root, OutsideServices& outside, Shop::IStoreAdapter& store)
    : _root(root), _outside(outside), _store(store) {
    On(root.State().OnSkillPurchased, &GameAnalytics::OnSkillPurchased);
    On(root.State().OnIncomePurchased, &GameAnalytics::OnIncomePurchased);
    On(root.State().OnGemsGained, &GameAnalytics::OnGemsGained);
    On(root.State().OnGemsSpent, &GameAnalytics::OnGemsSpent);
    On(root.Machine().OnFightPrepared, &GameAnalytics::OnFightPrepared);
    On(root.Machine().OnFightFinished, &GameAnalytics::OnFightFinished);
    On(root.Machine().OnStateChanged, &GameAnalytics::CheckWallReached);
    On(root.CareerService().OnArenaFirstClear, &GameAnalytics::OnArenaFirstClear);
    On(root.Scouting().OnRollShown, &GameAnalytics::OnRollShown);
    On(root.Scouting().OnPacingOfferShown, &GameAnalytics::OnPacingOfferShown);
    On(root.Scouting().OnCardBought, &GameAnalytics::OnCardBought);
    On(root.Ads().OnGranted, &GameAnalytics::OnAdGranted);
    On(outside.ads.OnLifecycleEvent, &GameAnalytics::OnAdEvent);
    On(root.Shop().OnOfferPresented, &GameAnalytics::OnOfferPresented);
    On(root.Shop().OnPurchase, &GameAnalytics::OnPurchase);
    On(root.Shop().OnFighterPackUnlocked, &GameAnalytics::OnFighterPackUnlocked);
    On(root.Shop().OnFighterPacksMissed, &GameAnalytics::OnFighterPacksMissed);
}

// Takes the named events of this class only. Ad lifecycle events reach the same analytics object
// through AdLifecycleAnalytics, so a change made here does not touch them.
void GameAnalytics::Track(std::string_view name, const Parameters& parameters) {
    _outside.analytics.Track(name, parameters);
}

// The levels, cost and power change come with the purchase, while wave progress and the price
// multiplier are read from scouting when the event arrives.
void GameAnalytics::OnSkillPurchased(const SkillPurchase& purchase) {
    Track("skill_buy", {{"type", ToString(purchase.Skill)},
                        {"oldLevel", purchase.OldLevel},
                        {"newLevel", purchase.NewLevel},
                        {"powerDelta", purchase.PowerDelta},
                        {"cost", purchase.Cost},
                        {"waveProgress", _root.Scouting().TrainerWaveProgress()},
                        {"trainerPriceMultiplier", _root.Scouting().TrainerPriceMultiplier()}});
}

void GameAnalytics::OnIncomePurchased(const IncomePurchase& purchase) {
    Track("income_buy", {{"type", purchase.Line},
                         {"oldLevel", purchase.OldLevel},
                         {"newLevel", purchase.NewLevel},
                         {"rateDeltaPerSec", _root.Economy().IncomeUpgradeRatePerSec(purchase.Line)},
                         {"cost", purchase.Cost},
                         {"waveProgress", _root.Scouting().TrainerWaveProgress()},
                         {"trainerPriceMultiplier", _root.Scouting().TrainerPriceMultiplier()}});
}

void GameAnalytics::OnGemsGained(const GemTransaction& transaction) {
    Track("gem_gain", {{"amount", transaction.Amount}, {"source", transaction.Source}});
}

// Spending keeps the amount as the transaction gives it, with no change of sign; the event name
// alone tells a spend from a gain.
void GameAnalytics::OnGemsSpent(const GemTransaction& transaction) {
    Track("gem_spend", {{"amount", transaction.Amount}, {"source", transaction.Source}});
}

void GameAnalytics::OnFightPrepared(const Fight::FightPreparation& fight) {
    _outside.levels.TrackStart(fight.enemy);
    // The test is "at least", not "exactly", so ActivateStarterPack is called again for later
    // fights too. A player who is already past the threshold when the game starts therefore still
    // reaches it.
    if (_root.CurrentFightNumber() >= GameConfig::FightOfferSlot::StarterPackFirstFight)
        _root.Shop().ActivateStarterPack();
}

// Sends the outcome in a fixed order: the level result, then a loss or a passed wall, then the
// general fight_result, then onboarding steps. The save comes last, so it follows the title win
// recorded with retention. The reward is left unnamed because no report uses it, but the parameter
// must stay for the handler to match the event.
void GameAnalytics::OnFightFinished(const Fight::FightResult& result, const Career::FighterDef& enemy, double) {
    _outside.levels.TrackResult(result, enemy);
    // A loss sends fight_loss and a win over a champion sends wall_passed. A win over an ordinary
    // enemy sends neither, only the fight_result below.
    if (!result.playerWon) {
        Track("fight_loss", {{"attempt", _root.Machine().AttemptStreak()}});
    } else if (enemy.IsChampion()) {
        // The arena comes from LastArenaIndex, whereas wall_reached takes the career's current
        // ArenaIndex.
        Track("wall_passed",
              {{"arena", _root.Machine().LastArenaIndex()}, {"minutesSinceInstall", _root.MinutesSinceInstall()}});
        _root.Retention().OnTitleWon(/*sessionCrashFree=*/true);
    }
    Track("fight_result", {{"win", result.playerWon},
                           {"finish", ToString(result.finishType)},
                           {"champ", enemy.IsChampion()},
                           {"board", enemy.globalBoard},
                           {"position", enemy.position},
                           {"chance", RoundHalfEven(result.chanceShown, 3)},
                           {"reachBlocked", result.reachBlocked}});
    TrackOnboardingMilestones(result, enemy);
    _root.Save().SaveNow("fight_result");
}

// The checks against 1 need counters that already include this fight. If the first fight is lost
// and the second won, the totals are 1 fight and 0 wins, then 2 fights and 1 win, so first_fight
// is recorded after the first and first_win after the second.
void GameAnalytics::TrackOnboardingMilestones(const Fight::FightResult& result, const Career::FighterDef& enemy) {
    const auto& counters = _root.Save().Data().counters;
    if (counters.fightsTotal == 1)
        _root.Telemetry().RecordOnboardingStep("first_fight");
    // Testing playerWon matters as well as the count: after one win, a later loss leaves wins at 1
    // and would otherwise record the step again.
    if (result.playerWon && counters.wins == 1)
        _root.Telemetry().RecordOnboardingStep("first_win");
    if (result.playerWon && enemy.IsChampion() && counters.titleWins == 1)
        _root.Telemetry().RecordOnboardingStep("first_champion");
}

void GameAnalytics::CheckWallReached() {
    // The position is tested first, so the flag is set only when the champion really is the
    // target. From then on exchange returns true and further state changes report nothing.
    if (_root.Machine().TargetPosition() == GameConfig::ChampionPosition && !std::exchange(_wallReached, true))
        Track("wall_reached",
              {{"arena", _root.CareerService().ArenaIndex()}, {"minutesSinceInstall", _root.MinutesSinceInstall()}});
}

// The branches exclude each other: arena 1 records a step, and the badge arena refreshes the shop
// badges, whose rule depends on that arena's champion having been beaten.
void GameAnalytics::OnArenaFirstClear(int arena) {
    if (arena == 1)
        _root.Telemetry().RecordOnboardingStep("arena_1_cleared");
    else if (arena == GameConfig::ShopAdRewards::BadgeArena)
        _root.ShopBadges().Refresh();
}

void GameAnalytics::OnRollShown(const std::string& cardId, Rarity rarity, double price) {
    // The lookup may give null. The rarity comes with the event, so only the role needs a
    // fallback.
    const Scouting::CardDef* card = _root.Cards().Get(cardId);
    Track("card_roll_shown", {{"personId", cardId},
                              {"rarity", ToString(rarity)},
                              {"role", card ? ToString(card->role) : Unknown},
                              {"board", _root.CareerService().GlobalBoard()},
                              {"price", price}});
}

void GameAnalytics::OnPacingOfferShown(const std::string& cardId, double skillEquivalent, double fairPrice,
                                       double price) {
    Track("trainer_pacing_offer", {{"personId", cardId},
                                   {"globalBoard", _root.CareerService().GlobalBoard()},
                                   {"skillEquivalent", skillEquivalent},
                                   {"fairPrice", fairPrice},
                                   {"price", price},
                                   {"waveProgress", _root.Scouting().TrainerWaveProgress()},
                                   {"priceMultiplier", _root.Scouting().TrainerPriceMultiplier()}});
}

void GameAnalytics::OnCardBought(const std::string& cardId) {
    const Scouting::CardDef* card = _root.Cards().Get(cardId);
    // Here the event carries only the id, so rarity also depends on the lookup. An unknown card is
    // still reported, but it raises no badge request.
    Track("card_buy", {{"personId", cardId}, {"rarity", card ? ToString(card->rarity) : Unknown}});
    if (card)
        _root.OnCornerBadgeRequested.Raise();
}

void GameAnalytics::OnAdGranted(Placement placement, bool noAdsPlus) {
    _root.Telemetry().RecordAd(ToString(placement), noAdsPlus);
}

// Uses the analytics object directly, since the lifecycle helper chooses the event name and
// parameters itself.
void GameAnalytics::OnAdEvent(const Services::AdLifecycleEvent& adEvent) {
    Services::AdLifecycleAnalytics::Track(_outside.analytics, adEvent);
}

void GameAnalytics::OnOfferPresented(const std::string& sku, const Shop::OfferAnalyticsContext& context) {
    Track("iap_offer_shown", CreateOfferAnalyticsParameters(sku, context));
}

void GameAnalytics::OnPurchase(const std::string& sku, const Shop::OfferAnalyticsContext& context) {
    // Read once, so that the analytics event and the social report carry the same amount and
    // currency. The store may have no price to give.
    const std::optional<Services::StorePrice> price = _store.GetPrice(sku);
    Parameters parameters = CreateOfferAnalyticsParameters(sku, context);
    // Without a price these three parameters are left out rather than sent as zero, which would
    // look like a free purchase. The iap_purchase event itself is still sent.
    if (price) {
        parameters.Set("price", price->amount);
        parameters.Set("currency", price->currency);
        parameters.Set("revenue", price->amount);
    }
    Track("iap_purchase", parameters);
    // The social report needs an amount and a currency, so without a price it is skipped and a
    // warning is logged.
    if (price)
        _outside.social.LogPurchase(price->amount, price->currency, sku);
    else
        Log::Warning("{} The purchase price is unavailable for {}.", Services::SocialEventsService::LogTag, sku);
}

void GameAnalytics::OnFighterPackUnlocked(const Shop::FighterPackUnlock& unlock) {
    // An unknown sku gives null; the event is still sent with the arena, board and position of the
    // unlock, and only the pack's own details fall back.
    const GameConfig::FighterPackDefinition* pack = GameConfig::FighterPacks::Find(unlock.sku);
    // Any reason other than ChampionLoss is reported as skull_loss, so a new reason would be
    // counted there until it gets a branch of its own.
    const bool byChampion = unlock.context.reason == FighterPackUnlockReason::ChampionLoss;
    Track("fighter_pack_unlocked", {{"sku", unlock.sku},
                                    {"personId", pack ? pack->LeadCardId() : ""},
                                    {"skill", pack ? ToString(pack->LeadSkill) : ""},
                                    {"rarity", pack ? ToString(pack->LeadRarity) : ""},
                                    {"arena", unlock.context.arena},
                                    {"board", unlock.context.globalBoard},
                                    {"boardInArena", unlock.context.boardInArena},
                                    {"position", unlock.context.fighterPosition},
                                    {"reason", byChampion ? "champion_loss" : "skull_loss"}});
}

void GameAnalytics::OnFighterPacksMissed(const Shop::MissedFighterPacks& missed) {
    Track("fighter_packs_missed", {{"arena", missed.arena},
                                   {"board", missed.globalBoard},
                                   {"boardInArena", missed.boardInArena},
                                   {"count", missed.count}});
}

// Shared by the offer and the purchase, so the two events can be compared field by field. Power,
// pack cash and income are read at the moment of the call and may differ between the two.
GameAnalytics::Parameters GameAnalytics::CreateOfferAnalyticsParameters(const std::string& sku,
                                                                        const Shop::OfferAnalyticsContext& context) {
    // Trigger and placement carry the same value. Income is turned from minutes to seconds before
    // rounding: 100 a minute is 1.666..., sent as 1.67. Power and pack cash are cut down to whole
    // numbers.
    Parameters parameters{{"sku", sku},
                          {"trigger", context.placement},
                          {"placement", context.placement},
                          {"invocation", context.invocation},
                          {"powerGain", RoundHalfEven(Shop::ShopService::PackPowerGain(sku), 3)},
                          {"packCash", std::floor(_root.Shop().PackCash(sku))},
                          {"power", std::floor(_root.State().Power())},
                          {"passivePerSec", RoundHalfEven(_root.Economy().PassiveRatePerMin() / 60, 2)}};
    // Telemetry adds its own context to the same set, so it must run before the parameters are
    // returned.
    _root.Telemetry().FillOfferContext(parameters);
    return parameters;
}

} // namespace Kestrava::Core
