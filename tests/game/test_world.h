/*
 * Builds a complete game whose storage, clock, ads, store, analytics and random numbers are under
 * the test's control. A test changes those services, acts through the game and then looks at the
 * state or at the document written from it.
 */
#pragma once

#include "base/assets.h"
#include "core/preferences.h"
#include "core/save/save_json.h"
#include "game/game_composition.h"
#include "support/meta_fakes.h"
#include <gmock/gmock.h>

namespace Kestrava::Testing {

/// A whole game over scripted outside services.
struct TestWorld {
    explicit TestWorld(const std::string& cardsCsv = ReadAsset("data/cards.csv"))
        : game(save, ads, analytics, store, rng, "", cardsCsv, {}, 7, &clock) {
        game.Machine().ManagerLinesEnabled = false;
    }

    // Writes the game's current state first and then returns the save data itself, so a caller who
    // wants to alter it freely should take a copy.
    Core::SaveData& Document() {
        game.WriteTo(save.Data());
        return save.Data();
    }

    /// Everything that a save would store, to show that a refusal changed nothing.
    std::string Snapshot() { return Core::ToJson(Document()); }

    bool Buy(std::string_view sku) {
        // Stays false if the callback does not come before Purchase returns.
        bool bought = false;
        game.Shop().Purchase(sku, {}, [&](bool success) { bought = success; });
        return bought;
    }

    void AddCopies(const std::string& id, int copies) {
        while (copies-- > 0) {
            game.AddCard(id);
        }
    }

    Core::MemoryPreferences preferences;
    Core::SaveService save{preferences};
    ManualClock clock;
    ScriptedAds ads;
    ScriptedStore store;
    RecordedAnalytics analytics;
    Random rng{1};
    // Declared after the services it is built from, so they exist before it and outlive it.
    Core::GameComposition game;

    Core::GameState& state = game.State();
    // These callbacks capture this, so a world must not be copied or moved.
    Scouting::CashSpender payCash = [this](double amount) { return state.TrySpendCash(amount); };
    Scouting::GemSpender payGems = [this](int amount) { return state.TrySpendGems(amount, "test"); };
    Scouting::CardDelivery addCard = [this](const std::string& id) { game.AddCard(id); };
};

struct WorldTest : testing::Test, TestWorld {};

} // namespace Kestrava::Testing
