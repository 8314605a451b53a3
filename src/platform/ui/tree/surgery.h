#pragma once

#include "platform/ui/tree/node.h"

/// Changes to the shape of the tree. Each leaves the tree whole before it lets any game code run.
namespace Kestrava::Engine::Ui {

void InsertChild(Node& parent, std::size_t index, const NodePointer& child);
void DetachNode(NodePointer node);
void DestroyNode(NodePointer node);
/// Makes a new node the root of a panel.
void PlantRoot(Node& root, Panel& panel, Services& services);

} // namespace Kestrava::Engine::Ui
