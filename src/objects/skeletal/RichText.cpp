#include "objects/skeletal/RichText.h"

#include "platform/TextMetrics.h"

namespace {

// A document may hold a text of any length.
int SaturatedSum(int a, int b)
{
    return std::min(a + b, kMaxCoordinate);
}

// Places the measured cells of one line, and returns its width. A superscript and a subscript that follow each other
// are stacked.
int AlignLineCells(std::span<const tTextNode> nodes, std::span<tTextCell> cells, int lineTop, int lineHeight)
{
    tTextCell base{.y = lineTop}; // The character to which scripts belong.
    if (!nodes.empty() && nodes[0].m_nType != TEXT_NORMAL) {
        lineHeight = cells[0].height;
        base.height = Trunc(lineHeight / kTextScriptScale);
        if (const auto normal = std::ranges::find(nodes, TEXT_NORMAL, &tTextNode::m_nType); normal != nodes.end()) {
            base.height = cells[normal - nodes.begin()].height;
            base.y += (lineHeight - base.height) / 2;
        }
    }

    int lineEnd = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        tTextCell& cell = cells[i];
        const TextNodeType type = nodes[i].m_nType;
        cell.lineHeight = lineHeight;
        if (type == TEXT_NORMAL) {
            cell.x = lineEnd;
            cell.y = lineTop + (lineHeight - cell.height) / 2;
            base = cell;
        } else {
            const tTextCell& previous = i > 0 && nodes[i - 1].m_nType == type ? cells[i - 1] : base;
            cell.x = SaturatedSum(previous.x, previous.width);
            cell.y = Trunc(type == TEXT_SUPERSCRIPT ? base.y - kTextScriptOverhang * cell.height
                                                    : base.y + base.height - (1 - kTextScriptOverhang) * cell.height);
        }
        lineEnd = std::max(lineEnd, SaturatedSum(cell.x, cell.width));
    }
    return lineEnd;
}

} // namespace

int tRichText::FindOrAddFont(const tFontProp& font)
{
    const auto index = std::ranges::find(m_arrFonts, font) - m_arrFonts.begin();
    if (index == std::ssize(m_arrFonts))
        m_arrFonts.push_back(font);
    return static_cast<int>(index);
}

QString tRichText::CharToString(int node) const
{
    const auto unit = [this](int i) { return QChar(static_cast<char16_t>(m_arrNodes[i].m_nChar)); };
    if (m_arrNodes[node].m_nType == TEXT_LINE_BREAK || unit(node).isLowSurrogate())
        return {};
    QString text(unit(node));
    if (unit(node).isHighSurrogate() && node + 1 < Count() && unit(node + 1).isLowSurrogate())
        text += unit(node + 1);
    return text;
}

tTextLayout tRichText::MeasureCells() const
{
    tTextLayout layout{std::vector<tTextCell>(m_arrNodes.size())};
    int lineStart = 0;
    // Neither is reset, so a line is never lower than those above it.
    int lineHeight = 0;
    int normalHeight = 0;
    const auto endLine = [&](int end) {
        const int width = AlignLineCells(std::span(m_arrNodes).subspan(lineStart, end - lineStart),
                                         std::span(layout.cells).subspan(lineStart), layout.height, lineHeight);
        layout.width = std::max(layout.width, width);
        layout.height = SaturatedSum(layout.height, lineHeight);
        lineStart = end + 1;
    };

    for (int i = 0; i < Count(); ++i) {
        tTextCell& cell = layout.cells[i];
        if (m_arrNodes[i].m_nType == TEXT_LINE_BREAK) {
            endLine(i);
            cell = {.y = layout.height, .lineHeight = lineHeight};
            continue;
        }
        const TextMetrics metrics(FontOf(i).m_lf);
        cell.width = metrics.Width(CharToString(i));
        cell.height = metrics.Height();
        if (m_arrNodes[i].m_nType == TEXT_NORMAL)
            normalHeight = lineHeight = std::max(lineHeight, cell.height);
        else if (i == 0)
            lineHeight = cell.height;
        else
            lineHeight = std::max(lineHeight, Trunc(kTextScriptOverhang * cell.height + normalHeight));
    }
    endLine(Count());
    return layout;
}
