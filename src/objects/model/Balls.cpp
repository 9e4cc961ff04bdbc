#include "objects/model/Balls.h"

#include "objects/core/Paint.h"
#include "platform/TextMetrics.h"

namespace {

struct tBallColors
{
    QStringView label;
    Color right;
    Color left;
};

constexpr tBallColors kCarbon{u"C", kRed, kYellow};
constexpr std::array<tBallColors, 8> kOtherColors{{
    {u"H", kBlue, {0xFF40E0D0}},
    {u"OH", {0xFF008000}, {0xFF98FB98}},
    {u"O", kGreen, {0xFFAFEEEE}},
    {u"Cl", kYellow, {0xFF009300}},
    {u"Br", {0xFF800000}, {0xFFFFAD5B}},
    {u"NO2", {0xFF800000}, {0xFFF50000}},
    {u"CHO", {0xFF0000B4}, {0xFFC0FFFF}},
    {u"COOH", {0xFF008080}, {0xFFC0C0C0}},
}};

constexpr int kRightToLeftGradient = 2;
constexpr double kSubscriptDrop = 0.3;

LogFont CharacterFont(QChar character, const LogFont& font)
{
    return character.isDigit() ? font.Scaled(5. / 6) : font;
}

RectF LabelBox(PointF center, QStringView label, const LogFont& font)
{
    double width = 0;
    for (const QChar& character : label)
        width += TextMetrics(CharacterFont(character, font)).Width({&character, 1});
    return RectF::Around(center, width, TextMetrics(font).Height());
}

bool ShowsLabel(const tAtomProp& atom)
{
    return atom.m_bShowText && atom.m_nTextSize > 0;
}

RectF Disc(PointF center, const tAtomProp& atom)
{
    return RectF::Around(center, 2 * atom.m_nRadius, 2 * atom.m_nRadius);
}

// The rim, with a meridian and a parallel on either side of the middle.
Path Mesh(const RectF& disc)
{
    return Path().AddEllipse(disc).AddEllipse(disc.Part(0.25, 0, 0.5, 1)).AddEllipse(disc.Part(0, 0.25, 1, 0.5));
}

} // namespace

void SerializeAtomProp(tAtomProp& atom, CArchive& ar)
{
    ar.Fields(atom.m_strText, atom.m_nRadius, atom.m_nTextSize);
    SerializeLineStyle(atom.m_line, ar);
    SerializeFillStyle(atom.m_fill, ar);
    ar.Fields(atom.m_bShowText, atom.m_nDisplayMode);
    ar.Require(atom.m_nRadius >= 0 && atom.m_nRadius <= kMaxBallRadius);
}

tFillStyle BallFill(QStringView label)
{
    const auto other = std::ranges::find(kOtherColors, label, &tBallColors::label);
    const tBallColors& colors = other == kOtherColors.end() ? kCarbon : *other;
    return {.m_nFillType = FILL_GRADIENT,
            .m_nGradientStyle = kRightToLeftGradient,
            .m_clrGradient1 = colors.right,
            .m_clrGradient2 = colors.left};
}

void DrawBall(Canvas& canvas, PointF center, const tAtomProp& atom, const tFontProp& font)
{
    const RectF disc = Disc(center, atom);
    if (atom.m_nDisplayMode == ATOM_SOLID) {
        const Path rim = Path().AddEllipse(disc);
        FillPath(canvas, rim, atom.m_fill);
        StrokePath(canvas, rim, atom.m_line);
    } else {
        StrokePath(canvas, Mesh(disc), atom.m_line);
    }
    if (ShowsLabel(atom))
        DrawBallLabel(canvas, center, atom.m_strText, font.m_lf.WithHeight(atom.m_nTextSize), font.m_clrText.ToColor());
}

void DrawBallLabel(Canvas& canvas, PointF center, QStringView label, const LogFont& font, Color color)
{
    const RectF box = LabelBox(center, label, font);
    PointF pen(std::round(box.x), std::round(box.y));
    for (const QChar& character : label) {
        const PointF drop(0, character.isDigit() ? Trunc(box.h * kSubscriptDrop) : 0);
        pen.x += canvas.DrawText(pen + drop, {&character, 1}, CharacterFont(character, font), color);
    }
}

RectF BallBounds(PointF center, const tAtomProp& atom, const tFontProp& font)
{
    const RectF ball = Disc(center, atom).Inflated(UsablePenWidth(atom.m_line.m_fWidth) / 2);
    if (!ShowsLabel(atom))
        return ball;
    const RectF label = LabelBox(center, atom.m_strText, font.m_lf.WithHeight(atom.m_nTextSize));
    return ball.United(label.Inflated(label.h * kSubscriptDrop / 2));
}
