// A molecule as it shows on the page: turned, projected, and placed in a frame. Drawing, hit tests and bounds all
// read this one layout.
#pragma once

#include "objects/core/Properties.h"
#include "objects/model/Molecule.h"

enum ModelPlacement
{
    MODEL_TOP_LEFT = 1,
    MODEL_CENTERED,
};

// Everything but the molecule that decides the picture.
struct tModelLook
{
    std::array<tBondLineProp, kMaxBondOrder> m_bonds{
        {{{.m_fWidth = 2}, 40}, {{.m_fWidth = 2}, 40}, {{.m_fWidth = 2}, 40}}};
    tFontProp m_font{{.lfHeight = 12}};
    double m_dRotateAngleX = 0;
    double m_dRotateAngleY = 0;
    double m_dRotateAngleZ = 0;
    int m_nPlacement = MODEL_CENTERED;

    bool operator==(const tModelLook&) const = default;
};

// Refers to the molecule and the look, which must outlive it.
class ModelScene
{
public:
    ModelScene(const Molecule& molecule, const tModelLook& look, const RectF& frame);

    // Of the balls, their labels and the sticks.
    const RectF& Bounds() const { return m_bounds; }
    // The same with the axes.
    RectF BoundsWithAxes() const;

    // From the back to the front.
    void Draw(Canvas& canvas) const;
    void DrawAxes(Canvas& canvas) const;
    // Rings the picked ball and dots the current slot.
    void DrawEditMarks(Canvas& canvas) const;
    // Bare circles and lines, for a drag outline.
    Path Skeleton() const;

    // Where the ball's centre shows.
    PointF BallCenter(int ball) const { return OnPage(m_positions[ball]); }
    // The frontmost ball at the point; kNoIndex for none.
    int BallAt(PointF pt) const;
    // The open bond whose end is nearest, of the given ball if that has any; kNoIndex for none.
    int NearestSlot(PointF pt, int ball) const;

private:
    Vec3 Turned(Vec3 v) const;
    PointF OnPage(Vec3 p) const { return ProjectOblique(p) + m_offset; }
    Vec3 BondEnd(const tModelBond& bond) const;
    std::array<Segment, 3> Axes() const;
    Path Rim(int ball, double margin) const;
    RectF MeasureBounds() const;
    void DrawStick(Canvas& canvas, const tModelBond& bond) const;

    const Molecule& m_molecule;
    const tModelLook& m_look;
    BondLengths m_lengths{};
    std::vector<Vec3> m_positions;
    PointF m_offset;
    RectF m_bounds;
};

// The lines of a bond, side by side at the given pitch.
Path BondLines(PointF from, PointF to, int order, double pitch);
