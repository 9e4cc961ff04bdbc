// The tools of the skeletal-structure palette. Tools 1 to 18 are the kinds of bond, and are stored in documents.
#pragma once

enum UniformOrganicTool
{
    UO_TOOL_TEXT,

    BOND_SINGLE,
    BOND_HASHED,
    BOND_HASHED_WEDGE,
    BOND_WEDGE,
    BOND_HOLLOW_WEDGE,
    BOND_WAVY,
    BOND_SO,
    BOND_ANY,
    BOND_SD,
    BOND_SA,
    BOND_DA,
    BOND_DOUBLE,
    BOND_DASHED_DOUBLE,
    BOND_CROSSED_DOUBLE,
    BOND_BOLD_DOUBLE,
    BOND_LONG_SHORT_DOUBLE,
    BOND_TRIPLE,
    BOND_QUADRUPLE,

    UO_TOOL_RING3,
    UO_TOOL_RING4,
    UO_TOOL_RING5,
    UO_TOOL_RING6,
    UO_TOOL_RING7,
    UO_TOOL_RING8,
    UO_TOOL_CHAIR1,
    UO_TOOL_CHAIR2,
    UO_TOOL_SHIELD,
    UO_TOOL_BENZENE,

    UO_TOOL_SELECT_ALL,
    UO_TOOL_SELECT_PART,
    UO_TOOL_COUNT,

    // No cell of the palette sends these two.
    UO_TOOL_FRAME_HANDLES = UO_TOOL_COUNT,
    UO_TOOL_CHILD_HANDLES,
};

constexpr bool IsBondTool(int tool)
{
    return tool >= BOND_SINGLE && tool <= BOND_QUADRUPLE;
}

constexpr bool IsRingTool(int tool)
{
    return tool >= UO_TOOL_RING3 && tool <= UO_TOOL_BENZENE;
}

// Whether the tool adds something to a structure.
constexpr bool IsDrawingTool(int tool)
{
    return tool == UO_TOOL_TEXT || IsBondTool(tool) || IsRingTool(tool);
}

// The number of corners of a ring tool's ring.
constexpr int RingSize(int tool)
{
    return tool <= UO_TOOL_RING8 ? 3 + tool - UO_TOOL_RING3 : tool == UO_TOOL_SHIELD ? 5 : 6;
}
