#pragma once

#include "platform/scene/math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrava::Core {
class GameRoot;
}

namespace Kestrava::UI::Home {

struct UpgradeLook {
    std::string_view nameKey; ///< Also names the card's elements.
    std::string_view icon;
    Engine::Color iconTint;
};

/// Something that the player buys level by level: a skill or an income line.
class Upgrade {
public:
    explicit Upgrade(const UpgradeLook& look) : _look(look) {}
    virtual ~Upgrade() = default;

    const UpgradeLook& Look() const { return _look; }
    virtual int Level() const = 0;
    virtual double Price() const = 0;
    virtual bool CanBuy() const = 0;
    virtual bool TryBuy() = 0;
    /// What the next level adds, without a sign, and the icon of its unit.
    virtual std::string Gain() const = 0;
    virtual std::string_view GainIcon() const = 0;

private:
    UpgradeLook _look;
};

/// The four skills, then the four income lines.
std::vector<std::unique_ptr<Upgrade>> AllUpgrades(Core::GameRoot& game);

} // namespace Kestrava::UI::Home
