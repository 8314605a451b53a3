#pragma once

#include "platform/animation/rig/human_bone.h"
#include "presentation/fighter/sparring.h"

#include <array>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace Kestrava::Lab {

/// Where the worst of one figure was seen: the frame, the fighter, the bone.
struct Worst {
    int frame = -1;
    int fighter = 0;
    Engine::HumanBone bone = Engine::HumanBone::Hips;
};

/// The worst of what a probe saw over a whole case, in metres.
struct MotionFigures {
    float pop = 0.0f;        ///< A bone's distance from where its last two frames carried it, unless it stopped.
    float skate = 0.0f;      ///< The slide of a foot that is flat on the floor, over one plant.
    float hover = 0.0f;      ///< The gap under a body's lowest support, held for a moment.
    float overlap = 0.0f;    ///< Of the two bodies outside a meant contact, or of a body into the floor or fence.
    float belowFloor = 0.0f; ///< Of any body's capsule.
    float maxJump = 0.0f;    ///< Of hips or a head in one frame.
    Worst popAt, skateAt, hoverAt, overlapAt;
};

/// Watches every bone and body of both fighters as they are drawn, for what the eye would catch.
class MotionProbe {
public:
    /// 0 for the left fighter, 1 for the right.
    using FighterIndex = int;
    /// Whether a body of the left fighter and one of the right are meant to touch now: a fist on its target, a grip.
    using MeantContact = std::function<bool(Engine::HumanBone left, Engine::HumanBone right)>;

    explicit MotionProbe(const Varkos::Fighter::Sparring& sparring);

    void SetMeantContact(MeantContact meant) { _meant = std::move(meant); }
    /// Whether his clip means him to be off the floor now, when no gap under him is a hover.
    void SetMeantAirborne(std::function<bool(FighterIndex)> airborne) { _airborne = std::move(airborne); }

    /// After each frame.
    void Observe();

    const MotionFigures& Figures() const { return _figures; }
    bool SawNonFinitePose() const { return _sawNonFinitePose; }

    /// Where the camera looks: the centre of the canvas, which it frames between fights.
    float ViewCentre() const { return 0.0f; }

private:
    struct Body {
        const Engine::Muscle* muscle;
        Engine::HumanBone bone;
    };
    struct Foot {
        const Engine::Transform* ankle;
        const Engine::Transform* toes;
        float flatAnkle; ///< Heights while he stands in his guard.
        float flatToes;
        std::optional<Engine::Vec3> plantedAt;
        float slid = 0.0f;
    };
    struct Watched {
        const Varkos::Fighter::FighterAttackController* fighter;
        std::vector<Body> bodies;
        std::array<const Engine::Transform*, Engine::HumanBoneCount> bones{};
        std::array<Engine::Vec3, Engine::HumanBoneCount> last{};
        std::array<Engine::Vec3, Engine::HumanBoneCount> beforeLast{};
        std::array<Engine::Vec3, Engine::HumanBoneCount> older{};
        int index = 0;
        std::array<Foot, 2> feet{};
        float standingHips = 0.0f;
        std::deque<float> gaps;
    };

    void ObserveBones(Watched& watched);
    void ObserveFeet(Watched& watched);
    void ObserveSupport(Watched& watched);
    void ObserveOverlap();
    void Raise(float& figure, Worst& at, float value, int fighter, Engine::HumanBone bone) const;
    void Raise(float& figure, Worst& at, float value, int fighter, Engine::HumanBone bone, int frame) const;
    bool Seen(Engine::Vec3 point) const;

    std::array<Watched, 2> _watched;
    MeantContact _meant;
    std::function<bool(FighterIndex)> _airborne;
    MotionFigures _figures;
    int _frames = 0;
    bool _sawNonFinitePose = false;
};

} // namespace Kestrava::Lab
