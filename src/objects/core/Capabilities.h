// What some classes of object can do and others cannot. The view asks for a capability with dynamic_cast, and so
// needs no branch for each class. Every setter records one undo step of the object.
#pragma once

#include "objects/core/StyleFields.h"
#include "objects/core/Styles.h"

#include <functional>
#include <optional>

// Takes the line palettes.
class LineStyled
{
public:
    virtual tLineStyle GetLineStyle() const = 0;
    virtual void SetLineStyle(const tLineStyle& line) = 0;
    // Takes the fields of a pick and keeps the rest of its own. A kind with several lines gives them to each, which
    // keeps the rest of its own too.
    virtual void TakeLineFields(const tLineStyle& picked, LineFields fields)
    {
        SetLineStyle(fields.Merged(GetLineStyle(), picked));
    }
    // Whether the kind insists on its own line or fill, as a flame or a brown bottle does. Such styles belong to the
    // object, so neither its line nor its fill is handed on to the objects made after it.
    virtual bool HasOwnStyles() const { return false; }

protected:
    ~LineStyled() = default;
};

// Takes the fill palette.
class FillStyled
{
public:
    virtual tFillStyle GetFillStyle() const = 0;
    virtual void SetFillStyle(const tFillStyle& fill) = 0;
    // Takes the fields of a pick and keeps the rest of its own. A kind with several fills gives them to each, which
    // keeps the rest of its own too.
    virtual void TakeFillFields(const tFillStyle& picked, FillFields fields)
    {
        SetFillStyle(fields.Merged(GetFillStyle(), picked));
    }
    // An open path takes no fill and no contents.
    virtual bool CanBeFilled() const { return true; }

protected:
    ~FillStyled() = default;
};

// Can hold a liquid and a solid.
class ContentsHolder
{
public:
    virtual Color GetLiquidColor() const = 0;
    virtual tFillStyle GetLiquidFill() const = 0;
    virtual tFillStyle GetSolidFill() const = 0;
    virtual void SetLiquidColor(Color color) = 0;
    virtual void SetLiquidFill(const tFillStyle& fill) = 0;
    virtual void SetSolidFill(const tFillStyle& fill) = 0;

protected:
    ~ContentsHolder() = default;
};

// Takes the font toolbar. A class supplies ChangeFont, through which all five setters work.
class FontStyled
{
public:
    virtual tFontProp GetFontProp() const = 0;

    void SetTextColor(ColorRef color)
    {
        ChangeFont([=](tFontProp& font) { font.m_clrText = color; });
    }
    void SetFontHeight(int height)
    {
        ChangeFont([=](tFontProp& font) { font.m_lf.lfHeight = height; });
    }
    void SetFaceName(const QString& face)
    {
        ChangeFont([&](tFontProp& font) { font.m_lf.lfFaceName = face; });
    }
    void SetFontWeight(int weight)
    {
        ChangeFont([=](tFontProp& font) { font.m_lf.lfWeight = weight; });
    }
    void SetFontItalic(bool italic)
    {
        ChangeFont([=](tFontProp& font) { font.m_lf.lfItalic = italic; });
    }

protected:
    using FontEdit = std::function<void(tFontProp&)>;

    ~FontStyled() = default;
    // Applies the edit to the fonts that the toolbar reaches, as one undo step.
    virtual void ChangeFont(const FontEdit& edit) = 0;
};

// The keys that arrive as characters.
constexpr char16_t kBackspace = 8;
constexpr char16_t kEnter = 13;
constexpr char16_t kEscape = 27;

enum class ArrowKey
{
    Left = 1,
    Up,
    Right,
    Down,
};

// The keys that move the caret further than one character.
enum class CaretJump
{
    LineStart,     // Home
    LineEnd,       // End
    NextField,     // Tab: the next text of a formula, such as the condition under a sign or the run after it.
    PreviousField, // Shift+Tab
};

struct tCaret
{
    Point m_ptTop;
    int m_nHeight = 0;

    bool operator==(const tCaret&) const = default;
};

// Is typed into.
class TextEditable
{
public:
    // Whether a press at this point of the object's body goes to its text; elsewhere it drags the object.
    virtual bool IsTextAt(PointF pt) const = 0;
    // Enters editing, with the caret (or the selected part) nearest to the point.
    virtual void SetCaretFromPoint(Point pt) = 0;
    // Nothing when the present edit state shows no caret.
    virtual std::optional<tCaret> GetCaret() const = 0;
    // False when the caret cannot go that way; the key then moves the object.
    virtual bool MoveCaret(ArrowKey key) = 0;
    // False when the caret is there already, or cannot go there.
    virtual bool JumpCaret(CaretJump) { return false; }

    virtual void DragTextSelection(Point pt) = 0;
    virtual bool HasTextSelection() const = 0;
    // What the selection marks, as plain text: the characters in order, a line break as a line end.
    virtual QString SelectedCharacters() const = 0;
    virtual void CollapseTextSelection() = 0;

    virtual bool CanInputChar(QChar character) const = 0;
    virtual void InputChar(QChar character) = 0;
    // False when the present edit state takes no text.
    virtual bool InsertText(const QString& text) = 0;

protected:
    ~TextEditable() = default;
};
