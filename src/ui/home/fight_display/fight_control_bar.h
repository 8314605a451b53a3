#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::UI::Home {

/// A tug of war that leans, without hurry, towards whoever controls the fight.
class FightControlBar {
public:
    explicit FightControlBar(const Element& fight);

    /// From -1, all the opponent's, to 1, all the player's.
    void SetTarget(float control);
    /// Real seconds.
    void Animate(float deltaTime);

private:
    void Draw() const;

    Element _playerFill;
    Element _opponentFill;
    Element _divider;
    float _current = 0;
    float _target = 0;
    float _velocity = 0;
};

} // namespace Kestrava::UI::Home
