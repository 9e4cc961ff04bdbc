// The caret and the selection in one string, and the edits that the keyboard makes there. It does not hold the string,
// which belongs to whichever node is being edited. A surrogate pair counts as one character.
#pragma once

#include "objects/core/Capabilities.h"

struct tTextCursor
{
    int m_nCaretPos = 0;
    int m_nSelStart = 0; // The end that a drag moves.
    int m_nSelEnd = 0;   // The anchor.

    static tTextCursor At(qsizetype index);

    int Low() const { return std::min(m_nSelStart, m_nSelEnd); }
    int High() const { return std::max(m_nSelStart, m_nSelEnd); }
    bool HasSelection() const { return m_nSelStart != m_nSelEnd; }
    QString Selected(const QString& text) const { return text.mid(Low(), High() - Low()); }
    void Collapse() { *this = At(m_nCaretPos); }
    // The same selection with the caret at its start, as undo shows it.
    tTextCursor Ordered() const { return {Low(), Low(), High()}; }

    // One character to the left or the right, or, from a selection, to its start or its end. False at the ends and for
    // other keys.
    bool Step(const QString& text, ArrowKey key);
    // Puts the insertion in place of the selection, and the caret after it.
    void Replace(QString& text, const QString& insertion);
    // Removes the selection, or else the character before the caret.
    void Backspace(QString& text);

    bool operator==(const tTextCursor&) const = default;
};

// Whether a text shows nothing: empty, or the one blank that a run beside a sign keeps.
inline bool IsBlankText(QStringView text)
{
    return text.isEmpty() || text == u" ";
}

// The index after the character that starts at the given one.
int NextCharacter(QStringView text, int index);

// Removes the text's first character (Right, as Delete takes it from the start) or its last one (Left, as Backspace
// takes it from the end).
void RemoveEdgeCharacter(QString& text, ArrowKey edge);
