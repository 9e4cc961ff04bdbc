#include "objects/formula/FormulaText.h"

#include "platform/TextMetrics.h"

namespace {

// How far subscripts are lowered, as a fraction of the text's height.
constexpr double kSubscriptDrop = 0.4;

bool IsDigit(QChar character)
{
    return character >= u'0' && character <= u'9';
}

bool TakesSubscript(QChar character)
{
    return (character >= u'A' && character <= u'Z') || (character >= u'a' && character <= u'z') || character == u')';
}

} // namespace

FormulaText::FormulaText(QString text, const LogFont& font, Digits digits)
    : m_text(std::move(text)), m_font(font), m_subscriptFont(font.Scaled(kSubscriptScale)), m_digits(digits)
{
    const TextMetrics metrics(m_font);
    m_nLabelHeight = m_nTextHeight = metrics.Height();
    if (m_text.isEmpty())
        m_nWidth = metrics.Width(u" ");

    SplitIntoRuns();
    for (Run& run : m_runs) {
        const TextMetrics runMetrics = run.subscript ? TextMetrics(m_subscriptFont) : metrics;
        run.x = m_nWidth;
        run.width = Trunc(runMetrics.Width(Slice(run.start, run.end)));
        m_nWidth = Trunc(m_nWidth + run.width);
        if (run.subscript)
            m_nLabelHeight = DropOf(run) + runMetrics.Height();
    }
}

void FormulaText::SplitIntoRuns()
{
    bool afterSymbol = false;
    for (int i = 0; i < m_text.size(); ++i) {
        const bool isDigit = IsDigit(m_text.at(i));
        if (!isDigit)
            afterSymbol = TakesSubscript(m_text.at(i));
        const bool subscript = isDigit && afterSymbol && m_digits == Digits::Subscripted;
        if (m_runs.empty() || m_runs.back().subscript != subscript)
            m_runs.push_back({i, i, subscript});
        ++m_runs.back().end;
    }
}

int FormulaText::DropOf(const Run& run) const
{
    return run.subscript ? Trunc(kSubscriptDrop * m_nTextHeight) : 0;
}

Rect FormulaText::Ink() const
{
    Rect ink;
    for (const Run& run : m_runs)
        ink = ink.United(TextMetrics(FontOf(run)).Ink(Slice(run.start, run.end)).Translated({run.x, DropOf(run)}));
    return ink;
}

void FormulaText::Draw(Canvas& canvas, Point origin, Color color, const tTextCursor& selection) const
{
    for (const Run& run : m_runs) {
        const LogFont& font = FontOf(run);
        Point pen = origin + Point{run.x, DropOf(run)};
        const auto drawPart = [&](int start, int end, Color ink) {
            if (start < end)
                pen.x += canvas.DrawText(pen, Slice(start, end), font, ink);
        };
        const int low = std::clamp(selection.Low(), run.start, run.end);
        const int high = std::clamp(selection.High(), run.start, run.end);

        drawPart(run.start, low, color);
        if (low < high)
            canvas.FillRect({pen.x, origin.y, TextMetrics(font).Width(Slice(low, high)), m_nLabelHeight}, kBlack);
        drawPart(low, high, kWhite);
        drawPart(high, run.end, color);
    }
}

int FormulaText::IndexAt(int x) const
{
    if (m_runs.empty() || x <= 0)
        return 0;
    const auto run = std::ranges::find_if(m_runs, [x](const Run& r) { return x <= r.x + r.width; });
    if (run == m_runs.end())
        return static_cast<int>(m_text.size());

    // The caret goes to the nearer side of the character under x, however wide that is.
    const TextMetrics metrics(FontOf(*run));
    int left = run->x;
    for (int index = run->start, next = 0; index < run->end; index = next) {
        next = NextCharacter(m_text, index);
        const int right = left + metrics.Width(Slice(index, next));
        if (x <= right)
            return 2 * x < left + right ? index : next;
        left = right;
    }
    return run->end;
}

tCaret FormulaText::CaretAt(Point origin, int index) const
{
    if (m_runs.empty())
        return {origin, m_nTextHeight};
    index = std::clamp(index, 0, m_runs.back().end);
    const Run& run = *std::ranges::lower_bound(m_runs, index, {}, &Run::end);
    const Point offset{run.x + TextMetrics(FontOf(run)).Width(Slice(run.start, index)), DropOf(run)};
    const bool byDigit = m_digits == Digits::Subscripted && IsDigit(m_text[std::max(index - 1, 0)]);
    return {origin + offset, byDigit ? TextMetrics(m_subscriptFont).Height() : m_nTextHeight};
}
