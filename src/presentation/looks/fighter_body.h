#pragma once

namespace Kestrava::Engine {
class GameObject;
class SkinnedMeshRenderer;
} // namespace Kestrava::Engine

namespace Varkos::Fighter {

/// Blue is the player's.
enum class FighterCorner { Blue, Red };

/// Gives a model object that has the fighter's bones the body that is drawn over them, in its corner's look.
Kestrava::Engine::SkinnedMeshRenderer& AddFighterBody(Kestrava::Engine::GameObject& model, FighterCorner corner);

} // namespace Varkos::Fighter
