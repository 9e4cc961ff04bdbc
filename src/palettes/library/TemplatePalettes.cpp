#include "palettes/library/TemplatePalettes.h"

#include "objects/formula/FormulaText.h"
#include "platform/TextMetrics.h"

namespace {

struct tTemplateLook
{
    QStringView tooltip;
    tPaletteMessage message;
    tGrid grid;
    int initialChoice;
    int fontHeight; // Of the labels in the popup; on a face they are half its height.
    int bondPitch;  // Between the lines of a double or triple bond.
    // A label that is wider or taller than its box stops the bonds where it begins, instead of lying over them.
    bool bondsMeetLabel = false;
    // In the popup, a label with digits is set from its box's left edge, the digits in a font of three quarters
    // standing on the box's foot, and cut at the box's right edge.
    bool boxedDigits = false;
};

// In the order of TemplateFamily.
constexpr std::array<tTemplateLook, 6> kLooks{{
    {u"单键分子", WM_PICK_CSINGLE, {.rows = 4, .cols = 4, .cellWidth = 40, .cellHeight = 32}, 14, 14, 2, true},
    {u"双键分子", WM_PICK_CDOUBLE, {.rows = 7, .cols = 4, .cellWidth = 32, .cellHeight = 32}, 0, 12, 2, true},
    {u"三键分子", WM_PICK_CTHREE, {.rows = 4, .cols = 4, .cellWidth = 32, .cellHeight = 32}, 0, 12, 2, true},
    {u"简单基分子", WM_PICK_RADICEL, {.rows = 6, .cols = 9, .cellWidth = 56, .cellHeight = 32}, 0, 12, 1, true, true},
    {u"官能团分子式", WM_PICK_FUNCTIONGROUP, {.rows = 6, .cols = 10, .cellWidth = 60, .cellHeight = 60}, 0, 12, 1},
    {u"苯基", WM_PICK_BENZENE, {.rows = 4, .cols = 5, .cellWidth = 48, .cellHeight = 48}, 0, 12, 2},
}};

constexpr const tTemplateLook& LookOf(TemplateFamily family)
{
    return kLooks[static_cast<size_t>(family)];
}

// A label centred on a point as a whole, subscripts included.
class PlacedLabel
{
public:
    PlacedLabel(const QString& label, const LogFont& font, Point center)
        : m_text(label, font), m_origin{center.x - m_text.Width() / 2, center.y - m_text.TextHeight() / 2}
    {}

    // The cell of its letters.
    Rect Extent() const
    {
        return {m_origin.x, m_origin.y, m_origin.x + m_text.Width(), m_origin.y + m_text.TextHeight()};
    }
    void MoveSideways(int dx) { m_origin.x += dx; }
    // As far as it would stand out of the area.
    void KeepWithin(const Rect& area)
    {
        m_origin.x = std::max(area.left, std::min(m_origin.x, area.right - m_text.Width()));
    }
    void Draw(Canvas& canvas, Color color) const { m_text.Draw(canvas, m_origin, color); }

private:
    FormulaText m_text;
    Point m_origin;
};

bool HasDigit(const QString& text)
{
    return std::ranges::any_of(text, [](QChar character) { return character.isDigit(); });
}

// A label set from the box's left edge, its letters centred on the box's middle and its digits, in a font of three
// quarters, standing on the box's foot. It is cut at the box's edges.
void DrawBoxedLabel(Canvas& canvas, const Rect& box, const QString& label, const LogFont& font, Color color)
{
    const Canvas::Clip clip(canvas, RectF(box));
    LogFont digitFont = font;
    digitFont.lfHeight = font.lfHeight * 3 / 4;
    int x = box.left;
    for (qsizetype start = 0, end = 0; start < label.size(); start = end) {
        const bool digits = label[start].isDigit();
        end = start;
        while (end < label.size() && label[end].isDigit() == digits)
            ++end;
        const LogFont& runFont = digits ? digitFont : font;
        const int height = TextMetrics(runFont).Height();
        const int top = digits ? box.bottom - height : box.top + (box.Height() - height) / 2;
        x += canvas.DrawText(PointF(x, top), QStringView(label).sliced(start, end - start), runFont, color);
    }
}

// Where a line through a point, across a side, leaves a rectangle on that side.
Point EdgePoint(Port side, const Rect& rect, Point through)
{
    switch (side) {
    case PORT_LEFT:
        return {rect.left, through.y};
    case PORT_UP:
        return {through.x, rect.top};
    case PORT_RIGHT:
        return {rect.right, through.y};
    default:
        return {through.x, rect.bottom};
    }
}

// The lines of a bond of some order between two points on a level or one above the other. Each is drawn from its left
// or upper end, and so leaves out the pixel at the other; a bond with no room between its ends draws nothing.
void DrawBondLines(Canvas& canvas, Point from, Point to, int order, int pitch, Color color)
{
    if (to.x < from.x || to.y < from.y)
        std::swap(from, to);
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

// One atom in the middle half of the frame, with its bonds out to the frame's edges.
void DrawAtom(Canvas& canvas, const tCell& cell, const tOrganicNode& atom, const LogFont& font,
              const tTemplateLook& look)
{
    const Rect& frame = cell.rect;
    const int w = frame.Width();
    const int h = frame.Height();
    const Rect box{frame.left + w / 4, frame.top + h / 4, frame.left + 3 * w / 4, frame.top + 3 * h / 4};
    PlacedLabel label(atom.m_strText, font, box.Center());
    if (look.bondsMeetLabel && cell.onFace) {
        // A face has little room: a label that stands out of its box towards a bond on one side only moves off it,
        // as far as it stood out and the frame allows.
        const Rect extent = label.Extent();
        const bool left = atom.m_nPort[PORT_LEFT] != 0;
        const bool right = atom.m_nPort[PORT_RIGHT] != 0;
        if (left && !right)
            label.MoveSideways(std::max(0, std::min(box.left - extent.left, frame.right - extent.right)));
        else if (right && !left)
            label.MoveSideways(-std::max(0, std::min(extent.right - box.right, extent.left - frame.left)));
    }
    // A label set in its box is cut at the box's edges, so the bonds end there.
    const bool boxed = look.boxedDigits && !cell.onFace && HasDigit(atom.m_strText);
    const Rect stop = look.bondsMeetLabel && !boxed ? box.United(label.Extent()) : box;
    const Point center = frame.Center();
    for (const Port side : kSides) {
        DrawBondLines(canvas, EdgePoint(side, frame, center), EdgePoint(side, stop, center), atom.m_nPort[side],
                      look.bondPitch, cell.Ink());
    }
    if (boxed)
        DrawBoxedLabel(canvas, box, atom.m_strText, font, cell.Ink());
    else
        label.Draw(canvas, cell.Ink());
}

// Cells of a grid of five by five over the frame.
Rect FifthOf(const Rect& frame, int column, int row)
{
    const int w = frame.Width();
    const int h = frame.Height();
    return {frame.left + column * w / 5, frame.top + row * h / 5, frame.left + (column + 1) * w / 5,
            frame.top + (row + 1) * h / 5};
}

// A group on a grid of five by five cells: its root in the middle, and on each arm a bond in the inner cell and the
// child's label in the outer one.
void DrawGroup(Canvas& canvas, const Rect& frame, const NodeGraph& group, const LogFont& font, int pitch, Color color)
{
    const auto cell = [&](int column, int row) { return FifthOf(frame, column, row); };
    const Rect middle = cell(2, 2);
    const Point center = middle.Center();
    const tOrganicNode& root = group[NodeGraph::kRoot];
    for (const Port side : kSides) {
        const Point step = Outward(side, 1);
        const Rect inner = cell(2 + step.x, 2 + step.y);
        DrawBondLines(canvas, EdgePoint(side, middle, center), EdgePoint(side, inner, center), root.m_nPort[side],
                      pitch, color);
        if (root.IsLinked(side))
            PlacedLabel(group[root.m_nLink[side]].m_strText, font, cell(2 + 2 * step.x, 2 + 2 * step.y).Center())
                .Draw(canvas, color);
    }
    PlacedLabel(root.m_strText, font, center).Draw(canvas, color);
}

// The same group on a button's face, whose fifths are narrower than its letters. The labels keep within the frame,
// the root moves sideways off the labels beside it (to the middle between two), those above and below with it, and a
// bond runs from the root's label out to the frame's edge where it is open, or to the label at its other end on the
// left and right.
void DrawGroupOnFace(Canvas& canvas, const Rect& frame, const NodeGraph& group, const LogFont& font, int pitch,
                     Color color)
{
    const auto cellCenter = [&](int column, int row) { return FifthOf(frame, column, row).Center(); };
    const tOrganicNode& root = group[NodeGraph::kRoot];
    PlacedLabel rootLabel(root.m_strText, font, cellCenter(2, 2));
    std::array<std::optional<PlacedLabel>, kSides.size()> arms;
    for (const Port side : kSides) {
        if (!root.IsLinked(side))
            continue;
        const Point step = Outward(side, 2);
        auto& arm = arms[side - PORT_LEFT];
        arm.emplace(group[root.m_nLink[side]].m_strText, font, cellCenter(2 + step.x, 2 + step.y));
        arm->KeepWithin(frame);
    }

    const int room = frame.Width() / 10;
    const auto& left = arms[PORT_LEFT - PORT_LEFT];
    const auto& right = arms[PORT_RIGHT - PORT_LEFT];
    const int low = left ? left->Extent().right + room : frame.left;
    const int high = right ? right->Extent().left - room : frame.right;
    const Rect extent = rootLabel.Extent();
    int shift = 0;
    if ((extent.left < low && extent.right > high) || (left && right && (extent.left < low || extent.right > high)))
        shift = (low + high - extent.left - extent.right) / 2;
    else if (extent.right > high)
        shift = high - extent.right;
    else if (extent.left < low)
        shift = low - extent.left;
    rootLabel.MoveSideways(shift);
    // The labels above and below go along, so that they stay on their bonds through the root.
    for (const Port side : {PORT_UP, PORT_DOWN}) {
        if (auto& arm = arms[side - PORT_LEFT]) {
            arm->MoveSideways(shift);
            arm->KeepWithin(frame);
        }
    }

    const Rect rootExtent = rootLabel.Extent();
    const Point through{(rootExtent.left + rootExtent.right) / 2, cellCenter(2, 2).y};
    for (const Port side : kSides) {
        const auto& arm = arms[side - PORT_LEFT];
        const Point out = Outward(side, 1);
        Point from = EdgePoint(side, rootExtent, through);
        Point to = arm ? EdgePoint(FacingPort(side), arm->Extent(), through) : EdgePoint(side, frame, through);
        if (out.x == 0 && arm) {
            // Up and down there is no room between two labels: such a bond keeps to its cell.
            from = EdgePoint(side, FifthOf(frame, 2, 2), through);
            to = EdgePoint(side, FifthOf(frame, 2, 2 + out.y), through);
        }
        if ((to.x - from.x) * out.x + (to.y - from.y) * out.y > 0)
            DrawBondLines(canvas, from, to, root.m_nPort[side], pitch, color);
        if (arm)
            arm->Draw(canvas, color);
    }
    rootLabel.Draw(canvas, color);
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
    else if (fragment.Size() > 1 && cell.onFace)
        DrawGroupOnFace(canvas, cell.rect, fragment, font, look.bondPitch, cell.Ink());
    else if (fragment.Size() > 1)
        DrawGroup(canvas, cell.rect, fragment, font, look.bondPitch, cell.Ink());
    else
        DrawAtom(canvas, cell, root, font, look);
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
