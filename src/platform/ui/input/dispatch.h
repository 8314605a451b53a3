#pragma once

#include "platform/ui/pointer_event.h"

#include <span>

namespace Kestrava::Engine::Ui {

/// The nodes from a panel's root down to a target. It keeps them in memory whatever handlers do to the tree.
using Path = std::vector<std::shared_ptr<Node>>;

/// Empty for null.
Path PathTo(Node* target);
/// How many nodes two paths begin with alike.
std::size_t SharedLength(const Path& one, const Path& other);

/// Sends an event down a path and up again.
void Dispatch(PointerEvent event, PointerAction action, const Path& path);

} // namespace Kestrava::Engine::Ui
