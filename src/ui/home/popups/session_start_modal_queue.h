#pragma once

#include "base/subscription.h"

#include <string>
#include <vector>

namespace Kestrava::Core {
class GameRoot;
}
namespace Kestrava::UI::DailyReward {
class DailyRewardModalController;
}
namespace Kestrava::UI::Offers {
class OfferModalController;
}
namespace Kestrava::UI::OfflineReturn {
class OfflineReturnModalController;
}

namespace Kestrava::UI::Home {

/// The launch sequence: the offline return, the daily reward, then the session's offers, each once the one before has
/// closed. A modal with nothing to show closes at once, so each step listens before it asks.
class SessionStartModalQueue {
public:
    SessionStartModalQueue(Core::GameRoot& game, OfflineReturn::OfflineReturnModalController& offline,
                           DailyReward::DailyRewardModalController& dailyReward, Offers::OfferModalController& offer)
        : _game(game), _offline(offline), _dailyReward(dailyReward), _offer(offer) {}

    void Start();

private:
    void ShowDailyReward();
    void BeginOffers();
    void ShowNextOffer();

    Core::GameRoot& _game;
    OfflineReturn::OfflineReturnModalController& _offline;
    DailyReward::DailyRewardModalController& _dailyReward;
    Offers::OfferModalController& _offer;
    std::vector<std::string> _offerSkus;
    std::size_t _nextOfferIndex = 0;
    Subscription _awaitedClose; ///< Only one at a time, so a modal that is opened again later moves nothing.
};

} // namespace Kestrava::UI::Home
