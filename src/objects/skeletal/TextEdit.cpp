#include "objects/skeletal/TextObj.h"
#include "platform/TextMetrics.h"

#include <limits>

namespace {

// The character that documents hold in a line break.
constexpr char16_t kLineBreakChar = 0x52;

bool IsScript(TextNodeType type)
{
    return type == TEXT_SUPERSCRIPT || type == TEXT_SUBSCRIPT;
}

// How far the caret's top lies below that of the character before it, in heights of that character.
double CaretDrop(TextNodeType typing, TextNodeType previous)
{
    constexpr double kRise = kTextScriptOverhang;
    constexpr double kNormal = 1 / kTextScriptScale;
    constexpr double kDrops[3][4]{
        {0, kRise, kRise - kNormal, 0},
        {-kRise, 0, -kNormal, 0},
        {1 - kRise, kRise + kNormal - 1, 0, 0},
    };
    return kDrops[typing][previous];
}

} // namespace

bool CTextObj::IsLineStart(int index) const
{
    return index == 0 || m_text.m_arrNodes[index - 1].m_nType == TEXT_LINE_BREAK;
}

// The place between characters that is nearest to a point on one of them.
std::optional<int> CTextObj::IndexAt(Point pt) const
{
    const tTextLayout layout = Layout();
    pt = pt - Origin(layout);
    for (int index = 0; const tTextCell& cell : layout.cells) {
        if (cell.Box().Contains(pt))
            return pt.x < cell.x + cell.width / 2 ? index : index + 1;
        ++index;
    }
    return {};
}

void CTextObj::SetCaretFromPoint(Point pt)
{
    m_bEditing = true;
    if (m_text.Count() > 0 && pt.x >= m_rcObj.Right()) {
        PlaceCaret(m_text.Count() - 1);
    } else if (const auto index = IndexAt(pt)) {
        PlaceCaret(*index);
        TypeAsBeside(*index);
    }
}

void CTextObj::TypeAsBeside(int index)
{
    const int neighbor = IsLineStart(index) ? index : index - 1;
    if (neighbor < 0 || neighbor >= m_text.Count() || m_text.m_arrNodes[neighbor].m_nType == TEXT_LINE_BREAK)
        return;
    m_cursor.m_nScriptMode = m_text.m_arrNodes[neighbor].m_nType;
    m_cursor.m_nFont = m_text.m_arrNodes[neighbor].m_nFont;
}

void CTextObj::BeginEditing()
{
    if (std::exchange(m_bEditing, true))
        return;
    PlaceCaret(m_text.Count());
    TypeAsBeside(m_text.Count());
}

std::optional<tCaret> CTextObj::GetCaret() const
{
    if (!m_bEditing)
        return {};
    const tTextLayout layout = Layout();
    Point top;
    if (const int previous = m_cursor.m_nCaret - 1; previous >= 0) {
        const tTextCell& cell = layout.cells[previous];
        const double drop = CaretDrop(m_cursor.m_nScriptMode, m_text.m_arrNodes[previous].m_nType);
        top = {cell.x + cell.width, Trunc(cell.y + drop * cell.height)};
    }
    return tCaret{Origin(layout) + top, TextMetrics(m_text.m_arrFonts[m_cursor.m_nFont].m_lf).Height()};
}

// From a selection, Left and Right go to its start or its end.
void CTextObj::MoveCaret(ArrowKey key)
{
    const int step = (key == ArrowKey::Right) - (key == ArrowKey::Left);
    if (HasSelection() && step != 0)
        PlaceCaret(step < 0 ? SelectionStart() : SelectionEnd());
    else if (!HasSelection())
        PlaceCaret(std::clamp(m_cursor.m_nCaret + step, 0, m_text.Count()));
}

bool CTextObj::JumpCaret(CaretJump jump)
{
    if (!m_bEditing || (jump != CaretJump::LineStart && jump != CaretJump::LineEnd))
        return false;
    int index = m_cursor.m_nCaret;
    if (jump == CaretJump::LineStart) {
        while (!IsLineStart(index))
            --index;
    } else {
        while (index < m_text.Count() && m_text.m_arrNodes[index].m_nType != TEXT_LINE_BREAK)
            ++index;
    }
    if (index == m_cursor.m_nCaret && !HasSelection())
        return false;
    PlaceCaret(index);
    return true;
}

// Wherever the pointer goes, so that the mark does not depend on where the mouse was last seen: on the line whose band
// holds the point, or the nearest one, at the nearer side of the character below or above it, or at the line's end.
void CTextObj::ExtendSelectionTo(Point pt)
{
    const tTextLayout layout = Layout();
    pt = pt - Origin(layout);
    int start = 0;
    for (int end = 0; end <= m_text.Count(); ++end) {
        if (end < m_text.Count() && m_text.m_arrNodes[end].m_nType != TEXT_LINE_BREAK)
            continue;
        int bottom = std::numeric_limits<int>::min();
        for (int node = start; node < end; ++node)
            bottom = std::max(bottom, layout.cells[node].y + layout.cells[node].height);
        if (pt.y < bottom || end == m_text.Count()) {
            int index = start;
            for (int node = start; node < end; ++node) {
                const tTextCell& cell = layout.cells[node];
                if (2 * pt.x >= 2 * cell.x + cell.width)
                    index = node + 1;
            }
            m_cursor.m_nSelEnd = index;
            return;
        }
        start = end + 1;
    }
}

QString CTextObj::SelectedCharacters() const
{
    QString characters;
    for (int node = SelectionStart(); node < SelectionEnd(); ++node)
        characters += m_text.m_arrNodes[node].m_nType == TEXT_LINE_BREAK ? u"\n"_s : m_text.CharToString(node);
    return characters;
}

void CTextObj::Erase(int start, int end)
{
    m_text.m_arrNodes.erase(m_text.m_arrNodes.begin() + start, m_text.m_arrNodes.begin() + end);
    PlaceCaret(start);
    KeepOnlyTypingFontWhenEmpty();
}

// An empty text is as large as the font of what is typed next, which a file keeps only as the last of its fonts.
void CTextObj::KeepOnlyTypingFontWhenEmpty()
{
    if (m_text.Count() == 0) {
        m_text.m_arrFonts = {m_text.m_arrFonts[m_cursor.m_nFont]};
        m_cursor.m_nFont = 0;
    }
}

// Replaces the selection.
void CTextObj::Type(TextNodeType type, char16_t character)
{
    Erase(SelectionStart(), SelectionEnd());
    m_text.m_arrNodes.insert(m_text.m_arrNodes.begin() + m_cursor.m_nCaret, {type, character, m_cursor.m_nFont});
    PlaceCaret(m_cursor.m_nCaret + 1);
}

bool CTextObj::AcceptsChar(QChar character) const
{
    if (!m_bEditing)
        return false;
    if (character == kEscape)
        return m_text.Count() > 0;
    if (character == kBackspace)
        return SelectionEnd() > 0;
    return character == kEnter || character >= u' ';
}

bool CTextObj::InputChar(QChar character)
{
    if (!AcceptsChar(character))
        return false;
    if (character == kEscape)
        Erase(0, m_text.Count());
    else if (character == kBackspace)
        Erase(SelectionStart() - (HasSelection() ? 0 : 1), SelectionEnd());
    else if (character == kEnter)
        Type(TEXT_LINE_BREAK, kLineBreakChar);
    else
        Type(m_cursor.m_nScriptMode, character.unicode());
    return true;
}

void CTextObj::InsertText(const QString& text)
{
    for (const QChar character : text) {
        SetTypingLevel(character >= u'0' && character <= u'9' ? TEXT_SUBSCRIPT : TEXT_NORMAL);
        Type(m_cursor.m_nScriptMode, character.unicode());
    }
}

InnerDeletion CTextObj::DeleteInner()
{
    if (!m_bEditing)
        return InnerDeletion::Nothing;
    if (!HasSelection() && SelectionStart() == m_text.Count())
        return InnerDeletion::NothingAtCaret;
    Erase(SelectionStart(), SelectionEnd() + (HasSelection() ? 0 : 1));
    return InnerDeletion::Deleted;
}

// The height is truncated each way, so it does not always come back the same.
void CTextObj::SetTypingLevel(TextNodeType level)
{
    if (IsScript(level) != IsScript(m_cursor.m_nScriptMode)) {
        tFontProp font = m_text.m_arrFonts[m_cursor.m_nFont];
        int& height = font.m_lf.lfHeight;
        height = Trunc(IsScript(level) ? height * kTextScriptScale : height / kTextScriptScale);
        m_cursor.m_nFont = m_text.FindOrAddFont(font);
    }
    m_cursor.m_nScriptMode = level;
}

bool CTextObj::CanSetScript() const
{
    return m_bEditing && !IsLineStart(SelectionStart()) &&
           (!HasSelection() || m_text.m_arrNodes[SelectionStart()].m_nType != TEXT_LINE_BREAK);
}

bool CTextObj::SetScript(TextNodeType level)
{
    if (!CanSetScript())
        return false;
    // The first selected character decides for all.
    if (HasSelection()) {
        const tTextNode& first = m_text.m_arrNodes[SelectionStart()];
        m_cursor.m_nScriptMode = first.m_nType;
        m_cursor.m_nFont = first.m_nFont;
    }
    SetTypingLevel(m_cursor.m_nScriptMode == level ? TEXT_NORMAL : level);
    for (int i = SelectionStart(); i < SelectionEnd(); ++i) {
        if (tTextNode& node = m_text.m_arrNodes[i]; node.m_nType != TEXT_LINE_BREAK)
            node = {m_cursor.m_nScriptMode, node.m_nChar, m_cursor.m_nFont};
    }
    return true;
}

std::pair<int, int> CTextObj::Range(Scope scope) const
{
    return scope == Scope::All ? std::pair(0, m_text.Count()) : std::pair(SelectionStart(), SelectionEnd());
}

tFontProp CTextObj::GetFont(Scope scope) const
{
    const auto [start, end] = Range(scope);
    for (int i = start; i < end; ++i) {
        if (m_text.m_arrNodes[i].m_nType == TEXT_NORMAL)
            return m_text.FontOf(i);
    }
    // There are only scripts, or nothing: the font from which they would be scaled down.
    tFontProp font = start < end ? m_text.FontOf(start) : m_text.m_arrFonts[m_cursor.m_nFont];
    if (IsScript(start < end ? m_text.m_arrNodes[start].m_nType : m_cursor.m_nScriptMode)) {
        const int height = font.m_lf.lfHeight;
        font.m_lf.lfHeight = Trunc(height / kTextScriptScale + Sign(height));
    }
    return font;
}

void CTextObj::ChangeFont(Scope scope, const std::function<void(tFontProp&)>& edit)
{
    const auto change = [&](int& index, TextNodeType type) {
        // Shows whether the edit sets a height.
        constexpr int kUnset = std::numeric_limits<int>::min();
        tFontProp font = m_text.m_arrFonts[index];
        int& height = font.m_lf.lfHeight;
        const int oldHeight = std::exchange(height, kUnset);
        edit(font);
        if (height == kUnset || type == TEXT_LINE_BREAK)
            height = oldHeight;
        else if (IsScript(type))
            height = Trunc(height * kTextScriptScale);
        index = m_text.FindOrAddFont(font);
    };
    const auto [start, end] = Range(scope);
    for (tTextNode& node : std::span(m_text.m_arrNodes).subspan(start, end - start))
        change(node.m_nFont, node.m_nType);
    change(m_cursor.m_nFont, m_cursor.m_nScriptMode);
    KeepOnlyTypingFontWhenEmpty();
}

void CTextObj::ApplyFont(const tFontProp& font)
{
    m_cursor.m_nFont = m_text.FindOrAddFont(font);
    for (int i = SelectionStart(); i < SelectionEnd(); ++i)
        m_text.m_arrNodes[i].m_nFont = m_cursor.m_nFont;
    KeepOnlyTypingFontWhenEmpty();
}
