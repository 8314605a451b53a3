#pragma once

#include "core/save_data.h"

namespace Kestrava::Core::Migrations {

inline constexpr int CurrentVersion = SaveData::CurrentSchemaVersion;

/// Brings a document of an older layout up to the current one.
void Apply(SaveData& document);

} // namespace Kestrava::Core::Migrations
