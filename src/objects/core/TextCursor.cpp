#include "objects/core/TextCursor.h"

namespace {

bool IsPairAt(QStringView text, int index)
{
    return index >= 0 && index + 1 < text.size() && text[index].isHighSurrogate() && text[index + 1].isLowSurrogate();
}

int PreviousCharacter(QStringView text, int index)
{
    return index - (IsPairAt(text, index - 2) ? 2 : 1);
}

} // namespace

int NextCharacter(QStringView text, int index)
{
    return index + (IsPairAt(text, index) ? 2 : 1);
}

tTextCursor tTextCursor::At(qsizetype index)
{
    const int position = static_cast<int>(index);
    return {position, position, position};
}

bool tTextCursor::Step(const QString& text, ArrowKey key)
{
    if (HasSelection() && (key == ArrowKey::Left || key == ArrowKey::Right))
        *this = At(key == ArrowKey::Left ? Low() : High());
    else if (key == ArrowKey::Left && m_nCaretPos > 0)
        *this = At(PreviousCharacter(text, m_nCaretPos));
    else if (key == ArrowKey::Right && m_nCaretPos < text.size())
        *this = At(NextCharacter(text, m_nCaretPos));
    else
        return false;
    return true;
}

void tTextCursor::Replace(QString& text, const QString& insertion)
{
    text = text.left(Low()) + insertion + text.mid(High());
    *this = At(Low() + insertion.size());
}

void tTextCursor::Backspace(QString& text)
{
    if (!HasSelection() && m_nCaretPos > 0)
        m_nSelStart = PreviousCharacter(text, m_nCaretPos);
    Replace(text, {});
}

void RemoveEdgeCharacter(QString& text, ArrowKey edge)
{
    if (text.isEmpty())
        return;
    if (edge == ArrowKey::Right)
        text.remove(0, NextCharacter(text, 0));
    else
        text.truncate(PreviousCharacter(text, static_cast<int>(text.size())));
}
