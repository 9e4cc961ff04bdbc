#include "palettes/library/TemplatePalettes.h"

#include "objects/formula/FormulaText.h"

namespace {

struct tTemplateLook
{
    QStringView tooltip;
    tPaletteMessage message;
    tGrid grid;
    int initialChoice;
    int fontHeight; // Of the labels in the popup; on a face they are half its height.
    int bondPitch;  // Between the lines of a double or triple bond.
};

// In the order of TemplateFamily.
constexpr std::array<tTemplateLook, 6> kLooks{{
    {u"单键分子", WM_PICK_CSINGLE, {.rows = 4, .cols = 4, .cellWidth = 40, .cellHeight = 32}, 14, 14, 2},
    {u"双键分子", WM_PICK_CDOUBLE, {.rows = 7, .cols = 4, .cellWidth = 32, .cellHeight = 32}, 0, 12, 2},
    {u"三键分子", WM_PICK_CTHREE, {.rows = 4, .cols = 4, .cellWidth = 32, .cellHeight = 32}, 0, 12, 2},
    {u"简单基分子", WM_PICK_RADICEL, {.rows = 6, .cols = 9, .cellWidth = 56, .cellHeight = 32}, 0, 12, 1},
    {u"官能团分子式", WM_PICK_FUNCTIONGROUP, {.rows = 6, .cols = 10, .cellWidth = 60, .cellHeight = 60}, 0, 12, 1},
    {u"苯基", WM_PICK_BENZENE, {.rows = 4, .cols = 5, .cellWidth = 48, .cellHeight = 48}, 0, 12, 2},
}};

constexpr const tTemplateLook& LookOf(TemplateFamily family)
{
    return kLooks[static_cast<size_t>(family)];
}

// A label centred on a point as a whole, subscripts included. Given an area, it is moved sideways into it as far as it
// would stand out.
void DrawLabel(Canvas& canvas, Point center, const QString& label, const LogFont& font, Color color,
               const std::optional<Rect>& area = {})
{
    const FormulaText text(label, font);
    int left = center.x - text.Width() / 2;
    if (area)
        left = std::max(area->left, std::min(left, area->right - text.Width()));
    text.Draw(canvas, {left, center.y - text.TextHeight() / 2}, color);
}

// The lines of a bond of some order between two points on a level or one above the other.
void DrawBondLines(Canvas& canvas, Point from, Point to, int order, int pitch, Color color)
{
    const Point across = from.y == to.y ? Point{0, pitch} : Point{pitch, 0};
    const auto line = [&](int times) {
        const Point shift{across.x * times, across.y * times};
        canvas.DrawLine(from + shift, to + shift, {color});
    };
    if (order == 1 || order == 3)
        line(0);
    if (order >= 2) {
        line(-1);
        line(1);
    }
}

// Where the bond of a side leaves a box, and where it meets the frame around it.
std::pair<Point, Point> SideSpan(Port side, const Rect& box, const Rect& frame)
{
    const Point c = frame.Center();
    switch (side) {
    case PORT_LEFT:
        return {{box.left, c.y}, {frame.left, c.y}};
    case PORT_UP:
        return {{c.x, box.top}, {c.x, frame.top}};
    case PORT_RIGHT:
        return {{box.right, c.y}, {frame.right, c.y}};
    default:
        return {{c.x, box.bottom}, {c.x, frame.bottom}};
    }
}

// One atom in the middle half of the frame, with its bonds out to the frame's edges.
void DrawAtom(Canvas& canvas, const Rect& frame, const tOrganicNode& atom, const LogFont& font, int pitch, Color color)
{
    const int w = frame.Width();
    const int h = frame.Height();
    const Rect box{frame.left + w / 4, frame.top + h / 4, frame.left + 3 * w / 4, frame.top + 3 * h / 4};
    for (const Port side : kSides) {
        const auto [inner, outer] = SideSpan(side, box, frame);
        DrawBondLines(canvas, outer, inner, atom.m_nPort[side], pitch, color);
    }
    DrawLabel(canvas, box.Center(), atom.m_strText, font, color);
}

// A group on a grid of five by five cells: its root in the middle, and on each arm a bond in the inner cell and the
// child's label in the outer one. On a button's face, which is too narrow for that, a label keeps within the frame.
void DrawGroup(Canvas& canvas, const Rect& frame, const NodeGraph& group, const LogFont& font, int pitch, Color color,
               bool onFace)
{
    const int w = frame.Width();
    const int h = frame.Height();
    const auto cell = [&](int column, int row) {
        return Rect{frame.left + column * w / 5, frame.top + row * h / 5, frame.left + (column + 1) * w / 5,
                    frame.top + (row + 1) * h / 5};
    };
    const Rect middle = cell(2, 2);
    const tOrganicNode& root = group[NodeGraph::kRoot];
    for (const Port side : kSides) {
        const Point step = Outward(side, 1);
        const Rect inner = cell(2 + step.x, 2 + step.y);
        const Rect arm{std::min(inner.left, middle.left), std::min(inner.top, middle.top),
                       std::max(inner.right, middle.right), std::max(inner.bottom, middle.bottom)};
        const auto [from, to] = SideSpan(side, middle, arm);
        DrawBondLines(canvas, from, to, root.m_nPort[side], pitch, color);
        if (root.IsLinked(side))
            DrawLabel(canvas, cell(2 + 2 * step.x, 2 + 2 * step.y).Center(), group[root.m_nLink[side]].m_strText, font,
                      color, onFace ? std::optional(frame) : std::nullopt);
    }
    DrawLabel(canvas, middle.Center(), root.m_strText, font, color);
}

// A benzene ring in the middle half of the frame, with its stubs out to the frame's edges.
void DrawRing(Canvas& canvas, const Rect& frame, const tOrganicNode& ring, Color color)
{
    const int w = frame.Width();
    const int h = frame.Height();
    const int l = frame.left + w / 4;
    const int t = frame.top + h / 4;
    const int r = frame.left + 3 * w / 4;
    const int b = frame.top + 3 * h / 4;
    const PixelPen pen{color};
    const auto line = [&](Point from, Point to) { canvas.DrawLine(from, to, pen); };
    if (ring.m_nKind == ORG_RING_6) {
        const int xm = (l + r) / 2;
        const int q = (b - t) / 4;
        const std::array<std::pair<Port, Point>, 6> corners{{{PORT_LEFT, {l, t + q}},
                                                             {PORT_UP, {xm, t}},
                                                             {PORT_RIGHT, {r, t + q}},
                                                             {PORT_LOWER_RIGHT, {r, b - q}},
                                                             {PORT_DOWN, {xm, b}},
                                                             {PORT_LOWER_LEFT, {l, b - q}}}};
        for (const auto& [port, corner] : corners) {
            if (ring.m_nPort[port] == 0)
                continue;
            const bool vertical = port == PORT_UP || port == PORT_DOWN;
            const bool leftSide = port == PORT_LEFT || port == PORT_LOWER_LEFT;
            line(vertical ? Point{xm, port == PORT_UP ? frame.top : frame.bottom}
                          : Point{leftSide ? frame.left : frame.right, corner.y},
                 corner);
        }
        for (size_t i = 0; i < corners.size(); ++i)
            line(corners[i].second, corners[(i + 1) % corners.size()].second);
        line({xm, t + 2}, {l + 2, t + q + 2});
        line({l + 2, b - q - 2}, {xm, b - 2});
        line({r - 2, t + q}, {r - 2, b - q});
        return;
    }
    const int quarter = (r - l) / 4;
    const int ym = (t + b) / 2;
    if (ring.m_nPort[PORT_LEFT] != 0)
        line({frame.left, ym}, {l, ym});
    if (ring.m_nPort[PORT_RIGHT] != 0)
        line({frame.right, ym}, {r, ym});
    const std::array<Point, 6> corners{
        {{l + quarter, t}, {l, ym}, {l + quarter, b}, {r - quarter, b}, {r, ym}, {r - quarter, t}}};
    for (size_t i = 0; i < corners.size(); ++i)
        line(corners[i], corners[(i + 1) % corners.size()]);
    line({l + quarter + 2, t + 2}, {l + 3, ym});
    line({l + quarter, b - 2}, {r - quarter, b - 2});
    line({r - quarter - 2, t + 2}, {r - 3, ym});
}

template <TemplateFamily family>
void DrawTemplate(Canvas& canvas, const tCell& cell)
{
    const tTemplateLook& look = LookOf(family);
    const LogFont font{.lfHeight = cell.onFace ? cell.rect.Height() / 2 : look.fontHeight, .lfWeight = 1};
    const NodeGraph fragment = MakeTemplate(family, cell.item);
    const tOrganicNode& root = fragment[NodeGraph::kRoot];
    if (root.IsRing())
        DrawRing(canvas, cell.rect, root, cell.Ink());
    else if (fragment.Size() > 1)
        DrawGroup(canvas, cell.rect, fragment, font, look.bondPitch, cell.Ink(), cell.onFace);
    else
        DrawAtom(canvas, cell.rect, root, font, look.bondPitch, cell.Ink());
}

} // namespace

template <TemplateFamily family>
const tPalette TemplatePopup<family>::kPalette{
    .tooltip = LookOf(family).tooltip,
    .message = LookOf(family).message,
    .grid = LookOf(family).grid,
    .itemCount = TemplateCount(family),
    .initialChoice = LookOf(family).initialChoice,
    .paint = DrawTemplate<family>,
};

template class TemplatePopup<TemplateFamily::Single>;
template class TemplatePopup<TemplateFamily::Double>;
template class TemplatePopup<TemplateFamily::Triple>;
template class TemplatePopup<TemplateFamily::Radical>;
template class TemplatePopup<TemplateFamily::FunctionGroup>;
template class TemplatePopup<TemplateFamily::Benzene>;
