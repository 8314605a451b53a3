#pragma once

#include "base/lifetime.h"
#include "ui/screens/scout_department/chance_table.h"
#include "ui/screens/scouting/scouting_fwd.h"

namespace Kestrava::UI::Scouting {

/// Where the scout's timed upgrade is started for cash, or finished at once for gems.
class ScoutDepartmentModal {
public:
    ScoutDepartmentModal(const Element& overlay, Core::GameRoot& game);

    Event<> OnUpgradeChanged; ///< The player has started or skipped an upgrade.

    void Open();
    void Close() { _overlay.Hide(); }
    bool IsOpen() const { return _overlay.IsDisplayed(); }
    void Refresh() const;

private:
    void ShowRunningUpgrade(int level, int nextLevel) const;
    void ShowUpgradeOffer(int level, int nextLevel) const;
    void StartUpgrade();
    void SkipUpgrade();
    void Conclude(bool isAccepted);

    Core::GameRoot& _game;
    Element _overlay;
    ChanceTable _chances;
    Element _progress;
    Element _skipButton;
    Element _upgradeButton;
    Lifetime _lifetime;
};

} // namespace Kestrava::UI::Scouting
