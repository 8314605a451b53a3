#pragma once

#include <functional>
#include <string>

namespace Kestrava {
class Random;
}
namespace Kestrava::Core {
class GameState;
}
namespace Kestrava::Corner {
class CollectionService;
}

namespace Kestrava::Scouting {

class CardsDatabase;

/// The caller pays and delivers, so that it chooses the gem source tag and the way into the collection.
using CashSpender = std::function<bool(double amount)>;
using GemSpender = std::function<bool(int amount)>;
using CardDelivery = std::function<void(const std::string& personId)>;

/// The world as the parts of the scouting market see it.
struct ScoutingContext {
    const CardsDatabase& cards;
    Random& rng;
    std::function<double()> incomePerMinute;
    std::function<int()> globalBoard;
    std::function<int()> scoutLevel;
    const Core::GameState* state = nullptr; ///< Null until pacing is configured, like `collection`.
    const Corner::CollectionService* collection = nullptr;
};

} // namespace Kestrava::Scouting
