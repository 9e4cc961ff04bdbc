#include "objects/model/ModelScene.h"

#include "objects/core/Handles.h"
#include "objects/core/Paint.h"

namespace {

constexpr float kLineGap = 2;
// A stick starts this far from its ball's centre, in radii, so that the outer lines of a triple bond meet the ball too.
constexpr double kStickInset = 0.8;
// Of a stick and a ball at one depth, the ball is in front.
constexpr double kStickDepthBias = 0.5;
constexpr float kPickRingMargin = 3;

constexpr float kAxisOverhang = 12;
constexpr int kAxisLabelHeight = 14;
constexpr std::array kAxisColors{kRed, Color{0xFF008000}, kBlue};

double LinePitch(const tLineStyle& line)
{
    return UsablePenWidth(line.m_fWidth) + kLineGap;
}

} // namespace

Path BondLines(PointF from, PointF to, int order, double pitch)
{
    const double across = Direction(from, to) + kPi / 2;
    Path lines;
    for (int i = 0; i < order; ++i) {
        const double shift = (i - (order - 1) / 2.0) * pitch;
        lines.MoveTo(Polar(from, shift, across)).LineTo(Polar(to, shift, across));
    }
    return lines;
}

ModelScene::ModelScene(const Molecule& molecule, const tModelLook& look, const RectF& frame)
    : m_molecule(molecule), m_look(look)
{
    std::ranges::transform(look.m_bonds, m_lengths.begin(), &tBondLineProp::m_fLength);
    m_positions = molecule.Positions(m_lengths);
    for (Vec3& position : m_positions)
        position = Turned(position);

    const RectF bounds = MeasureBounds();
    const PointF offset = look.m_nPlacement == MODEL_CENTERED ? frame.Center() - bounds.Center()
                                                              : frame.Normalized().TopLeft() - bounds.TopLeft();
    // Whole units, so that a moved model keeps its pixels.
    m_offset = {std::floor(offset.x + 0.5f), std::floor(offset.y + 0.5f)};
    m_bounds = bounds.Translated(m_offset);
}

Vec3 ModelScene::Turned(Vec3 v) const
{
    return ::Turned(v, {m_look.m_dRotateAngleX, m_look.m_dRotateAngleY, m_look.m_dRotateAngleZ});
}

Vec3 ModelScene::BondEnd(const tModelBond& bond) const
{
    if (!bond.IsOpen())
        return m_positions[bond.m_nTo];
    return m_positions[bond.m_nFrom] + Turned(bond.m_direction) * BondLength(bond, m_lengths);
}

RectF ModelScene::MeasureBounds() const
{
    RectF bounds; // The root lies at the origin.
    for (size_t i = 0; i < m_positions.size(); ++i)
        bounds = bounds.United(BallBounds(OnPage(m_positions[i]), m_molecule.Balls()[i], m_look.m_font));
    for (const tModelBond& bond : m_molecule.Bonds()) {
        const double halfWidth = bond.m_nOrder * LinePitch(m_look.m_bonds[bond.m_nOrder - 1].m_Line) / 2;
        bounds =
            bounds.United(RectF::Between(OnPage(m_positions[bond.m_nFrom]), OnPage(BondEnd(bond))).Inflated(halfWidth));
    }
    return bounds;
}

void ModelScene::DrawStick(Canvas& canvas, const tModelBond& bond) const
{
    const Vec3 start = m_positions[bond.m_nFrom];
    const Vec3 end = BondEnd(bond);
    const PointF from = OnPage(start);
    const PointF to = OnPage(end);
    // The projection can stretch a stick, but not the ball that it must still touch.
    const double length = std::max((end - start).Length(), Distance(from, to));
    const double head = kStickInset * m_molecule.Balls()[bond.m_nFrom].m_nRadius;
    const double tail = bond.IsOpen() ? 0 : kStickInset * m_molecule.Balls()[bond.m_nTo].m_nRadius;
    if (head + tail >= length)
        return;
    const tLineStyle& line = m_look.m_bonds[bond.m_nOrder - 1].m_Line;
    StrokePath(canvas,
               BondLines(Lerp(from, to, head / length), Lerp(to, from, tail / length), bond.m_nOrder, LinePitch(line)),
               line);
}

void ModelScene::Draw(Canvas& canvas) const
{
    // Balls are numbered first, then bonds.
    std::vector<std::pair<double, size_t>> byDepth;
    for (const Vec3& position : m_positions)
        byDepth.emplace_back(position.z, byDepth.size());
    for (const tModelBond& bond : m_molecule.Bonds())
        byDepth.emplace_back((m_positions[bond.m_nFrom].z + BondEnd(bond).z) / 2 - kStickDepthBias, byDepth.size());
    std::ranges::sort(byDepth);

    for (const auto& [depth, index] : byDepth) {
        if (index < m_positions.size())
            DrawBall(canvas, OnPage(m_positions[index]), m_molecule.Balls()[index], m_look.m_font);
        else
            DrawStick(canvas, m_molecule.Bonds()[index - m_positions.size()]);
    }
}

std::array<Segment, 3> ModelScene::Axes() const
{
    const PointF center = m_bounds.Center();
    const double length = std::max(m_bounds.w, m_bounds.h) / 2 + kAxisOverhang;
    const auto axis = [&](Vec3 direction) {
        const PointF reach = ProjectOblique(Turned(direction) * length);
        return Segment{center - reach, center + reach};
    };
    return {axis({1, 0, 0}), axis({0, -1, 0}), axis({0, 0, 1})};
}

RectF ModelScene::BoundsWithAxes() const
{
    RectF bounds = m_bounds;
    for (const auto [from, to] : Axes())
        bounds = bounds.United(RectF::Between(from, to).Inflated(kAxisLabelHeight + 1));
    return bounds;
}

void ModelScene::DrawAxes(Canvas& canvas) const
{
    for (size_t i = 0; const auto [from, to] : Axes()) {
        canvas.StrokeLine(from, to, {kAxisColors[i], 1, DASH_DASH});
        DrawBallLabel(canvas, Polar(to, kAxisLabelHeight / 2, Direction(from, to)), QStringView(u"XYZ").sliced(i, 1),
                      {.lfHeight = kAxisLabelHeight}, kAxisColors[i]);
        ++i;
    }
}

Path ModelScene::Rim(int ball, double margin) const
{
    const double diameter = 2 * (m_molecule.Balls()[ball].m_nRadius + margin);
    return Path().AddEllipse(RectF::Around(BallCenter(ball), diameter, diameter));
}

void ModelScene::DrawEditMarks(Canvas& canvas) const
{
    if (m_molecule.CurrentBall() != kNoIndex)
        canvas.Stroke(Rim(m_molecule.CurrentBall(), kPickRingMargin), {kRed});
    if (m_molecule.CurrentSlot() != kNoIndex)
        DrawPointMark(canvas, OnPage(BondEnd(m_molecule.Bonds()[m_molecule.CurrentSlot()])));
}

Path ModelScene::Skeleton() const
{
    Path skeleton;
    for (int ball = 0; ball < std::ssize(m_positions); ++ball)
        skeleton.AddPath(Rim(ball, 0));
    for (const tModelBond& bond : m_molecule.Bonds())
        skeleton.MoveTo(OnPage(m_positions[bond.m_nFrom])).LineTo(OnPage(BondEnd(bond)));
    return skeleton;
}

int ModelScene::BallAt(PointF pt) const
{
    int front = kNoIndex;
    for (int ball = 0; ball < std::ssize(m_positions); ++ball) {
        if (Distance(BallCenter(ball), pt) <= m_molecule.Balls()[ball].m_nRadius &&
            (front == kNoIndex || m_positions[ball].z >= m_positions[front].z))
            front = ball;
    }
    return front;
}

int ModelScene::NearestSlot(PointF pt, int ball) const
{
    int nearest = kNoIndex;
    std::pair<bool, double> best;
    for (int index = 0; const tModelBond& bond : m_molecule.Bonds()) {
        const std::pair remoteness{bond.m_nFrom != ball, Distance(OnPage(BondEnd(bond)), pt)};
        if (bond.IsOpen() && (nearest == kNoIndex || remoteness < best)) {
            nearest = index;
            best = remoteness;
        }
        ++index;
    }
    return nearest;
}
