#pragma once

#include "career/fighter_def.h"
#include "platform/scene/component.h"
#include "presentation/looks/fighter_appearance_catalog.h"

namespace Varkos::Fighter {

/// Dresses the fighters whom the stage brings on.
class IFighterAppearanceProvider {
public:
    virtual ~IFighterAppearanceProvider() = default;

    virtual void ApplyPlayer(Kestrava::Engine::GameObject& fighter) = 0;
    virtual void ApplyOpponent(Kestrava::Engine::GameObject& fighter,
                               const Kestrava::Career::FighterDef& definition) = 0;
};

/// Gives each opponent the styles that the roster names, or else ones that his place in the career decides.
class FighterAppearanceProvider : public Kestrava::Engine::Component, public IFighterAppearanceProvider {
public:
    /// Without a catalog it leaves everyone as he is.
    explicit FighterAppearanceProvider(const FighterAppearanceCatalog* catalog = &FighterAppearanceCatalog::Opponents())
        : _catalog(catalog) {}

    /// The player keeps the look of his corner.
    void ApplyPlayer(Kestrava::Engine::GameObject&) override {}
    /// A style that is not found is warned of, and that part stays as the last opponent left it.
    void ApplyOpponent(Kestrava::Engine::GameObject& fighter, const Kestrava::Career::FighterDef& definition) override;

private:
    const FighterAppearanceCatalog* _catalog;
};

} // namespace Varkos::Fighter
