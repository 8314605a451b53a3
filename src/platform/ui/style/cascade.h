#pragma once

namespace Kestrava::Engine::Ui {

struct Node;

/// Its inline style has changed.
void InvalidateStyle(Node& node);
/// Something that selectors look at has changed, so other rules may now match it or anything inside it.
void InvalidateMatches(Node& node);
/// Its hover, press, focus or place among its siblings has changed, which few rules care about.
void InvalidateState(Node& node);

/// Brings the computed styles of the whole tree that the node is in up to date.
void ResolveStyles(Node& node);

} // namespace Kestrava::Engine::Ui
