// Formula text, an equation or a condensed structural formula: a sequence of nodes that is edited in place. The
// library fills it through the builder steps and the palette steps.
#pragma once

#include "objects/formula/FormulaObj.h"
#include "objects/formula/OrganicLayout.h"

// What is selected in the current node. The numbers 1 to 6 are its ports.
enum OrganicCaret
{
    ORG_CARET_NONE,
    ORG_CARET_ATOM_TEXT = 7, // Also the base of an isotope, script or valence group.
    ORG_CARET_RING = 9,
    ORG_CARET_SIGN,
    ORG_CARET_FRACTION = 12,
    ORG_CARET_CONDITION,
    ORG_CARET_TEXT,
    ORG_CARET_SCRIPT,
    ORG_CARET_VALENCE = 17,
    ORG_CARET_ISOTOPE,
};

enum OrganicCommand
{
    ORGCMD_INSERT_NODE = 1,
    ORGCMD_ATTACH_NODE,
    ORGCMD_PROPERTIES,
    ORGCMD_PASTE_TEXT,
    ORGCMD_PASTE_NODES,
    ORGCMD_DELETE_TEXT,
    ORGCMD_REMOVE_NODES,
    ORGCMD_DETACH_NODE,
    ORGCMD_INSERT_TEXT = 16,
    ORGCMD_INSERT_EQUATION,
    ORGCMD_SET_HEAT,
    ORGCMD_CLEAR_HEAT,
};

struct tOrganicEditState
{
    NodeId m_nCurNode = kNoNode;
    int m_nCaretKind = ORG_CARET_NONE;
    int m_nSeqPos = -1;     // The top-level node that the current one hangs on. New ones go after it.
    tTextCursor m_cursor{}; // Always within the current node's text.
    // Where a drag has gone on from the text of the current node into other parts: the top-level elements from
    // m_nSeqPos to this one, both included, are marked whole. -1 where no such mark shows.
    int m_nRangeEnd = -1;

    Port SelectedPort() const { return m_nCaretKind <= PORT_LOWER_RIGHT ? Port(m_nCaretKind) : PORT_NONE; }

    bool operator==(const tOrganicEditState&) const = default;
};

class COrganicObj : public CFormulaObj, public LineStyled
{
public:
    static constexpr std::string_view kClassName = "COrganicObj";

    // One text run, with the caret at its end.
    explicit COrganicObj(const QString& text = {});
    // A structure, which is current, and an empty run after it.
    explicit COrganicObj(const NodeGraph& structure);
    COrganicObj(const COrganicObj& other);

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(CArchive& ar) override;
    ObjectPtr Clone() const override { return std::make_shared<COrganicObj>(*this); }

    const NodeGraph& GetNodes() const { return m_content.m_nodes; }
    const std::vector<NodeId>& GetSequence() const { return m_content.m_arrSequence; }
    const tOrganicEditState& GetEditState() const { return m_edit; }
    // Null when there is none.
    const tOrganicNode* GetCurrentNode() const;
    // It holds until the formula changes.
    const tOrganicLayout& Layout() const;

    tOrganicProp GetProperties() const;
    void SetProperties(const tOrganicProp& properties);
    // Its line is that of its bonds, rings and signs, as in its dialog: the single bond's is shown, and a pick reaches
    // all five, each keeping what the pick leaves. They are its own, and no default.
    tLineStyle GetLineStyle() const override { return m_style.m_singleBond.m_Line; }
    void SetLineStyle(const tLineStyle& line) override { TakeLineFields(line, LineFields::All()); }
    void TakeLineFields(const tLineStyle& picked, LineFields fields) override;
    bool HasOwnStyles() const override { return true; }
    // Without a record: for loading what is kept beside the formula's own record.
    void SetBondLength(NodeId id, Port side, int length) { m_content.m_nodes[id].m_nBondLen[side] = length; }

    // Builder steps. Each adds after the current top-level node, and records nothing.

    NodeId AddEmptyText() { return AddText({}); }
    void AddEmptyTextIfNone();
    NodeId AddText(const QString& text);
    // At the caret: the rest of the run goes on the next line.
    void AddLineBreak();
    // A sign, a mark or a script base, with two conditions.
    NodeId AddSign(int kind, const QString& text, int valueAbove, const QString& above, int valueBelow,
                   const QString& below);
    // Any fragment. The caret goes to the end of a text run, to a structure's first free port, or to the start of the
    // text that is typed first in a group.
    NodeId AddFragment(const NodeGraph& fragment);

    // Palette steps. Each is one undo step; or it returns false, and changes nothing, where it does not apply.

    // What becomes of the neighbour at the port that a fragment is attached to.
    enum class Joining
    {
        SpliceIfPossible, // It moves to the fragment's far side, if that has a free bond of the same order.
        Replace,
    };

    // At the caret of the current text run, or where no node is current.
    bool InsertFragment(const NodeGraph& fragment);
    // At the selected port, by the root's facing bond, which must be free and of the same order. The next free port
    // is then selected.
    bool AttachFragment(const NodeGraph& fragment, Joining joining = Joining::SpliceIfPossible);
    // The text replaces the selection of the current text run, and the further pieces follow that run.
    bool SpliceEquation(const QString& firstText, std::span<const NodeGraph> pieces);
    // Turns the current condition into the heating mark.
    bool SetHeatingMark();

    void DrawAt(Canvas& canvas, const RectF& rc) const override;
    // Parts: a script, valence or isotope group without a character, which shows nothing.
    Unseen GetUnseen() const override;
    void DropUnseenParts() override;
    void DrawSelection(Canvas& canvas) const override;
    RectF GetBounds() const override;
    Rect GetInvalidRect() const override;

    bool IsOnContent(PointF pt) const override;
    void SetCaretFromPoint(Point pt) override;
    std::optional<tCaret> GetCaret() const override;
    bool MoveCaret(ArrowKey key) override;
    bool JumpCaret(CaretJump jump) override;
    void DragTextSelection(Point pt) override;
    bool HasTextSelection() const override { return m_edit.m_cursor.HasSelection() || HasMarkedElements(); }
    QString SelectedCharacters() const override;
    void CollapseTextSelection() override;

    bool CanInputChar(QChar character) const override;
    void InputChar(QChar character) override;
    bool InsertText(const QString& text) override { return ReplaceSelection(ORGCMD_INSERT_TEXT, text); }
    // Deletes forward from the caret, as in one typed run, also across the edge of its text (see ReachBesideCaret).
    // Where nothing follows the caret there is nothing at the caret; at the end of a box with more after it, nothing
    // inside.
    InnerDeletion DeleteInner() override;

    // The formula's own clipboard, for some text or one node.
    bool CopyInner() override;
    bool CanPasteInner() const override;
    bool PasteInner() override;

private:
    // Makes a change of the content one undo step, which also leads the caret back to it.
    void Edit(OrganicCommand kind, const std::function<void()>& change);

    tOrganicNode& Current() { return m_content.m_nodes[m_edit.m_nCurNode]; }
    bool CurrentIs(std::initializer_list<int> kinds) const;
    bool IsEditable() const;
    // The selected port, if it is one of the four that can have a bond length of their own.
    Port SelectedSide() const;
    // With the caret at the index, or the node selected as a whole if it has no text.
    void MakeCurrent(NodeId id, qsizetype index = 0);
    void SelectPort(NodeId id, int port);
    void SelectNextOpenPort(NodeId start);
    int TopLevelIndexOf(NodeId id) const;
    // The text run right after the top-level node that holds the current node, such as the run after a sign.
    std::optional<NodeId> RunAfterCurrentSign() const;

    // Splits the current text run at the caret, if there is one, and puts the fragment between its halves. The second
    // half, empty or not, is a text to type into after the fragment.
    void AddAtCaret(const NodeGraph& fragment);
    // Returns what followed the index.
    QString CutRunAt(int index);
    void CutOff(Port port);
    bool HasRoomFor(const NodeGraph& fragment) const;

    bool ReplaceSelection(OrganicCommand kind, const QString& text);
    // Whole top-level elements marked by a drag that went past the text where it began.
    bool HasMarkedElements() const { return m_edit.m_nRangeEnd >= 0; }
    std::pair<int, int> MarkedElements() const;
    // How far a drag from the current element reaches, to the point: on the line nearest to it, up to the element
    // under it or, past the formula's ends, to the end.
    int ElementAt(Point inLayout) const;
    // The marked elements give way to a text run with these characters, joined with the runs beside them.
    void ReplaceMarkedElements(OrganicCommand kind, const QString& text);
    QString MarkedElementsAsText() const;
    // The same in that text, where the caret moves first.
    bool ReplaceIn(std::optional<NodeId> text, OrganicCommand kind, const QString& replacement);
    // What Delete (Right) or Backspace (Left) takes at an edge of the caret's text, as in one typed run: a top-level
    // node whole, such as a sign, a mark, a line break or a group (and, from the start of an empty run, a structure,
    // atom by atom), or the nearest character of the text beside, such as a group's script beside its base. Nothing is
    // taken out of a box, such as a condition or a script, by a key at its edge.
    struct tReach
    {
        std::optional<int> m_nElement; // Its index in the sequence.
        NodeId m_nText = kNoNode;
        NodeId m_nAtom = kNoNode; // Of the structure at the element, which keeps the rest.
    };
    std::optional<tReach> ReachBesideCaret(ArrowKey side) const;
    // Of the structure's atoms and rings that hang on one bond, the one that is drawn furthest to the right, nearest to
    // the caret after it; none where the structure is one node.
    NodeId LastEndOf(NodeId root) const;
    void Take(const tReach& reach, ArrowKey side);
    // Whether anything that shows follows the caret.
    bool HasMoreAfterCaret() const;
    InnerDeletion NothingAfterCaret() const;
    bool IsUnseenGroup(NodeId root) const;
    void Backspace();
    // Turns the current heating mark back into an empty text condition.
    void ClearHeatingMark();
    // With all that hangs on it. Where it stood between two runs, they become one.
    void RemoveElement(int index);
    InnerDeletion DeleteText();
    bool DeleteNode();
    InnerDeletion NothingHere() const;

    bool PastesText() const;
    bool PasteNode(const tOrganicNode& node);

    bool ClickItem(const tLayoutItem& item, Point pt);
    bool ClickBesideTexts(Point pt);
    // Before the top-level node or after it, by the half of its body that the point lies in.
    void PlaceBeside(int index, const Rect& body, Point pt);
    // At the end of the text before the top-level node, or else after the node.
    void PlaceBefore(int index);
    // At the start of the run after the top-level node, or else in the node's own first text.
    void PlaceAfter(int index);
    // At the end of the last text: where a formula that nobody has edited since it was opened takes what is typed.
    void PlaceAtEnd();
    // False when the caret stands there already.
    bool MoveCaretTo(NodeId id, bool atEnd);
    // One stop on, which may be drawn where the caret stands already.
    bool StepCaret(ArrowKey key);
    // From a heating mark, which takes no caret.
    bool StepFromMark(ArrowKey key);
    // Of two stops drawn at one place, puts the caret at the one that stands for both.
    void SettleCaret();
    // Where the caret is drawn at the index of that text.
    std::optional<tCaret> CaretIn(NodeId id, qsizetype index) const;
    void DrawItem(Canvas& canvas, const tLayoutItem& item, bool marked) const;
    void DrawBonds(Canvas& canvas, const tLayoutItem& item) const;

    tOrganicStyle m_style;
    tOrganicContent m_content;
    tOrganicEditState m_edit;
    // The other arrow leads back the same way, also into a text under the first of a column, where a column is
    // otherwise entered.
    std::optional<tArrowTrail<tOrganicContent, tOrganicEditState>> m_trail;
    QString m_strClipText;
    std::optional<tOrganicNode> m_clipNode;
    mutable LayoutCache<tOrganicContent, tOrganicStyle, tOrganicLayout> m_cache;
};
