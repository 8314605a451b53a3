#pragma once

#include "platform/animation/clip/key_pose.h"
#include "platform/animation/text/script_line.h"

namespace Kestrava::Engine {

/// Reads a line such as `leftHand at 0 1.4 0.6 palm 45` into a pose. `hold` copies the part from `earlier`.
void ReadPartLine(ScriptLine line, KeyPose& pose, const KeyPose& earlier);

/// Applies a `mirror`, `turn` or `shift` if one comes next.
bool AcceptPoseModifier(ScriptLine& line, KeyPose& pose);

} // namespace Kestrava::Engine
