#pragma once

#include "base/lifetime.h"
#include "ui/overlays/resource_gain/resource_gain_animation.h"
#include "ui/screens/common/modal_frame.h"

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::DailyReward {

/// The seven-day calendar, with a button that claims today's reward or counts down to tomorrow's.
class DailyRewardModalController {
public:
    using ShowCardReveal = std::function<void(const std::string& cardId, bool isMerge, std::function<void()> onClosed)>;

    /// The animation and the reveal may be null.
    DailyRewardModalController(const Element& parent, Core::GameRoot& root,
                               Engine::Handle<ResourceGainAnimation> resourceGainAnimation,
                               ShowCardReveal showCardReveal);

    /// After a claimed card it waits for the end of the card's reveal.
    Event<> OnClosed;

    /// For the launch sequence: raises `OnClosed` at once when today's reward has been taken.
    void ShowIfAvailable();
    void Show();

private:
    void Open();
    void Refresh();
    void UpdateCountdown();
    void Claim();
    void Reveal(const std::string& cardId, bool isMerge);
    void Dismiss();
    void Close();

    Core::GameRoot& _root;
    Engine::Handle<ResourceGainAnimation> _resourceGainAnimation;
    ShowCardReveal _showCardReveal;
    ModalFrame _modal;
    Lifetime _lifetime;
};

} // namespace Kestrava::UI::DailyReward
