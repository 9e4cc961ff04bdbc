// A skeletal structural formula: bonds and texts that meet at joints. It grows by one palette tool at a time, and its
// styles go to all children, or in part mode to the selected one. Each operation that changes it is one undo step.
#pragma once

#include "objects/skeletal/BondObj.h"
#include "objects/skeletal/TextObj.h"

// What the structure's dialog edits, and what new children are given.
struct tUniformOrganicProp
{
    float m_fBondLength = 40;
    float m_fBondSpacing = 4;
    float m_fBondWidth = 10;
    tFontProp m_bondFont{};
    tFontProp m_textFont{};
    tLineStyle m_line{};
    tFillStyle m_fill{};

    bool operator==(const tUniformOrganicProp&) const = default;
};

class CUniformOrganicObj final : public CLabBaseObj,
                                 public LineStyled,
                                 public FillStyled,
                                 public FontStyled,
                                 public TextEditable
{
public:
    static constexpr std::string_view kClassName = "CUniformOrganicObj";

    using ChildList = std::vector<std::shared_ptr<CJointedObj>>;

    enum class SelectMode : int
    {
        Whole = 1,
        Part,
    };

    // The marks that a selected structure shows in whole mode.
    enum class HandleMode : int
    {
        Children = 1,
        Frame,
    };

    CUniformOrganicObj() : CLabBaseObj(LABOBJ_UNIFORMORGANIC) {}
    CUniformOrganicObj(const CUniformOrganicObj& other);

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(CArchive& ar) override;
    ObjectPtr Clone() const override { return std::make_shared<CUniformOrganicObj>(*this); }

    // Children.

    // In drawing order.
    const ChildList& GetChildren() const { return m_arrChildren; }
    // Selects the child whose handle lies at the point, or else the first that is hit.
    void SelectChildAt(PointF pt);
    // Null when there is none, or when it is of the other class.
    CJointedObj* GetSelectedChild() const { return m_pSelChild.get(); }
    CBondObj* GetSelectedBond() const { return dynamic_cast<CBondObj*>(GetSelectedChild()); }
    CTextObj* GetSelectedText() const { return dynamic_cast<CTextObj*>(GetSelectedChild()); }
    bool IsPartMode() const { return m_nSelectMode != SelectMode::Whole; }
    void SetSelectMode(SelectMode mode) { m_nSelectMode = mode; }
    void SetHandleMode(HandleMode mode) { m_nHandleMode = mode; }
    // Whether a press with a tool there is meant for this structure: near one of its joints, or on a child.
    bool TakesToolAt(PointF pt) const { return JointAt(pt) || HitTest(pt); }
    // The joint that a press with a tool there grows at: of those whose mark lies under the point, the nearest.
    std::optional<PointF> JointAt(PointF pt) const;
    // Whether the tool can add at the joint. A bare joint is a carbon, with room for four bonds; a labelled one takes
    // any number.
    bool HasRoomAt(PointF joint, int tool) const;

    // Growing. These return whether anything changed.

    // A press with a tool: it adds at the joint there, or else changes the bond there.
    bool ApplyTool(PointF pt, int tool);
    bool AddAtJoint(PointF joint, int tool);
    // Changes the selected bond's kind, or fuses a ring onto it.
    bool ModifySelectedChild(int tool);
    // The middle of the widest free angle at the joint, anticlockwise on the page.
    double GetNewObjAngle(PointF joint) const;

    // Styles. The line and the fill are those of the selected bond, if there is one.

    tLineStyle GetLineStyle() const override;
    void SetLineStyle(const tLineStyle& line) override;
    tFillStyle GetFillStyle() const override;
    void SetFillStyle(const tFillStyle& fill) override;
    tFontProp GetFontProp() const override { return m_properties.m_textFont; }

    tUniformOrganicProp GetProperties() const;
    void SetProperties(const tUniformOrganicProp& properties);
    // Sets a new structure up. Records nothing.
    void ApplyProperties(const tUniformOrganicProp& properties) { m_properties = properties; }
    // For the selected bond.
    tUniformBondProp GetBondProperties() const;
    void SetBondProperties(const tUniformBondProp& properties);
    // For the selected text: its selected characters, or else all of it.
    tFontProp GetSelectedTextFont() const;
    void SetSelectedTextFont(const tFontProp& font);

    // Editing the selected text.

    bool IsTextAt(PointF pt) const override;
    void SetCaretFromPoint(Point pt) override;
    std::optional<tCaret> GetCaret() const override;
    bool MoveCaret(ArrowKey key) override;
    bool JumpCaret(CaretJump jump) override;
    void DragTextSelection(Point pt) override;
    bool HasTextSelection() const override;
    QString SelectedCharacters() const override;
    void CollapseTextSelection() override;
    bool CanInputChar(QChar character) const override;
    void InputChar(QChar character) override;
    bool InsertText(const QString& text) override;
    bool SetScript(TextNodeType level);
    // Whether the selected text is being typed into where SetScript acts.
    bool CanSetScript() const;
    // Characters of the selected text, or else in part mode the selected child.
    InnerDeletion DeleteInner() override;

    // As a drawing object.

    void DrawAt(Canvas& canvas, const RectF& rc) const override;
    void DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const override;
    void DrawSelection(Canvas& canvas) const override;
    void Settle() override;
    // Parts: texts without a character.
    Unseen GetUnseen() const override;
    void DropUnseenParts() override;

    bool HitTest(PointF pt) const override;
    std::optional<tHandleHit> HitHandle(PointF pt) override;
    std::optional<PointF> SnapToJoint(PointF pt) const override;
    std::optional<int> HitJoint(PointF pt, int radius) const override;

    void Offset(PointF d) override;
    // Drags a joint of the selected child, with all that was connected to it at the press.
    void DragHandle(int handle, PointF pt) override;
    // Bonds and texts keep their size, so the structure only moves with its centre.
    void FollowGroup(const FrameMap& map) override;
    RectF GetBounds() const override { return m_rcObj.Normalized(); }
    Rect GetInvalidRect() const override;
    Snapshot CaptureGeometry() override;

private:
    enum Command
    {
        UOCMD_PROPERTIES = 1,
        UOCMD_BOND_PROPERTIES,
        UOCMD_REMOVE_CHILD,
        UOCMD_LINE_STYLE,
        UOCMD_FILL_STYLE,
        UOCMD_TEXT_EDIT,
        UOCMD_TEXT_FONT,
        UOCMD_SCRIPT,
        UOCMD_BOND_KIND,
        UOCMD_ADD_CHILDREN,
    };

    // The end of a bond that lies on a joint of a text.
    struct tAttachment
    {
        CBondObj* bond;
        int end;
        int textJoint;
    };

    // The children of one class.
    template <class Child>
    std::vector<Child*> All() const
    {
        std::vector<Child*> found;
        for (const auto& child : m_arrChildren) {
            if (auto* match = dynamic_cast<Child*>(child.get()))
                found.push_back(match);
        }
        return found;
    }

    // Makes an edit one undo step.
    void Change(Command kind, const std::function<void()>& edit);
    // The same for an edit that may decline, by returning false with nothing changed.
    bool TryChange(Command kind, const std::function<bool()>& edit);
    // Runs an edit that may resize the text, and keeps the bonds on its joints attached.
    void KeepJoints(CTextObj& text, const std::function<void()>& edit);
    bool EditSelectedText(Command kind, const std::function<bool(CTextObj&)>& edit);
    bool EditText(CTextObj* text, Command kind, const std::function<bool(CTextObj&)>& edit);
    bool EditTypingText(const std::function<bool(CTextObj&)>& edit);
    // Where what is typed goes: null when no text shows an edit mark.
    CTextObj* TypingText() const;
    std::vector<tAttachment> Attachments(const CTextObj& text) const;

    void Select(std::shared_ptr<CJointedObj> child);
    void AddChildren(const ChildList& children);
    void AddBonds(const std::vector<tBondShape>& shapes);
    void AddText(PointF joint, double angle);
    std::vector<tBondShape> NewBondsAt(PointF joint, int tool) const;

    void ChangeFont(const FontEdit& edit) override;
    // Those that the line and fill palettes reach.
    std::vector<CBondObj*> StyledBonds() const;

    ChildList m_arrChildren;
    std::shared_ptr<CJointedObj> m_pSelChild;
    tUniformOrganicProp m_properties;
    SelectMode m_nSelectMode = SelectMode::Whole;
    HandleMode m_nHandleMode = HandleMode::Children;
};
