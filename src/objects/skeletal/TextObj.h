// A label of a skeletal structure: a short rich text that hangs on an anchor by the middle of one of its edges. Its
// frame hugs the text. It can be typed into once the caret has been placed in it with the mouse.
#pragma once

#include "objects/core/Capabilities.h"
#include "objects/skeletal/JointedObj.h"
#include "objects/skeletal/RichText.h"

class CTextObj : public CJointedObj
{
public:
    static constexpr std::string_view kClassName = "CTextObj";

    explicit CTextObj(PointF anchor = {}, int joint = JOINT_LEFT, const tFontProp& font = {})
        : CJointedObj(LABOBJ_TEXT), m_text{{}, {font}}, m_nJoint(joint), m_ptAnchor(anchor)
    {}

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(CArchive& ar) override;
    ObjectPtr Clone() const override { return std::make_shared<CTextObj>(*this); }

    const tRichText& GetText() const { return m_text; }

    void DrawAt(Canvas& canvas, const RectF& rc) const override;
    void DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const override;
    void DrawSelection(Canvas& canvas) const override;
    // The frame holds the characters, and the edge by which the text is dragged lies round it.
    bool HitTest(PointF pt) const override { return HitInterior(pt) || HitEdge(pt); }
    bool HitInterior(PointF pt) const { return m_rcObj.Contains(pt); }
    // Where the characters are drawn, but for the unit round each joint by which they can stand off the frame: the
    // joints, and the ends of the bonds that meet them, are grabbed only outside that.
    bool IsOverCharacters(PointF pt) const;

    std::span<const Joint> GetJoints() const override;
    PointF GetJointPoint(int joint) const override;
    void DragHandle(int joint, PointF pt) override { Offset(pt - GetJointPoint(joint)); }
    void Offset(PointF d) override;
    RectF CalcBounds() const override;
    Rect GetInvalidRect() const override;
    Snapshot CaptureGeometry() override { return CJointedObj::CaptureGeometry().With(m_ptAnchor); }
    Snapshot CaptureState() override { return CaptureGeometry().With(m_text, m_cursor); }

    // The caret and the selection.

    bool IsEditing() const { return m_bEditing; }
    // As if the caret had been placed where it stands; in a text not edited since it was opened or made, at its end.
    void BeginEditing();
    void SetCaretFromPoint(Point pt);
    std::optional<tCaret> GetCaret() const;
    void MoveCaret(ArrowKey key);
    // Home and End: the start or the end of the caret's line. False where the caret stands already.
    bool JumpCaret(CaretJump jump);
    void ExtendSelectionTo(Point pt);
    bool HasSelection() const { return m_cursor.m_nCaret != m_cursor.m_nSelEnd; }
    // Its characters as plain text, a line break as a line end.
    QString SelectedCharacters() const;
    void CollapseSelection() { PlaceCaret(m_cursor.m_nCaret); }

    // Editing.

    bool AcceptsChar(QChar character) const;
    // False for a character that it does not accept.
    bool InputChar(QChar character);
    // Its digits become subscripts.
    void InsertText(const QString& text);
    // Deletes forward from the caret; at the end of the text, an empty one too, there is nothing at the caret.
    InnerDeletion DeleteInner() override;
    // Switches the selection, or else what is typed next, to a script level or back from it. False at a line's start.
    bool SetScript(TextNodeType level);
    // Whether SetScript would act: while the caret shows, but not at the start of a line.
    bool CanSetScript() const;

    // Fonts.

    enum class Scope
    {
        All,
        Selection,
    };

    // That of the first normal character in the scope.
    tFontProp GetFont(Scope scope) const;
    // Edits the font of each character in the scope, and of what is typed next. Scripts take a new height scaled down.
    void ChangeFont(Scope scope, const std::function<void(tFontProp&)>& edit);
    // Gives this very font to the selection and to what is typed next.
    void ApplyFont(const tFontProp& font);

private:
    // The selection runs from the caret, its fixed end, to its moving end.
    struct tCursor
    {
        int m_nCaret = 0;
        int m_nSelEnd = 0;
        TextNodeType m_nScriptMode = TEXT_NORMAL; // The level and the font of what is typed next.
        int m_nFont = 0;

        bool operator==(const tCursor&) const = default;
    };

    double HandleReach() const override;
    bool HitEdge(PointF pt) const;

    static constexpr double kCharacterRounding = 1;
    tTextLayout Layout() const;
    Point Origin(const tTextLayout& layout) const;
    std::optional<int> IndexAt(Point pt) const;

    int SelectionStart() const { return std::min(m_cursor.m_nCaret, m_cursor.m_nSelEnd); }
    int SelectionEnd() const { return std::max(m_cursor.m_nCaret, m_cursor.m_nSelEnd); }
    std::pair<int, int> Range(Scope scope) const;
    bool IsLineStart(int index) const;
    void PlaceCaret(int index) { m_cursor.m_nCaret = m_cursor.m_nSelEnd = index; }
    // What is typed at the place continues the character before it, or at the start of a line the one after it.
    void TypeAsBeside(int index);
    void Erase(int start, int end);
    void KeepOnlyTypingFontWhenEmpty();
    void Type(TextNodeType type, char16_t character);
    void SetTypingLevel(TextNodeType level);

    tRichText m_text;
    int m_nJoint; // The one that lies on the anchor.
    PointF m_ptAnchor;
    tCursor m_cursor;
    bool m_bEditing = false;
};
