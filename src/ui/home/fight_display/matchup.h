#pragma once

#include "career/fighter_def.h"
#include "ui/kit/controls/number_ticker.h"

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::Home {

/// Who fights whom: both names and powers, and the player's chance to win.
class Matchup {
public:
    Matchup(const Element& score, Core::GameRoot& game);

    void Show(const Career::FighterDef& opponent);
    /// Real seconds.
    void Tick(float deltaTime) { _playerPower.Tick(deltaTime); }

private:
    void ShowOpponent(const Career::FighterDef& opponent, bool isOutOfReach) const;
    void ShowChance(int percent, bool isOutOfReach) const;

    Core::GameRoot& _game;
    Element _playerName;
    DesignSystem::NumberTicker _playerPower;
    Element _enemyName;
    Element _enemyPower;
    Element _enemyPowerIcon;
    Element _enemySkull;
    Element _chanceTag;
    Element _chance;
};

} // namespace Kestrava::UI::Home
