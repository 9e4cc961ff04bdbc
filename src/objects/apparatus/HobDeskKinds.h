// The five iron stands as data: where their parts sit, their figures, and the handles that move the parts.
// CHobDeskObj and the palette both draw from it.
#pragma once

#include "objects/apparatus/Pieces.h"

#include <optional>

enum tHobDeskKind : int
{
    HK_RING,
    HK_CLAMP,
    HK_CLAMP_RING,
    HK_SHORT_CLAMP,
    HK_CENTER_CLAMP,
    HK_COUNT,
};

enum HobDeskHandle
{
    HANDLE_ROD = 12,
    HANDLE_RING_HEIGHT,
    HANDLE_RING_REACH,
    HANDLE_CLAMP_HEIGHT,
    HANDLE_CLAMP_REACH,
    HANDLE_SHORT_CLAMP_TOP,
    HANDLE_SHORT_CLAMP_BOTTOM,
    HANDLE_SHORT_CLAMP_TILT,
};

// Where the parts sit, as fractions of the frame's width from its left edge or of its height from its top edge.
struct tHobDeskRatio
{
    // Stored for a part that the kind lacks, and never read.
    static constexpr float kAbsent = -1;

    float m_fRodWidthRatio = 0.3f;
    float m_fClampHeightRatio = kAbsent;
    float m_fClampWidthRatio = kAbsent;
    float m_fRingHeightRatio = kAbsent;
    float m_fRingWidthRatio = kAbsent;
    double m_dShortClampAngle = 0;
    float m_fShortClampTopRatio = kAbsent;
    float m_fShortClampBottomRatio = kAbsent;

    bool operator==(const tHobDeskRatio&) const = default;
};

struct tPartHandle
{
    HobDeskHandle handle;
    PointF center;
};

tHobDeskRatio DefaultHobDeskRatio(int kind);

// All points are unturned. An unknown kind has no pieces and no handles.
Pieces HobDeskPieces(int kind, const RectF& rc, const tHobDeskRatio& ratio);
// Where handles overlap, the earlier one is picked.
std::vector<tPartHandle> HobDeskHandles(int kind, const RectF& rc, const tHobDeskRatio& ratio);
// Moves one part towards the point, as far as the frame and the other parts allow.
void DragHobDeskPart(int kind, int handle, PointF pt, const RectF& rc, tHobDeskRatio& ratio);
