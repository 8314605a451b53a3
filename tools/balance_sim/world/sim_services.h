#pragma once

#include "core/game_clock.h"
#include "core/game_config.h"
#include "core/save_data.h"
#include "core/save_service.h"
#include "meta/ads/ads_service.h"
#include <cmath>

namespace Kestrava::BalanceSim {

/// Time that passes only when the world says so. It starts at a local midnight.
class SimClock final : public Core::IGameClock {
public:
    static constexpr std::int64_t EpochUtc = 1'800'000'000;

    void Advance(double seconds) { _seconds += seconds > 0 ? seconds : 0; }

    std::int64_t UtcNowSeconds() const override { return EpochUtc + static_cast<std::int64_t>(_seconds); }
    int LocalDayNumber() const override { return static_cast<int>(_seconds / Day); }
    double SecondsToLocalMidnight() const override { return Day - std::fmod(_seconds, Day); }

private:
    static constexpr double Day = Core::GameConfig::SecondsPerDay;

    double _seconds = 0;
};

/// A new document that is never stored.
class SimSaveService final : public Core::ISaveService {
public:
    Core::SaveData& Data() override { return _data; }
    bool HasLoadedSave() const override { return false; }
    Core::SaveData& Load() override { return _data; }
    void MarkDirty() override {}
    void SaveNow(std::string_view) override {}
    void Tick(float) override {}

private:
    Core::SaveData _data;
};

/// Ads that are always ready and reward at once.
class SimAdsService final : public Services::IAdsService {
public:
    bool CanManagePrivacy() const override { return false; }
    bool IsShowingAd() const override { return false; }
    bool IsReady(Core::Placement) const override { return true; }
    void Show(Core::Placement, std::function<void(bool)> onFinished) override { onFinished(true); }
    void ShowPrivacySettings(std::function<void(bool)> onFinished) override { onFinished(false); }
};

} // namespace Kestrava::BalanceSim
