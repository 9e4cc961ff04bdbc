// One text of a formula, measured in its font: digits that follow a letter or ')' are set as subscripts. Layout,
// drawing and the caret all ask it, so they cannot disagree. Positions are relative to the text's top-left corner.
#pragma once

#include "objects/core/TextCursor.h"
#include "platform/Canvas.h"

// Font heights, as fractions of the formula's own.
constexpr double kSubscriptScale = 0.7;
constexpr double kConditionScale = 0.6;

class FormulaText
{
public:
    enum class Digits
    {
        Subscripted,
        Plain,
    };

    FormulaText(QString text, const LogFont& font, Digits digits = Digits::Subscripted);

    // An empty text is as wide as a blank.
    int Width() const { return m_nWidth; }
    // The height of the font's cell.
    int TextHeight() const { return m_nTextHeight; }
    // The same down to the foot of the subscripts, where there are any.
    int LabelHeight() const { return m_nLabelHeight; }

    // What its letters cover, from its origin; it can reach out of the text's cell.
    Rect Ink() const;

    // The selected characters are white on black.
    void Draw(Canvas& canvas, Point origin, Color color, const tTextCursor& selection = {}) const;

    // Where a click puts the caret: at the nearer side of the character under x; before the text or after it where x
    // lies outside it.
    int IndexAt(int x) const;
    // It is shorter next to a digit, and lowered after a subscript.
    tCaret CaretAt(Point origin, int index) const;

private:
    struct Run
    {
        int start;
        int end;
        bool subscript;
        int x = 0;
        int width = 0;
    };

    void SplitIntoRuns();
    const LogFont& FontOf(const Run& run) const { return run.subscript ? m_subscriptFont : m_font; }
    int DropOf(const Run& run) const;
    QStringView Slice(int start, int end) const { return QStringView(m_text).sliced(start, end - start); }

    QString m_text;
    LogFont m_font;
    LogFont m_subscriptFont;
    Digits m_digits;
    std::vector<Run> m_runs;
    int m_nWidth = 0;
    int m_nTextHeight = 0;
    int m_nLabelHeight = 0;
};
