/*
 * Wires events of the game's services to the save service and to analytics in a single call. Small
 * factory lambdas build the handlers: one kind saves under a fixed reason, another only marks the
 * save dirty, and a third passes a scout upgrade's details to a tracking function. Every
 * subscription goes into the caller's collection, whose lifetime decides how long the handlers
 * stay connected. The handlers hold the root by reference, so the root has to outlive them.
 */
#include "shell/transaction_saves.h"

#include "shell/game_root.h"

namespace Kestrava::Core {
namespace {

// The arena is not part of the upgrade event. It is read from the career as the handler runs, so
// it is the arena at that moment.
void TrackUpgradeStarted(GameRoot& root, const Scouting::ScoutUpgradeStarted& upgrade) {
    root.Analytics().Track("scout_upgrade_started", {{"fromLevel", upgrade.fromLevel},
                                                     {"targetLevel", upgrade.targetLevel},
                                                     {"cashCost", upgrade.cashCost},
                                                     {"priceIncomeMinutes", upgrade.priceIncomeMinutes},
                                                     {"durationSec", upgrade.durationSec},
                                                     {"fullSkipGems", upgrade.fullSkipGems},
                                                     {"arena", root.CareerService().ArenaIndex()}});
}

void TrackUpgradeSkipped(GameRoot& root, const Scouting::ScoutUpgradeSkipped& upgrade) {
    root.Analytics().Track("scout_upgrade_skipped", {{"targetLevel", upgrade.targetLevel},
                                                     {"fullDurationSec", upgrade.fullDurationSec},
                                                     {"remainingSec", upgrade.remainingSec},
                                                     {"elapsedSec", upgrade.elapsedSec},
                                                     {"gemsSpent", upgrade.gemsSpent},
                                                     {"arena", root.CareerService().ArenaIndex()}});
}

void TrackUpgradeCompleted(GameRoot& root, const Scouting::ScoutUpgradeCompleted& upgrade) {
    root.Analytics().Track("scout_upgrade_completed", {{"targetLevel", upgrade.targetLevel},
                                                       {"completionType", upgrade.completionType},
                                                       {"actualDurationSec", upgrade.actualDurationSec},
                                                       {"arena", root.CareerService().ArenaIndex()}});
    // A completed upgrade sends two events: the detailed one above, and this one, which carries
    // nothing but the level reached.
    root.Analytics().Track("scout_upgrade", {{"level", upgrade.targetLevel}});
}

} // namespace

void SubscribeTransactionSaves(GameRoot& root, Subscriptions& subscriptions) {
    const auto on = [&](auto& event, auto handler) { subscriptions += event.Subscribe(handler); };
    // The inner lambda outlives this call, so it keeps the root by reference and the reason as a
    // bare pointer. Pass string literals only, since the text is not copied.
    const auto save = [&root](const char* reason) { return [&root, reason] { root.Save().SaveNow(reason); }; };
    const auto markDirty = [&root] { root.Save().MarkDirty(); };
    // `std::ref` keeps `bind_front` from trying to copy the root. The event's own argument is
    // appended, so raising it calls, for example, `TrackUpgradeStarted(root, upgrade)`.
    const auto track = [&root](auto function) { return std::bind_front(function, std::ref(root)); };
    Scouting::ScoutingService& scouting = root.Scouting();

    on(root.State().OnSkillPurchased, save("skill_buy"));
    on(root.State().OnIncomePurchased, save("income_buy"));
    on(scouting.OnCardBought, save("card_buy"));
    on(root.Retention().OnCalendarRewardClaimed, save("daily_reward_claim"));
    on(root.Shop().OnChanged, save("shop_change"));

    // Unlike all other events, the scout's are tracked before their save.
    on(scouting.OnScoutUpgradeStarted, track(TrackUpgradeStarted));
    on(scouting.OnScoutUpgradeStarted, save("scout_upgrade_started"));
    // A skip is only tracked here; the save in this group hangs on the start and the completion.
    on(scouting.OnScoutUpgradeSkipped, track(TrackUpgradeSkipped));
    on(scouting.OnScoutUpgradeCompleted, track(TrackUpgradeCompleted));
    on(scouting.OnScoutUpgradeCompleted, save("scout_upgrade_completed"));

    on(root.Collection().OnCardEquipped, markDirty);
    on(root.State().OnCashChanged, markDirty);
    on(root.State().OnGemsChanged, markDirty);
}

} // namespace Kestrava::Core
