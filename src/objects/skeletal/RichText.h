// The characters of a skeletal structure's text, each with its own font and script level, and their layout.
#pragma once

#include "objects/core/Styles.h"

enum TextNodeType : int
{
    TEXT_NORMAL,
    TEXT_SUPERSCRIPT,
    TEXT_SUBSCRIPT,
    TEXT_LINE_BREAK,
};

// The height of a script's font, as a fraction of the normal one.
constexpr double kTextScriptScale = 0.7;
// How much of its own height a script reaches beyond the character that it follows.
constexpr double kTextScriptOverhang = 0.2;

struct tTextNode
{
    TextNodeType m_nType = TEXT_NORMAL;
    int m_nChar = 0; // A UTF-16 unit.
    int m_nFont = 0; // An index into the text's fonts.

    bool operator==(const tTextNode&) const = default;
};

// Where a node lies, from the text's top-left corner. A line break lies at the start of the line that it opens.
struct tTextCell
{
    int x = 0;
    int y = 0;
    int height = 0;
    int width = 0;
    int lineHeight = 0;

    Rect Box() const { return {x, y, x + width, y + height}; }
};

struct tTextLayout
{
    std::vector<tTextCell> cells; // One for each node.
    int width = 0;
    int height = 0;
};

struct tRichText
{
    std::vector<tTextNode> m_arrNodes;
    std::vector<tFontProp> m_arrFonts; // Only ever grows.

    int Count() const { return static_cast<int>(m_arrNodes.size()); }
    const tFontProp& FontOf(int node) const { return m_arrFonts[m_arrNodes[node].m_nFont]; }
    int FindOrAddFont(const tFontProp& font);
    // What a node shows: nothing for a line break, and a whole surrogate pair for its first half.
    QString CharToString(int node) const;
    tTextLayout MeasureCells() const;

    bool operator==(const tRichText&) const = default;
};
