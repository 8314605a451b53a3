/*
 * Reads the text form of a key pose, one body part to a line, and the modifiers that change a
 * whole pose. ReadPartLine picks the part by its first word and hands the rest to ReadTrunk or
 * ReadLimb, which take fields until the line ends. Fields are applied as they are read, so a later
 * one can overwrite or build on an earlier one. Whatever a line does not name stays as the pose
 * had it.
 */
#include "platform/animation/clip/pose_syntax.h"

#include "platform/animation/rig/rotations.h"

namespace Kestrava::Engine {
namespace {

constexpr float KnucklesPastWrist = 0.15f;
// The words must stand in the order in which PerLimb is indexed by limb.
constexpr PerLimb<std::string_view> LimbWords{{"leftHand", "rightHand", "leftFoot", "rightFoot"}};

Vec3 ReadVector(ScriptLine& line) {
    // Braces evaluate from left to right, so the numbers land in x, y, z as written; arguments in
    // parentheses would not promise that.
    return {line.Number(), line.Number(), line.Number()};
}

Quat ReadRotation(ScriptLine& line) {
    const Vec3 degrees = ReadVector(line);
    const float twist = line.Accept("twist") ? line.Number() : 0.0f;
    // The rightmost turn acts first: twist spins the part about its own upright axis before roll,
    // pitch and yaw tilt and aim it. The numbers are given as pitch, yaw, roll.
    return Yaw(degrees.y) * Pitch(degrees.x) * Roll(degrees.z) * Yaw(twist);
}

Place ReadPlaceOnBone(ScriptLine& line, Anchor anchor) {
    const std::string_view name = line.Word();
    const auto bone = FindHumanBone(name);
    if (!bone) {
        line.FailUnknown("bone", name);
    }
    // Relies on the trunk bones coming first in HumanBone, up to Head. Limb bones are refused
    // because the solver may not have posed them yet when it reads the place.
    if (anchor == Anchor::OwnBone && *bone > HumanBone::Head) {
        line.Fail("'in' takes a bone of the trunk");
    }
    return {ReadVector(line), anchor, *bone};
}

Place ReadBall(ScriptLine& line) {
    const float x = line.Number();
    const float z = line.Number();
    // Height is optional and comes last in the text: `ball 0.1 0.3 lift 0.05` becomes (0.1, 0.05,
    // 0.3).
    return {{x, line.Accept("lift") ? line.Number() : 0.0f, z}, Anchor::FootBall};
}

void ReadLimb(ScriptLine& line, Limb limb, LimbKey& key) {
    const bool arm = IsArm(limb);
    // Set by `in`, so an elbow or knee written after it is measured in the axes of that bone.
    // Written before it, or after a bare `hold`, it is in model axes.
    Place bendAxes;
    while (!line.AtEnd()) {
        if (line.Accept("at")) {
            key.end = Place{ReadVector(line)};
        } else if (line.Accept("in")) {
            key.end = bendAxes = ReadPlaceOnBone(line, Anchor::OwnBone);
        } else if (line.Accept("on")) {
            key.end = ReadPlaceOnBone(line, Anchor::PartnerBone);
        } else if (line.Accept(arm ? "elbow" : "knee")) {
            key.bend = Place{ReadVector(line), bendAxes.anchor, bendAxes.bone};
        } else if (arm && key.end && line.Accept("knuckles")) {
            key.end->overhang = KnucklesPastWrist;
        } else if (arm && line.Accept("palm")) {
            key.twist = line.Number();
        } else if (arm && line.Accept("wrist")) {
            key.flex = line.Number();
        } else if (!arm && line.Accept("ball")) {
            key.end = ReadBall(line);
            // Points the knee where the foot heads. To choose another direction, `knee` has to
            // follow `ball`.
            key.bend = Place{{0.0f, 0.0f, 1.0f}, Anchor::FootBall};
        } else if (!arm && line.Accept("rot")) {
            key.rotation = ReadRotation(line);
            // `rot` and `point` also set the share that decides between them, so the last one
            // written wins and neighbouring keys can blend from one to the other.
            key.hanging = 0.0f;
        } else if (!arm && line.Accept("point")) {
            key.flex = line.Number();
            key.hanging = 1.0f;
        } else {
            line.FailUnknown("field", line.Peek());
        }
    }
}

using PlaceField = std::optional<Vec3> KeyPose::*;
using RotationField = std::optional<Quat> KeyPose::*;

// A null member pointer means that the part has no such field, so `at` after chest is reported as
// unknown.
struct TrunkPart {
    std::string_view word;
    PlaceField place;
    RotationField rotation;
};

constexpr std::array<TrunkPart, 5> TrunkParts{{
    {"root", &KeyPose::root, nullptr},
    {"fit", &KeyPose::fit, nullptr},
    {"hips", &KeyPose::hipsPlace, &KeyPose::hips},
    {"chest", nullptr, &KeyPose::chest},
    {"head", nullptr, &KeyPose::head},
}};

void ReadTrunk(ScriptLine& line, const TrunkPart& part, KeyPose& pose, const KeyPose& earlier) {
    // Comes before the fields, so that `hips hold rot 0 30 0` keeps the earlier place and replaces
    // only the turn. A field that is unset in `earlier` becomes unset here too.
    const bool holds = line.Accept("hold");
    if (holds && part.place) {
        pose.*part.place = earlier.*part.place;
    }
    if (holds && part.rotation) {
        pose.*part.rotation = earlier.*part.rotation;
    }
    while (!line.AtEnd()) {
        if (part.place && line.Accept("at")) {
            pose.*part.place = ReadVector(line);
        } else if (part.rotation && line.Accept("rot")) {
            pose.*part.rotation = ReadRotation(line);
        } else {
            line.FailUnknown("field", line.Peek());
        }
    }
}

} // namespace

// The line is taken by value, so the caller's own copy keeps its position.
void ReadPartLine(ScriptLine line, KeyPose& pose, const KeyPose& earlier) {
    for (const TrunkPart& part : TrunkParts) {
        if (line.Accept(part.word)) {
            return ReadTrunk(line, part, pose, earlier);
        }
    }
    for (const Limb limb : AllLimbs) {
        if (line.Accept(LimbWords[limb])) {
            if (line.Accept("hold")) {
                pose.limbs[limb] = earlier.limbs[limb];
            }
            return ReadLimb(line, limb, pose.limbs[limb]);
        }
    }
    line.FailUnknown("part", line.Peek());
}

// Consumes nothing when it returns false, so the caller can go on to read something else. A
// modifier acts at once on what the pose holds so far, which makes the order of several matter.
bool AcceptPoseModifier(ScriptLine& line, KeyPose& pose) {
    if (line.Accept("mirror")) {
        pose.Mirror();
    } else if (line.Accept("turn")) {
        pose.Turn(Yaw(line.Number()));
    } else if (line.Accept("shift")) {
        pose.Shift(ReadVector(line));
    } else {
        return false;
    }
    return true;
}

} // namespace Kestrava::Engine
