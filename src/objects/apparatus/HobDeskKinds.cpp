#include "objects/apparatus/HobDeskKinds.h"

namespace {

// Fractions of the frame. A part's own places are measured from its ratios.
constexpr double kRodAxis = 0.075;
constexpr double kHolderWidth = 0.125;
constexpr double kHolderHeight = 0.06;
constexpr double kFootTop = 0.9;
constexpr double kRingEnd = 0.95;
constexpr double kJawEnd = 0.85;
constexpr double kJawHinge = 0.8;
constexpr double kBarHeight = 0.04;
constexpr double kKnobHeight = 0.08;
constexpr double kFingerReach = 0.125;

constexpr double kMaxTilt = kPi / 4;
// In logical units: the centre clamp's bars and knuckles do not scale.
constexpr float kKnuckleRadius = 2;

// The base plate, from the foot of the rod round to the left and back to the right of the foot.
constexpr std::array kBasePlate{Line(0.05, 0.92), Line(0.025, 0.94), Line(0, 0.94), Line(0, 1),
                                Line(0.2, 1),     Line(0.25, 0.98),  MirrorBack()};
constexpr std::array kBaseEdge{Start(0.025, 0.94), Line(0.975, 0.94)};

// From the origin: the block round the rod with its screw, up to where the arm's lower edge leaves it.
constexpr std::array kHolder{Start(0.125, 0.02), Line(0.125, 0),   Line(0.025, 0),    Line(0.025, 0.02),
                             Line(0, 0.02),      Line(0, 0.04),    Line(0.025, 0.04), Line(0.025, 0.06),
                             Line(0.125, 0.06),  Line(0.125, 0.04)};

constexpr std::array kKnob{Start(0.5, 0), Corner({0.5, 0}, {0, 0}, {0, 0.5}), Corner({0, 0.5}, {0, 1}, {0.5, 1}),
                           MirrorBack()};

bool HasRing(int kind)
{
    return kind == HK_RING || kind == HK_CLAMP_RING;
}

bool HasClamp(int kind)
{
    return kind == HK_CLAMP || kind == HK_CLAMP_RING;
}

void AddRodAndBase(Pieces& pieces, const RectF& rc, double rod)
{
    const auto at = [&](double u, double v) { return rc.At(rod + u, v); };
    Path body;
    body.AddLines({at(0.05, 0), at(0.05, kFootTop), at(0.025, kFootTop), at(0, 0.92)});
    AddFigure(body, kBasePlate, rc);
    body.AddLines({at(0.15, 0.92), at(0.125, kFootTop), at(0.1, kFootTop), at(0.1, 0)});
    pieces.push_back(body.CloseFigure());
    AddPieces(pieces, kBaseEdge, rc);
}

// What an arm carries: it widens over a slant to its full thickness, and has a fixed right end.
struct tArmHead
{
    double slant;
    double thickness;
    double end;
};

constexpr tArmHead kRing{0.025, 0.04, kRingEnd};
constexpr tArmHead kJaws{0.0125, kHolderHeight, kJawEnd};

Path Arm(const RectF& rc, double rod, double height, double reach, const tArmHead& head)
{
    const auto at = [&](double u, double fromAxis) { return rc.At(u, height + kHolderHeight / 2 + fromAxis); };
    const double half = head.thickness / 2;
    return PlaceFigure(kHolder, rc.Part(rod, height, 1, 1))
        .AddLines({at(reach, 0.01), at(reach + head.slant, half), at(head.end, half), at(head.end, -half),
                   at(reach + head.slant, -half), at(reach, -0.01)})
        .CloseFigure();
}

void AddClamp(Pieces& pieces, const RectF& rc, const tHobDeskRatio& ratio)
{
    const double reach = ratio.m_fClampWidthRatio;
    const double pin = reach + 0.0375;
    const std::array jawLines{
        Start(reach, 0.02),     Line(pin, 0.02),       Start(pin, 0.02),   Line(pin, 0),
        Start(reach, 0.04),     Line(pin, 0.04),       Start(pin, 0.04),   Line(pin, 0.06),
        Start(kJawHinge, 0.02), Line(kJawHinge, 0.04), Start(0.825, 0.01), Line(0.825, 0.05),
    };
    pieces.push_back(Arm(rc, ratio.m_fRodWidthRatio, ratio.m_fClampHeightRatio, reach, kJaws));
    AddPieces(pieces, jawLines, rc.Part(0, ratio.m_fClampHeightRatio, 1, 1));
}

PointF OnRodAxis(const RectF& rc, const tHobDeskRatio& ratio, double level)
{
    return rc.At(ratio.m_fRodWidthRatio + kRodAxis, level);
}

PointF ShortClampPivot(const RectF& rc, const tHobDeskRatio& ratio)
{
    return OnRodAxis(rc, ratio, (0.05 + ratio.m_fShortClampTopRatio + ratio.m_fShortClampBottomRatio) / 2);
}

double TiltHandleLevel(const tHobDeskRatio& ratio)
{
    return ratio.m_fShortClampTopRatio + kKnobHeight / 2;
}

void AddShortClamp(Pieces& pieces, const RectF& rc, const tHobDeskRatio& ratio)
{
    const double rod = ratio.m_fRodWidthRatio;
    const double top = ratio.m_fShortClampTopRatio;
    const auto knob = [&](double left) { return PlaceFigure(kKnob, rc.Part(left, top, 0.05, kKnobHeight)); };
    const auto bar = [&](double level) { return Path().AddRectangle(rc.Part(rod - 0.025, level, 0.2, kBarHeight)); };
    for (const Path& piece : {knob(rod), bar(top + kKnobHeight), knob(rod + 0.1), bar(ratio.m_fShortClampBottomRatio)})
        pieces.push_back(piece.Rotated(ratio.m_dShortClampAngle, ShortClampPivot(rc, ratio)));
}

// Of the centre clamp's left end. The offsets are in knuckle radii.
struct tFinger
{
    Fraction tip;
    PointF knuckleOffset;
    float barOffset;
};

constexpr std::array<tFinger, 4> kFingers{{
    {{-kFingerReach / 2, -kFingerReach}, {0, 1}, -2},
    {{-kFingerReach, -kFingerReach / 2}, {1, 0}, -1},
    {{-kFingerReach, kFingerReach / 2}, {1, 0}, 1},
    {{-kFingerReach / 2, kFingerReach}, {0, -1}, 2},
}};

void AddCenterClamp(Pieces& pieces, const RectF& rc, const tHobDeskRatio& ratio)
{
    const double level = ratio.m_fClampHeightRatio;
    const double left = ratio.m_fClampWidthRatio;
    const auto barEnd = [&](double u, float offset) { return rc.At(u, level) + PointF(0, offset * kKnuckleRadius); };

    for (const auto& [end, side] : {std::pair{left, 1}, {1 - left, -1}}) {
        for (const auto& [tip, offset, barOffset] : kFingers) {
            const PointF knuckle =
                rc.At(end + side * tip.u, level + tip.v) + PointF(side * offset.x, offset.y) * kKnuckleRadius;
            pieces.push_back(LinePiece(knuckle, barEnd(end, barOffset)));
            pieces.push_back(CirclePiece(knuckle, kKnuckleRadius));
        }
    }
    for (const float top : {-2.f, 1.f})
        pieces.push_back(Path().AddRectangle(RectF::Between(barEnd(left, top), barEnd(1 - left, top + 1))));
    pieces.push_back(CirclePiece(rc.At(0.5, level), kKnuckleRadius));
}

// Not std::clamp: values from a file can make the range empty. The upper limit wins then.
void DragRatio(float& ratio, double to, double low, double high)
{
    if (std::isfinite(to))
        ratio = static_cast<float>(std::min(std::max(to, low), high));
}

void DragRod(int kind, double u, tHobDeskRatio& ratio)
{
    // The handle sits on the rod's axis, so that the rod is drawn under the pointer.
    constexpr double kLeftmost = 0.05;
    constexpr double kRightmost = 0.8;
    if (kind == HK_SHORT_CLAMP)
        return DragRatio(ratio.m_fRodWidthRatio, u - kRodAxis, kLeftmost, kRightmost);

    float reach = HasRing(kind) ? ratio.m_fRingWidthRatio : ratio.m_fClampWidthRatio;
    if (HasClamp(kind))
        reach = std::min(reach, ratio.m_fClampWidthRatio);
    DragRatio(ratio.m_fRodWidthRatio, u - kRodAxis, kLeftmost, reach - kHolderWidth);
}

void DragTilt(PointF pt, const RectF& rc, tHobDeskRatio& ratio)
{
    const PointF pivot = ShortClampPivot(rc, ratio);
    const int towardsHandle = Sign(OnRodAxis(rc, ratio, TiltHandleLevel(ratio)).y - pivot.y);
    const PointF pull = pt - pivot;
    if (towardsHandle == 0 || pull == PointF() || !pull.IsFinite())
        return;
    const double tilt = std::atan2(rc.h < 0 ? -pull.x : pull.x, towardsHandle * pull.y);
    ratio.m_dShortClampAngle = std::clamp(tilt, -kMaxTilt, kMaxTilt);
}

} // namespace

tHobDeskRatio DefaultHobDeskRatio(int kind)
{
    switch (kind) {
    case HK_CLAMP:
        return {.m_fClampHeightRatio = 0.3f, .m_fClampWidthRatio = 0.6f};
    case HK_CLAMP_RING:
        return {.m_fClampHeightRatio = 0.3f,
                .m_fClampWidthRatio = 0.6f,
                .m_fRingHeightRatio = 0.6f,
                .m_fRingWidthRatio = 0.5f};
    case HK_SHORT_CLAMP:
        return {.m_fShortClampTopRatio = 0.3f, .m_fShortClampBottomRatio = 0.5f};
    case HK_CENTER_CLAMP:
        return {.m_fRodWidthRatio = 0.425f, .m_fClampHeightRatio = 0.3f, .m_fClampWidthRatio = 0.2f};
    default:
        return {.m_fRingHeightRatio = 0.6f, .m_fRingWidthRatio = 0.6f};
    }
}

Pieces HobDeskPieces(int kind, const RectF& rc, const tHobDeskRatio& ratio)
{
    Pieces pieces;
    if (kind >= 0 && kind < HK_COUNT)
        AddRodAndBase(pieces, rc, ratio.m_fRodWidthRatio);
    if (HasRing(kind))
        pieces.push_back(Arm(rc, ratio.m_fRodWidthRatio, ratio.m_fRingHeightRatio, ratio.m_fRingWidthRatio, kRing));
    if (HasClamp(kind))
        AddClamp(pieces, rc, ratio);
    if (kind == HK_SHORT_CLAMP)
        AddShortClamp(pieces, rc, ratio);
    if (kind == HK_CENTER_CLAMP)
        AddCenterClamp(pieces, rc, ratio);
    return pieces;
}

std::vector<tPartHandle> HobDeskHandles(int kind, const RectF& rc, const tHobDeskRatio& ratio)
{
    if (kind < 0 || kind >= HK_COUNT)
        return {};
    if (kind == HK_CENTER_CLAMP) {
        return {{HANDLE_CLAMP_REACH, rc.At(ratio.m_fClampWidthRatio, ratio.m_fClampHeightRatio)},
                {HANDLE_CLAMP_HEIGHT, rc.At(0.5, ratio.m_fClampHeightRatio)}};
    }

    std::vector<tPartHandle> handles{{HANDLE_ROD, OnRodAxis(rc, ratio, kFootTop + 0.01)}};
    const auto addArm = [&](HobDeskHandle heightHandle, double height, HobDeskHandle reachHandle, double reach) {
        handles.push_back({heightHandle, OnRodAxis(rc, ratio, height + kHolderHeight / 2)});
        handles.push_back({reachHandle, rc.At(reach, height + kHolderHeight / 2)});
    };
    const auto addTilted = [&](HobDeskHandle handle, double level) {
        handles.push_back(
            {handle, RotatePoint(ratio.m_dShortClampAngle, OnRodAxis(rc, ratio, level), ShortClampPivot(rc, ratio))});
    };
    if (HasRing(kind))
        addArm(HANDLE_RING_HEIGHT, ratio.m_fRingHeightRatio, HANDLE_RING_REACH, ratio.m_fRingWidthRatio);
    if (HasClamp(kind))
        addArm(HANDLE_CLAMP_HEIGHT, ratio.m_fClampHeightRatio, HANDLE_CLAMP_REACH, ratio.m_fClampWidthRatio);
    if (kind == HK_SHORT_CLAMP) {
        addTilted(HANDLE_SHORT_CLAMP_TOP, ratio.m_fShortClampTopRatio + kKnobHeight + kBarHeight / 2);
        addTilted(HANDLE_SHORT_CLAMP_BOTTOM, ratio.m_fShortClampBottomRatio + kBarHeight / 2);
        addTilted(HANDLE_SHORT_CLAMP_TILT, TiltHandleLevel(ratio));
    }
    return handles;
}

void DragHobDeskPart(int kind, int handle, PointF pt, const RectF& rc, tHobDeskRatio& ratio)
{
    const std::vector handles = HobDeskHandles(kind, rc, ratio);
    if (std::ranges::find(handles, handle, &tPartHandle::handle) == handles.end())
        return;

    // Not finite in a frame without extent, which leaves the part where it is.
    const double u = static_cast<double>(pt.x - rc.x) / rc.w;
    const double v = static_cast<double>(pt.y - rc.y) / rc.h;
    const double besideRod = ratio.m_fRodWidthRatio + kHolderWidth;
    constexpr double kLowestHolder = kFootTop - kHolderHeight;
    constexpr double kShortClampHead = kKnobHeight + kBarHeight;

    switch (handle) {
    case HANDLE_ROD:
        return DragRod(kind, u, ratio);
    // A holder's handle sits halfway down its block, where the pointer then holds it.
    case HANDLE_RING_HEIGHT:
        return DragRatio(ratio.m_fRingHeightRatio, v - kHolderHeight / 2,
                         HasClamp(kind) ? ratio.m_fClampHeightRatio + kHolderHeight : 0, kLowestHolder);
    case HANDLE_RING_REACH:
        return DragRatio(ratio.m_fRingWidthRatio, u, besideRod, kRingEnd);
    case HANDLE_CLAMP_HEIGHT:
        if (kind == HK_CENTER_CLAMP)
            return DragRatio(ratio.m_fClampHeightRatio, v, kFingerReach, kFootTop - kFingerReach);
        return DragRatio(ratio.m_fClampHeightRatio, v - kHolderHeight / 2, 0,
                         HasRing(kind) ? ratio.m_fRingHeightRatio - kHolderHeight : kLowestHolder);
    case HANDLE_CLAMP_REACH:
        if (kind == HK_CENTER_CLAMP)
            return DragRatio(ratio.m_fClampWidthRatio, u, kFingerReach, 0.5);
        return DragRatio(ratio.m_fClampWidthRatio, u, besideRod, kJawHinge);
    case HANDLE_SHORT_CLAMP_TOP:
        return DragRatio(ratio.m_fShortClampTopRatio, v - kKnobHeight - kBarHeight / 2, 0,
                         ratio.m_fShortClampBottomRatio - kShortClampHead);
    case HANDLE_SHORT_CLAMP_BOTTOM:
        return DragRatio(ratio.m_fShortClampBottomRatio, v - kBarHeight / 2,
                         ratio.m_fShortClampTopRatio + kShortClampHead, kFootTop - kBarHeight);
    case HANDLE_SHORT_CLAMP_TILT:
        return DragTilt(pt, rc, ratio);
    }
}
