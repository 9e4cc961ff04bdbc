// The zones in which a formula's bonds are clicked, and the rectangles that show what is being edited.
#pragma once

#include "objects/formula/OrganicObj.h"

// The port of an atom or a ring whose bond lies at a point of the item's frame; PORT_NONE when there is none.
Port HitBond(const tLayoutItem& item, const tOrganicNode& node, const tOrganicStyle& style, Point pt);

std::vector<Rect> EditMarks(const tOrganicLayout& layout, const NodeGraph& nodes, const tOrganicStyle& style,
                            const tOrganicEditState& edit);
