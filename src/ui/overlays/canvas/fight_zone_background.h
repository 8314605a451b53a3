#pragma once

#include "ui/kit/elements.h"

namespace Kestrava::UI {

/// Four plain sections that fill `root` all around the fight zone. The canvas lies over the whole game, so without a
/// fight zone they draw nothing rather than hide it.
class FightZoneBackground {
public:
    explicit FightZoneBackground(const Element& root);

    void FrameAround(const Element& fightZone) const;

private:
    Element _root;
    Element _top;
    Element _left;
    Element _right;
    Element _bottom;
};

} // namespace Kestrava::UI
