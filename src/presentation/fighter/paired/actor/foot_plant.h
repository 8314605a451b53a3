#pragma once

#include "platform/animation/rig/human_bone.h"
#include "presentation/fighter/engine_types.h"

#include <optional>

namespace Kestrava::Engine {
struct IkEffector;
}

namespace Varkos::Fighter {

/// Keeps a standing fighter's flat feet where they were put down while his body is moved above them, and steps a foot
/// to where the clip has it once the body has moved too far from it. Without it, a root that is slid into place, or a
/// clip whose feet do not keep pace with its root, drags the feet along the canvas.
class FootPlants {
public:
    /// Takes the heights of his feet and hips as he stands now as those of a flat foot and of a standing body.
    void Begin(const Animator& animator);
    /// Holds both feet where they stand now, before a pose that moves them is put on the body: they step after it
    /// instead of jumping with it.
    void PlantWhereTheyStand(const Animator& animator);

    /// Before the IK solves, on the pose as animated, and after every other goal of the frame is set: a foot that
    /// has another goal than the one set here is left to it. Once he is no longer on his feet, or `hold` is false,
    /// the feet step back to the clip and go free.
    void Apply(const Animator& animator, FullBodyIk& ik, float deltaTime, bool hold);

    /// For a session that ends at once: the feet are the clip's again in this very frame.
    void LetGoAtOnce(FullBodyIk& ik);

    /// No foot is held or on its way back to the clip.
    bool AreFree() const;
    /// Whether his hips are high enough for his feet to bear him.
    bool Stands(const Animator& animator) const;

private:
    struct Foot {
        std::optional<Vec3> planted; ///< Where the ankle is held.
        Quat plantedRotation = NoRotation;
        std::optional<float> step; ///< Progress of a step from `planted` to the clip, 0 to 1.
        float flatHeight = 0.0f;   ///< Of the ankle, when the sole is on the canvas.
        std::optional<Vec3> goal;  ///< The one set last on the foot's effector, while it is set.

        void Free() {
            planted.reset();
            step.reset();
        }
        /// Whether something else has put a goal of its own on the effector.
        bool IsTakenOver(const IkEffector& effector) const;
        void Hold(IkEffector& effector, const Vec3& position, const Quat& rotation);
    };

    void ApplyFoot(Foot& foot, HumanBone bone, const Animator& animator, FullBodyIk& ik, float deltaTime,
                   bool standing) const;

    Foot _left;
    Foot _right;
    float _scale = 1.0f;
    float _standingHips = 0.0f;
};

} // namespace Varkos::Fighter
