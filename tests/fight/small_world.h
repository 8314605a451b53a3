#pragma once

#include "core/economy_service.h"
#include "core/save/balance_migration.h"
#include "core/save_service.h"
#include "fight/fight_machine.h"

namespace Kestrava::Fight {

/// A player, a career and a fight machine over a save, without the meta game.
struct SmallWorld {
    explicit SmallWorld(Core::IPreferences& preferences, int seed = 1) : save(preferences), rng(seed) {
        economy.BoardProvider = [this] { return career.GlobalBoard(); };
        machine.RewardProvider = [this](int position) { return economy.FightReward(position); };
        career.SetBoardEntryPower(state.Power());
        if (Core::SaveData& document = save.Load(); save.HasLoadedSave()) {
            Core::BalanceMigration::Apply(document);
            state.ReadFrom(document);
            career.ReadFrom(document);
            machine.ReadFrom(document);
        }
        subscriptions += save.OnBeforeSave.Subscribe([this](Core::SaveData& document) {
            document.balanceVersion = 7;
            state.WriteTo(document);
            career.WriteTo(document);
            machine.WriteTo(document);
        });
    }

    /// Runs through the pause, if there is one, to the end of the next fight.
    void Fight() {
        for (const auto phase : {FightMachine::Phase::Beat, FightMachine::Phase::Fighting}) {
            while (machine.CurrentPhase() == phase) {
                economy.TickPassive(0.1);
                machine.Tick(0.1f);
            }
        }
    }

    Core::SaveService save;
    Random rng;
    Core::GameState state;
    Core::EconomyService economy{state};
    Career::RosterDatabase roster{""};
    Career::CareerService career{roster};
    FightMachine machine{state, career, rng, 2024};
    Subscriptions subscriptions;
};

} // namespace Kestrava::Fight
