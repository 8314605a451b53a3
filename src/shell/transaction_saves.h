#pragma once

#include "base/subscription.h"

namespace Kestrava::Core {

class GameRoot;

/// Makes every transaction that matters save at once, and every lesser change ask for the timed save.
void SubscribeTransactionSaves(GameRoot& root, Subscriptions& subscriptions);

} // namespace Kestrava::Core
