#include "palettes/library/ReactionPalette.h"

#include "objects/core/ArrowHeads.h"
#include "objects/library/Templates.h"
#include "platform/TextMetrics.h"

namespace {

constexpr int kGlyphHeight = 18;

// The places of a sign's conditions, of scripts, valences and isotope numbers are small bars.
void Bar(Canvas& canvas, int left, int top, int right, int bottom, Color color)
{
    canvas.FillRect(RectF(left, top, right - left, bottom - top), color);
}

void DottedBox(Canvas& canvas, int left, int top, int right, int bottom, Color color)
{
    canvas.DrawPath(Path().AddPolygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}), {color, 1, true});
}

void DrawSymbol(Canvas& canvas, const Rect& rc, int item, Color color)
{
    const int L = rc.left;
    const int T = rc.top;
    const int R = rc.right;
    const int W = rc.Width();
    const int H = rc.Height();
    const Point c = rc.Center();
    const PixelPen pen{color};
    const auto polyline = [&](std::initializer_list<Point> points) {
        for (const Point* p = points.begin(); p + 1 != points.end(); ++p)
            canvas.DrawLine(p[0], p[1], pen);
    };
    const auto upperBar = [&] { Bar(canvas, c.x - 3, c.y - 4, c.x + 3, c.y - 2, color); };
    const auto lowerBar = [&] { Bar(canvas, c.x - 3, c.y + 3, c.x + 3, c.y + 5, color); };
    const auto rightArrow = [&] {
        polyline({{L + 2, c.y}, {R - 2, c.y}, {R - 5, c.y - 3}});
        polyline({{R - 2, c.y}, {R - 5, c.y + 3}});
    };
    const auto leftArrow = [&] {
        polyline({{R - 2, c.y}, {L + 2, c.y}, {L + 5, c.y - 3}});
        polyline({{L + 2, c.y}, {L + 5, c.y + 3}});
    };
    const auto ninth = [&](int k, int parts) { return static_cast<int>(T + static_cast<double>(k) * H / parts); };
    const tLineStyle headLine{.m_clrLine = color, .m_clrPatternFore = color};
    const int x1 = L + W / 4;
    const int x3 = L + 3 * W / 4;
    const int xc = (x1 + x3) / 2;
    const int y1 = T + H / 4;
    const int y3 = T + 3 * H / 4;

    switch (item) {
    case 0:
        upperBar();
        polyline({{L + 2, c.y - 1}, {R - 2, c.y - 1}});
        polyline({{L + 2, c.y + 1}, {R - 2, c.y + 1}});
        return lowerBar();
    case 1:
        upperBar();
        polyline({{L + 2, c.y - 1}, {R - 2, c.y - 1}, {R - 5, c.y - 4}});
        polyline({{R - 2, c.y + 1}, {L + 2, c.y + 1}, {L + 5, c.y + 4}});
        return lowerBar();
    case 2:
    case 3:
    case 4:
        upperBar();
        if (item != 3)
            rightArrow();
        if (item != 2)
            leftArrow();
        return lowerBar();
    case 5:
        Bar(canvas, c.x - 3, c.y - 7, c.x + 3, c.y - 5, color);
        polyline({{L + 2, c.y - 2}, {R - 2, c.y - 2}, {R - 5, c.y - 5}});
        polyline({{R - 2, c.y - 2}, {R - 5, c.y + 1}});
        polyline({{R - 2, c.y + 2}, {L + 2, c.y + 2}, {L + 5, c.y + 5}});
        polyline({{L + 2, c.y + 2}, {L + 5, c.y - 1}});
        return Bar(canvas, c.x - 3, c.y + 5, c.x + 3, c.y + 7, color);
    case 6:
    case 7:
    case 8:
        DottedBox(canvas, L + W / 4, T + H / 3, L + W / 2, T + 2 * H / 3, color);
        if (item != 8)
            Bar(canvas, L + W / 2 + 2, ninth(2, 9), L + 3 * W / 4, ninth(3, 9), color);
        if (item != 7)
            Bar(canvas, L + W / 2 + 2, ninth(6, 9), L + 3 * W / 4, ninth(7, 9), color);
        return;
    case 9:
    case 10:
    case 11:
        DottedBox(canvas, L + 3 * W / 7, T + H / 4, L + 5 * W / 7, T + 3 * H / 4 - 2, color);
        if (item != 11)
            Bar(canvas, L + 3 * W / 7 + 1, ninth(1, 9), L + 5 * W / 7, ninth(2, 9), color);
        if (item != 10)
            Bar(canvas, L + 3 * W / 7 + 1, ninth(8, 10), L + 5 * W / 7, ninth(9, 10), color);
        return;
    case 12:
        DottedBox(canvas, L + W / 2, T + H / 3, L + 3 * W / 4, T + 2 * H / 3, color);
        Bar(canvas, L + W / 4, T + H / 3, L + W / 2 - 2, ninth(4, 9), color);
        return Bar(canvas, L + W / 4, ninth(5, 9), L + W / 2 - 2, ninth(6, 9), color);
    case 13:
        upperBar();
        polyline({{L + 2, c.y}, {R - 2, c.y}});
        return lowerBar();
    case 14:
    case 15: {
        const bool up = item == 15;
        polyline({{xc, up ? y3 : y1}, {xc, up ? y1 : y3}});
        const float width = 3.0f * static_cast<float>(x3 - x1) / 5;
        const float height = static_cast<float>(y3 - y1) / 3;
        const float top = up ? static_cast<float>(y1) : y1 + 2.0f * static_cast<float>(y3 - y1) / 3;
        return DrawArrowHeadInRect(canvas, headLine, up ? HeadDirection::Up : HeadDirection::Down,
                                   {x1 + static_cast<float>(x3 - x1) / 5, top, width, height}, ARROWHEAD_NOTCHED);
    }
    case 16:
        return polyline({{c.x, c.y - 6}, {c.x - 6, c.y + 6}, {c.x + 6, c.y + 6}, {c.x, c.y - 6}});
    default: {
        const QChar glyph = FindReactionSymbol(item)->character;
        const LogFont font{.lfHeight = kGlyphHeight, .lfWeight = 1};
        const TextMetrics metrics(font);
        const int width = metrics.Width({&glyph, 1});
        canvas.DrawText(PointF(c.x - width / 2, c.y - metrics.Height() / 2), {&glyph, 1}, font, color);
    }
    }
}

} // namespace

const tPalette CReactionPopup::kPalette{
    .tooltip = u"等式符号",
    .message = WM_PICK_REACTION,
    .grid = {.rows = 6, .cols = 7, .cellWidth = 32, .cellHeight = 32},
    .itemCount = kReactionSymbolCount,
    .nameOf = [](int item) { return FindReactionSymbol(item)->name; },
    .paint = DrawCell,
};

void CReactionPopup::DrawCell(Canvas& canvas, const tCell& cell)
{
    DrawSymbol(canvas, cell.rect, cell.item, cell.Ink());
}
