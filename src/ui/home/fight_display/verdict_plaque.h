#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::Home {

/// The result, shown in the pause after a fight: the purse, and the finish bonus or a piece of advice. It stands over
/// the score band, whose figures are spent by then, so that both fighters stay in sight.
class VerdictPlaque {
public:
    VerdictPlaque(const Element& scoreBand, Core::GameRoot& game);

    /// Seconds of game time.
    void Tick(float deltaTime);

private:
    bool IsDue() const;
    void EndRehearsal();
    void Open();
    /// Starts the entrance, once the frame after `Open` has drawn the plaque's picture at rest.
    void Enter();
    void Close();
    void ShowResult() const;
    void ShowFinishBonus() const;
    void ShowAdvice() const;
    /// Puts one of the two rows above the other, with the rule between them.
    void StackRows(std::string_view upper, std::string_view lower) const;

    Core::GameRoot& _game;
    Element _plaque;
    Element _countdown;
    bool _visible = false;
    float _elapsed = 0;
    bool _isRehearsing = true; ///< Laid out at rest until a frame has rasterised it.
    bool _isReadying = false;  ///< Opened, and rehearsed at rest until the next tick starts its entrance.
};

} // namespace Kestrava::UI::Home
