// An electron-dot formula: element symbols with their electrons as dots and crosses, shared between linked atoms,
// with texts, reaction signs, brackets with charges and valences. The palettes build it around an empty text, which is
// where typing and picks go. Every edit is one undo step that holds the content and the selection as they were.
#pragma once

#include "objects/electron/ElectronLayout.h"
#include "objects/formula/FormulaObj.h"

// What of the selected node is selected, or holds the caret.
enum ElectronSelPart
{
    EFP_NONE,
    EFP_LEFT, // 1 to 4: an electron side of an atom
    EFP_TOP,
    EFP_RIGHT,
    EFP_BOTTOM,
    EFP_TEXT,
    EFP_NODE_CARET, // at a text node, or an empty bracket or valence base
    EFP_SIGN,
    EFP_CONDITION,
    EFP_BRACKET,
    EFP_SCRIPT,
    EFP_VALENCE,
};

enum ElectronCommand
{
    EFCMD_INSERT_NODE = 1,
    EFCMD_ATTACH_NODE,
    EFCMD_PROPERTIES,
    EFCMD_DELETE_TEXT = 6,
    EFCMD_REMOVE_NODES,
    EFCMD_DETACH_NODE,
    EFCMD_INSERT_TEXT = 16,
    EFCMD_SET_ELECTRONS,
};

// Why an atom cannot be attached where the next pick goes.
enum class AttachRefusal
{
    LoneElectrons, // one or three, which no atom shares
    ClosedSide,
    SideTaken, // by a neighbour, which only a side chosen by itself gives up to a new atom
    NoFacingSide,
    TooLarge,
};

struct tElectronEditState
{
    ENodeId m_nSelNode = kNoENode;
    int m_nSelPart = EFP_NONE;
    tTextCursor m_cursor{}; // within the selected node's text
    int m_nRootSel = 0;     // the root after which new ones go, when no node is selected
    int m_nRootSelEnd = -1; // the other end of a range of roots
    int m_nMarkEnd = -1;    // the other end of the roots marked whole, from the one that holds the selected node

    bool operator==(const tElectronEditState&) const = default;
};

struct tElectronFormulaProp
{
    tElectronStyleProp m_electron{};
    tSizeRotateProp m_sizeRotate{};
    tFontProp m_font{};

    bool operator==(const tElectronFormulaProp&) const = default;
};

class CElectronFormulaObj : public CFormulaObj, public LineStyled, public FillStyled
{
public:
    static constexpr std::string_view kClassName = "CElectronFormulaObj";

    // An empty text, selected.
    CElectronFormulaObj();
    CElectronFormulaObj(const CElectronFormulaObj& other);

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(CArchive& ar) override;
    ObjectPtr Clone() const override { return std::make_shared<CElectronFormulaObj>(*this); }

    const tElectronContent& GetContent() const { return m_content; }
    const tElectronEditState& GetEditState() const { return m_edit; }
    const tElectronLayout& Layout() const;

    // Palette picks. Each is one undo step, or returns false and changes nothing where it does not apply.

    // At the empty text, or after the selected text; an empty text follows. The new structure is selected.
    bool InsertCommonFormula(int index);
    // At the empty text; at the side where picks go (PickSide), which the new atom shares; or in front of a bracket's
    // content. The new atom takes the caret.
    bool InsertAtomStyle(int style);
    // Electrons on the side where picks go and on the neighbour's facing side; or an atom in front of a bracket's
    // content.
    bool InsertElectronPart(int part);
    // Why an atom of that style cannot go to the side where the next pick goes; nothing where it can, or where no side
    // is aimed at.
    std::optional<AttachRefusal> WhyNotAttached(int style) const;
    bool InsertReactionSign(int item);

    tElectronFormulaProp GetProperties() const;
    void SetProperties(const tElectronFormulaProp& properties);
    // As in its dialog, its line is that of the crosses and its fill that of the dots. They are its own, and no
    // default.
    tLineStyle GetLineStyle() const override { return m_style.m_CrossLine; }
    void SetLineStyle(const tLineStyle& line) override;
    bool HasOwnStyles() const override { return true; }
    tFillStyle GetFillStyle() const override { return m_style.m_DotFill; }
    void SetFillStyle(const tFillStyle& fill) override;

    void DrawAt(Canvas& canvas, const RectF& rc) const override;
    // Parts: an atom without a symbol at an end of its structure, as a style picked and never typed into. One that
    // holds others together shows the gap between them, which a symbol typed there fills in, and is kept.
    Unseen GetUnseen() const override;
    // Each such atom goes with the electrons that were its alone; what stays keeps its place on the page.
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
    bool HasTextSelection() const override { return m_edit.m_cursor.HasSelection() || HasMarkedRoots(); }
    QString SelectedCharacters() const override;
    void CollapseTextSelection() override;

    bool CanInputChar(QChar character) const override;
    void InputChar(QChar character) override;
    bool InsertText(const QString& text) override;
    // Deletes forward from the caret, as the Delete key does in any text, also across the edge of an atom's symbol
    // (see ReachBesideCaret). Where nothing follows the caret, or past a selected side, there is nothing at the
    // caret; at the end of a box with more after it, nothing inside. An atom emptied of its symbol, or a charge emptied
    // of its text, goes itself. A formula that shows nothing has nothing left inside.
    InnerDeletion DeleteInner() override;

private:
    // Makes a change of the content one undo step, unless it changed nothing. The step also takes the selection back.
    bool Edit(ElectronCommand kind, const std::function<void()>& change);

    const tElectronNode* Selected() const;
    tElectronNode& SelectedNode() { return m_content[m_edit.m_nSelNode]; }
    std::optional<Side> SelectedSide() const;
    // Where a pick of electrons or of an atom goes: the side chosen, or that at which the caret stands in a symbol, the
    // left one before it and the right one elsewhere.
    std::optional<Side> PickSide() const;
    bool SelectedIs(std::initializer_list<int> kinds) const;
    // Whether typing goes into the selected node's text.
    bool IsTypedInto() const;
    // Where typing goes while a side of an atom, or a whole structure of the line, is selected: into the atom's
    // symbol, after what it holds, or into the text that follows the structure.
    std::optional<tElectronEditState> TypingPlace() const;
    void Select(ENodeId id, int part, qsizetype caret = 0);
    // What lies under the point: a text at the character nearest to it, a side of an atom, a sign.
    void SelectAt(Point pt);
    // An atom just made takes the caret: at its first free side, where the next pick goes, or else in its symbol.
    void SelectNewAtom(ENodeId atom);
    // The root whose tree holds the selection, or the current one.
    int CurrentRoot() const;
    int TreeSize(ENodeId id) const;

    // Where the selection goes after an insertion.
    enum class Then
    {
        SelectFragment,
        SelectNewAtom,
    };
    bool InsertAtPlaceholder(const tElectronFragment& fragment, Then then = Then::SelectFragment);
    bool IsAtPlaceholder() const;
    bool PutInFront(ENodeId holder, tElectronNode atom);
    // Within an edit: the frame moves so that the node stays where the page showed it, while the change adds or takes
    // out what stands beside it, as far as the page's left and top edges let it.
    void KeepPlaceOf(ENodeId id, const std::function<void()>& change);
    bool AttachAtSide(int style, Side side);
    void ApplyMarkType(int type);

    // The texts that the caret passes through, in reading order.
    std::vector<ENodeId> CaretStops() const;
    // Where the caret is drawn at the index of that text, if it is laid out.
    std::optional<tCaret> CaretIn(ENodeId id, qsizetype index) const;
    // One stop on along the line, which may be drawn where the caret stands already.
    bool StepCaret(ArrowKey key);
    // Of two neighbouring stops drawn at one place, puts the caret at the one that stands for both.
    void SettleCaret();
    // The empty text after a structure, where it begins where the end of this atom's symbol on the line is drawn.
    std::optional<ENodeId> EmptyTextDrawnAtEndOf(ENodeId id) const;
    // Where a drag begins at such a stop and goes into the other text, the selection starts in that one.
    void AnchorDragIn(Point at);
    // A mark cannot reach from one text into another: a drag that leaves the text where it began marks whole the
    // roots from the one that holds that text to the one under the pointer, such as a molecule, a sign or a run.
    bool HasMarkedRoots() const;
    std::pair<int, int> MarkedRoots() const;
    // Lets the mark go for its start (Left) or its end (Right), as in a text.
    void EndMarkAt(ArrowKey key);
    // The root that a drag from the current one reaches at the point: on the line nearest to it, the first that
    // reaches past it, once the point has passed that root's middle.
    int RootAt(Point inLayout) const;
    // As they read from the left, a bracket round what it holds.
    QString MarkedRootsAsText() const;
    // One undo step: the text takes the place of the roots marked, joined with the texts beside them.
    void ReplaceMarkedRoots(ElectronCommand kind, const QString& text);
    // Atoms above or below another atom, with all that hangs on them: they stand off the line along which the keys
    // read, as the hydrogens over and under the carbon of methane.
    bool IsOffLine(ENodeId id) const;
    bool ShowsNothing() const;
    bool IsEmptyTextAfterStructure() const;
    // An atom whose symbol was deleted, or a bracket's script whose text was, which can go without splitting its tree.
    bool IsEmptiedPart() const;
    // The atoms without a symbol that hang by one link or none, and those that would once these went; none where taking
    // them out would move anything else drawn, since then their gaps show.
    std::vector<ENodeId> UntypedEnds() const;
    // Takes the atoms out, keeping in its place the first item drawn that stays.
    void TakeOutInPlace(const std::vector<ENodeId>& atoms);
    void Backspace();
    // What Delete (Right) or Backspace (Left) takes at an edge of the caret's text, as in one typed run: the nearest
    // character of the next text on the line that shows, such as the next atom's symbol, or a sign, an arrow or a line
    // break whole. Nothing is taken out of a box, such as a condition, a charge or a valence, nor into one, by a key
    // at its edge.
    struct tReach
    {
        std::optional<int> m_nRoot;
        ENodeId m_nText = kNoENode;
    };
    std::optional<tReach> ReachBesideCaret(ArrowKey side) const;
    // The caret stays where it stood. An atom or a charge whose last character goes, goes with it.
    void Take(const tReach& reach, ArrowKey side);
    // Within an edit: takes out the atom whose symbol was just deleted, with its electrons, or the script whose text
    // was, where that leaves its tree whole. False where nothing went.
    bool DropIfEmptied(ENodeId id);
    // Within an edit: takes out the part at the caret, whose text was just deleted, and puts the caret where it showed,
    // at the end of the text before it or else at the start of the one after.
    void DropEmptiedAtCaret();
    // Whether anything that shows follows the caret.
    bool HasMoreAfterCaret() const;
    // Then places the caret, within the same undo step.
    bool DeleteNode(const std::function<void()>& then = {});
    // Within an edit: takes the node out where it hangs by one link or none. False where it holds two or more.
    bool TakeOut(ENodeId id);
    // Takes out the part at the caret; the caret goes to the end of the text before it.
    bool DeleteEmptiedPart();
    // Within an edit: breaks the line at the caret, inside a text of the line, or else after the root that holds it.
    void BreakLine();
    void Unhang(ENodeId id, ENodeId replacement);

    Point Origin() const { return OriginIn(m_rcObj); }
    void DrawItem(Canvas& canvas, const tElectronItem& item, Point origin, bool marked) const;
    void DrawAtomElectrons(Canvas& canvas, const tElectronItem& item, Point origin) const;
    void DrawHighlight(Canvas& canvas) const;

    tElectronStyleProp m_style;
    tElectronContent m_content;
    tElectronEditState m_edit;
    std::optional<tArrowTrail<tElectronContent, tElectronEditState>> m_trail;
    mutable LayoutCache<tElectronContent, tElectronStyleProp, tElectronLayout> m_cache;
};

// The part that a caret in the text of a node of this kind has.
int CaretPartOf(int kind);

// The marks of one side of an atom, in the band beside its text.
void DrawElectrons(Canvas& canvas, int mark, int count, Side side, const RectF& band, const tElectronStyleProp& style);
