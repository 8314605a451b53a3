#pragma once

#include "presentation/fighter/paired/data/paired_interaction_phase.h"

namespace Varkos::Fighter {

class DataNode;

/// Reads one phase of an interactions file (docs/grappling.md), over the preset of `document` that it names.
PairedInteractionPhase ReadPairedPhase(const DataNode& node, const DataNode& document);

/// Reads the "motion" of a node that has one.
void ReadMotion(const DataNode& owner, FighterMotionSettings& motion);

} // namespace Varkos::Fighter
