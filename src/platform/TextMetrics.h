// Measures text in one font. It needs no canvas and gives the same whole units at every zoom; widths add up, since
// there is no kerning. It is cheap to construct: what it has measured is cached for each font.
#pragma once

#include "platform/LogFont.h"

#include <QGlyphRun>

#include <memory>
#include <vector>

class PrintedText;

class TextMetrics
{
public:
    explicit TextMetrics(const LogFont& font);

    // The height of the cell, whose top-left corner is a text's origin.
    int Height() const;
    // From the top of the cell to the baseline.
    int Ascent() const;
    // Trailing blanks count.
    int Width(QStringView text) const;
    // What the glyphs cover, from the text's origin, in whole units; empty where nothing shows. Slanted letters,
    // descenders and accents can reach out of the cell, the more the larger the font.
    Rect Ink(QStringView text) const;

    // The text's glyphs, placed from its origin, each noted with its character where that is asked for. For Canvas.
    std::vector<QGlyphRun> Glyphs(QStringView text, PrintedText* printed = nullptr) const;

    class Face;

private:
    std::shared_ptr<Face> m_face;
};
