// The scrolling view in which the page is edited: tool, selection, gesture, caret, zoom and the page's undo history.
// It treats all objects alike, through their base class and their capabilities. What is particular to a family of
// objects is wired in from app/tools/, through the functions under "Wiring".
#pragma once

#include "app/CommandTable.h"
#include "app/Document.h"
#include "app/PageImage.h"
#include "app/SelectionDrag.h"
#include "objects/core/Capabilities.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>

class PaletteHub;

// No cell of a palette.
constexpr int kNoKind = -1;

// The styles that new objects get.
struct tDefaultStyles
{
    tFontProp m_font{};
    tLineStyle m_line{};
    tFillStyle m_fill{};
    tLineStyle m_liquidLine{.m_fWidth = 10, .m_clrLine = kRed, .m_clrPatternFore = kRed, .m_clrPatternBack = kBlue};
    tFillStyle m_liquidFill{.m_nPattern = 5,
                            .m_clrPatternFore = kYellow,
                            .m_clrPatternBack = kBlack,
                            .m_nTexture = 1,
                            .m_clrGradient1 = kBlue,
                            .m_clrGradient2 = kRed};
    tFillStyle m_solidFill{.m_nFillType = FILL_PATTERN,
                           .m_clrSolid = {0xC8000000},
                           .m_nPattern = 41,
                           .m_clrPatternFore = kBlack,
                           .m_clrPatternBack = kWhite,
                           .m_nTexture = 1,
                           .m_nTransparency = 20,
                           .m_clrGradient1 = kBlue,
                           .m_clrGradient2 = kRed};
};

// Where the selection tool treats a class differently. Either may be left out.
struct tMouseRules
{
    // The object is selected by now, and is repainted afterwards. Returns false to go on with the usual: drag the
    // handle, place the caret, or drag the selection.
    std::function<bool(const tHit&)> press;
    // Nothing for the usual cursor.
    std::function<std::optional<QCursor>(const tHit&)> hover;
    // A press on the text of such an object that was not selected chooses it, as its border does, and shows no caret.
    // Once it is chosen, a press on its text that moves drags it, and one let go where it began places the caret.
    bool choosesBeforeText = false;
};

// The vertical and the horizontal line through a point, across an area.
std::array<Path, 2> GuideLines(Point crossing, const RectF& area);

class CStelvarionView : public QAbstractScrollArea
{
    Q_OBJECT

public:
    CStelvarionView(CStelvarionDoc& document, CommandTable& commands, PaletteHub& hub, QWidget* parent = nullptr);

    CStelvarionDoc& Document() const { return m_document; }
    const tDefaultStyles& Defaults() const { return m_defaults; }

    // Wiring. Picks and commands first end the gesture in progress.

    // What a press does while the tool is armed.
    void OnTool(tCommandId tool, std::function<void(int kind, Point pt)> press);
    void OnPick(tPaletteMessage message, std::function<void(int choice)> handler);
    // A pick arms the tool, unless it is kNoKind.
    void OnPickArm(tPaletteMessage message, tCommandId tool);
    // A pick goes into the selected object when that is a T, as insert(object, choice); otherwise it arms the tool.
    template <class T, class Insert>
    void OnPickInsertOrArm(tPaletteMessage message, tCommandId tool, Insert insert)
    {
        OnPick(message, [=, this](int choice) {
            if (ChangeSelected<T>([&](T& object) { std::invoke(insert, object, choice); }))
                PlaceCaret();
            else
                ArmTool(tool, choice);
        });
    }
    // A command first ends the gesture in progress and, unless it works on the selection as it stands (undo, the
    // clipboard, a style), moves on.
    void OnCommand(tCommandId id, tCommandHandler handler);
    void OnMouse(ObjFlag classTag, tMouseRules rules) { m_mouseRules[classTag] = std::move(rules); }
    void OnJoin(tJoinRules rules) { m_joinRules = std::move(rules); }
    // What Paste does when the clipboard holds only text.
    void OnPasteText(std::function<void(const QString&)> handler) { m_pasteText = std::move(handler); }

    // The tool. It lasts until the next release. ID_NONE, the selection tool, can be given a kind too: the mode in
    // which it edits the nodes of free shapes, which lasts until another kind or tool is armed.

    void ArmTool(tCommandId tool, int kind = kNoKind);
    tCommandId GetTool() const { return m_nToolID; }
    int GetToolKind() const { return m_nToolSubType; }
    // The text that came with ID_COMMONTEXT.
    const QString& GetToolText() const { return m_strToolText; }

    // The selection.

    const CSelLabObj& Selection() const { return m_selLabObj; }
    // What a group, the clipboard or a drag is made of: the selection in the order of the page, whatever the order in
    // which it was chosen.
    ObjectList SelectionInDrawingOrder() const { return m_document.InDrawingOrder(m_selLabObj.Objects()); }
    void Select(const ObjectList& objects);
    void SelectObject(const ObjectPtr& object) { Select({object}); }
    // The last object of the selection if it is a T, which is a class or a capability; else null.
    template <class T>
    T* Selected() const
    {
        return dynamic_cast<T*>(m_selLabObj.GetLast().get());
    }
    // The same, but null also when several objects are selected.
    template <class T>
    T* SelectedAlone() const
    {
        return m_selLabObj.GetCount() == 1 ? Selected<T>() : nullptr;
    }
    // While a group is all that is selected, the member that a click on it chose; else null. Set Properties and the
    // style picks act on it, and the style buttons show it.
    ObjectPtr ActiveMember() const;

    // Changing the page. Each of these settles and repaints the objects, and is at most one undo step.

    // On top, leaving the selection as it is.
    void AddObject(const ObjectPtr& object);
    void AddAndSelect(const ObjectPtr& object);
    // Several at once, which become the selection, and are returned: those that show something.
    ObjectList AddObjects(const ObjectList& objects);
    // Adds a new object that the drag in progress goes on to size: from a frame without extent at the press point...
    void DragOut(const ObjectPtr& object) { DragOut(std::make_unique<CreateGesture>(*this, object)); }
    // ...or in the gesture's own way.
    void DragOut(std::unique_ptr<CreateGesture> gesture);

    // Runs any edit of an object on the page. It is an undo step exactly when the object recorded something; that is
    // also the result.
    bool Change(const ObjectPtr& object, const std::function<void()>& edit) { return Change(object, object, edit); }
    // The same for a member of a group on the page.
    bool Change(const ObjectPtr& owner, const ObjectPtr& member, const std::function<void()>& edit);
    // What a tool or a pick began in an object and the user has not filled in, such as an empty text. When the user
    // moves on, by a press elsewhere, another tool or a command, while it is still unfilled, its own records since the
    // history index are taken back and out of the history, so that it leaves neither an object nor an undo step; the
    // records of other objects stay. The step that fills it joins its records, so that undo never brings it back
    // unfilled, and ends the hold: what has once shown something is kept like any other work.
    void HoldUnfilled(int historyIndex, ObjectPtr owner, std::function<bool()> unfilled);
    // The same while the object, added or changed since the history index, is not seen, or its parts are not, such as
    // a connector of no length or a group picked into a formula. It holds nothing when the object is seen otherwise.
    void HoldWhileUnseen(int historyIndex, const ObjectPtr& object, Unseen unseen = Unseen::Whole);
    int HistoryIndex() const { return m_history.Index(); }
    // Runs edit(T&) as a Change if the selected object is a T, and returns whether it is.
    template <class T, class Edit>
    bool ChangeSelected(Edit edit)
    {
        T* const object = Selected<T>();
        if (object)
            Change(m_selLabObj.GetLast(), [&] { edit(*object); });
        return object != nullptr;
    }
    // The same, but only when the T is all that is selected.
    template <class T, class Edit>
    bool ChangeSelectedAlone(Edit edit)
    {
        return SelectedAlone<T>() && ChangeSelected<T>(std::move(edit));
    }
    // Runs the edit on each of the objects, as one undo step of those that recorded something; returns whether any did.
    bool ChangeEach(const ObjectList& objects, const std::function<void(CLabBaseObj&)>& edit);
    // Records that objects have been moved, flipped or turned since they were captured.
    void CommitPlacement(ViewCommand kind, tPlacement before);

    // The mouse and the caret.

    void BeginGesture(std::unique_ptr<Gesture> gesture);
    void EndGesture();
    // The user leaves what was being edited, as by a command, a save or closing the window: the gesture in progress
    // ends, and what shows nothing goes.
    void MoveOn();
    MouseMode GetMouseMode() const { return m_pGesture ? m_pGesture->GetMode() : MOUSE_NONE; }
    // The object that the gesture in progress is making, shown only as its outline until the gesture ends.
    const ObjectPtr& GetNewObject() const { return m_pNewObj; }
    bool IsButtonDown() const { return m_bButtonDown; }
    void ShowCursor(const QCursor& cursor) { viewport()->setCursor(cursor); }
    // The topmost object with a handle or its body at the point.
    std::optional<tHit> HitTestObjects(Point pt);
    // From now on the keys reach inside the one selected object, at its caret, its text selection or the part that it
    // shows, and its caret is drawn, if it has one. That lasts until the selection changes, or an undo or redo.
    void PlaceCaret();
    // The object is selected whole: its caret and its text selection go, and the keys act on it whole.
    void HideCaret();
    const std::optional<tCaret>& GetCaret() const { return m_caret; }
    // Whether the keys reach inside the selected object, at its caret or its marked characters.
    bool IsEditingInside() const { return EditedText() != nullptr; }

    // What is shown.

    int GetZoom() const { return m_nZoom; }
    // Keeps the point of the page at the centre of the window there, as far as the scroll range allows; where the
    // window reaches past the page, the middle of the page that it shows.
    void SetZoom(int percent);
    // In logical units. The scroll range is the page at the zoom, and whatever is drawn past its right or bottom
    // edge, so that every part of it can be reached.
    QSize GetPageSize() const { return m_pageSize; }
    void SetPageSize(QSize size);
    // Scrolls as little as it takes for the window to show the objects, which were placed where the user may not be
    // looking: whole where they fit, else from their top-left corner.
    void ShowObjects(const ObjectList& objects);
    Point GetGuidePoint() const { return m_ptGuide; }
    void SetGuidePoint(Point crossing);
    Point ToLogical(QPointF device) const;
    QPointF ToDevice(PointF logical) const { return PageTransform().map(logical.ToQPointF()); }
    // Draws the guide lines, the objects and the handles afresh, as the screen shows them.
    void OnDraw(Canvas& canvas) const;

signals:
    void ContextMenuRequested(QPoint screenPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // View.cpp
    void OnInitialUpdate();
    void UpdateStates();

    // ViewPaint.cpp
    void BindViewCommands();
    QTransform PageTransform() const;
    QRect DeviceArea(const Rect& area) const;
    void Invalidate(const Rect& area);
    void InvalidateAll();
    void UpdateScrollBars();
    void ScrollBy(QPointF pixels);
    const QImage& UpdatePageImage();
    void DrawPage(Canvas& canvas, const ObjectList& objects) const;
    void DrawOverlay(QPainter& painter) const;

    // ViewMouse.cpp
    void OnLButtonDown(Point pt, Qt::KeyboardModifiers modifiers);
    void OnMouseMove(Point pt);
    void OnLButtonUp(Point pt, Qt::KeyboardModifiers modifiers);
    void PressWithSelectionTool(Point pt, bool extend);
    // Makes the object under the pointer what the commands act on, as a click does: alone and on top when it was not
    // selected, and a selected group's member under the pointer its active one.
    void ChooseObject(const tHit& hit);
    void PressOnEmptyPage(Point pt);
    // How the object under a press stood before it.
    enum class Before
    {
        Unselected, // It is chosen now.
        Selected,   // Whole, with no caret.
        Edited,     // With the caret in it.
    };
    void PressOnSelectedObject(const tHit& hit, Before before);
    void BeginUsualGesture(const tHit& hit, Before before);
    bool GoesIntoText(const tHit& hit, bool chosenNow) const;
    std::optional<MouseMode> HitGuideLine(Point pt) const;
    const tMouseRules& MouseRulesOf(const CLabBaseObj& object) const;
    QCursor HoverCursor(Point pt);
    void ResetTextSelection();

    // ViewKeyboard.cpp
    // The selected object while the keys reach inside it; null while it is selected whole.
    TextEditable* EditedText() const;
    void OnChars(const QString& characters);
    // After typing, a pick of text or a deletion at the caret: a formula's frame grows with its text, and never
    // shrinks with it.
    static void GrowWithText(CLabBaseObj& object);
    void NudgeSelection(ArrowKey key);
    void JumpCaret(CaretJump jump);
    void AfterCaretMove();
    void UpdateCaret();
    QRect CaretArea() const;
    void DrawCaret(QPainter& painter) const;

    // ViewUndo.cpp
    void AddCommand(ViewCommand kind, tViewRecord record);
    void Exchange(ViewCommand kind, tExchange exchange);
    void OnEditUndo();
    void OnEditRedo();
    void Replay(tViewRecord& record, bool undo);
    // Undoes or redoes the record on the page, with nothing else of what a step of the history does.
    void Reapply(tViewRecord& record, bool undo);
    void ReplaySteps(const tObjectSteps& record, bool undo);
    void Apply(tExchange& exchange);
    void OnHistoryMoved();
    // The user moves on: what nobody would see goes. What was held unfilled is taken back, with no undo step of its
    // own; an object that a step left unseen goes with that step; the parts that show nothing of an object that shows
    // go as a step of their own, so that undo and redo reach the page before the leave and after it.
    void DropLeftovers();
    // The object that DropLeftovers would take away or change; a press on it does not move on.
    ObjectPtr LeftoverOwner();
    // An object on the page that shows nothing, or parts of it that show nothing, with the newest record, done, that
    // names it: any record, for parts, and one of its own steps (IsOwnStep), for the object. No record after
    // it names the object but records undone that take it off the page or bring it back whole, for parts, or its own
    // steps, for the object.
    struct tLeftover
    {
        int m_nRecord;
        ObjectPtr m_pObject;
    };
    std::optional<tLeftover> Leftover();
    // Takes away an object that shows nothing with the step that left it so, also when steps of its own that showed
    // nothing came after, done or undone: they go, and the step becomes the one that takes the object away as it
    // stood before, or goes itself where it brought the object. Nothing happens where the object never showed, or
    // where a step undone would show it.
    void TakeAwayUnseen(const tLeftover& leftover);
    // Whether the steps undone that name the object leave it showing nothing, each as it is redone, up to one that
    // takes it away. They are undone again.
    bool RedoLeavesUnseen(const ObjectPtr& object);
    // Undoes the object's own steps from the newest record back until it shows, or is off the page: the step undone
    // last left it unseen. Where none does, or a record names it with others first, they are all redone.
    std::optional<int> StepThatLeftUnseen(const ObjectPtr& object, int newest);
    // The indices of the records since the history index, done or undone, that are about the object alone, or
    // nothing where a record names it together with others.
    std::optional<std::vector<int>> RecordsOf(const ObjectPtr& object, int historyIndex);
    void JoinRecordsOf(const ObjectPtr& object, int historyIndex);
    // Whether the records could be taken.
    bool TakeBackRecordsOf(const ObjectPtr& object, int historyIndex);

    // ViewCommands.cpp
    void BindEditCommands();
    void OnGroup();
    void OnUngroup();
    // The Delete command deletes inside the one selected object while the keys reach inside it, and else the
    // selection; the Delete key does the same, but keeps an object whose caret has nothing to delete in its text.
    void OnDelete();
    void OnDeleteKey();
    InnerDeletion DeleteInside();
    // Takes the selected objects off the page, whole, as one step.
    void RemoveSelection();
    void BindTransform(tCommandId id, ViewCommand kind, int classTags, std::function<bool(CLabBaseObj&)> transform);

    // ViewStyles.cpp
    void BindPaletteMessages();
    void BindFontMessages();
    void BindStyleMessages();
    void OnCommonTextMsg(const QString& text);
    void UpdateStyleBarFromSelection();
    // Greys the fill button where its pick would reach none of the selected objects.
    void ShowWhereFillsReach();
    // The font of the selected text, or else the default.
    tFontProp ShownFont() const;

    // ViewExchange.cpp
    void BindExchangeCommands();
    // The selection's data and picture, as the clipboard and a drag offer them.
    std::unique_ptr<QMimeData> SelectionOffered() const;
    // What Copy and Cut take.
    enum class Offer
    {
        Nothing,
        Objects,
        Characters,
    };
    Offer Offered() const;
    void OnEditCopy();
    void OnEditCut();
    void OnEditPaste();
    void OnInsertWord();
    void CarrySelectionOut();
    void TrackForeignDrag(QDropEvent& event);

    // ViewProperties.cpp
    // What Set Properties opens for the selection, if anything: the command runs it, and is grey without it.
    std::function<void()> PropertiesDialog();

    CStelvarionDoc& m_document;
    CommandTable& m_commands;
    PaletteHub& m_hub;

    std::map<tCommandId, std::function<void(int, Point)>> m_tools;
    std::map<tPaletteMessage, std::function<void(int)>> m_picks;
    std::map<ObjFlag, tMouseRules> m_mouseRules;
    tJoinRules m_joinRules;
    std::function<void(const QString&)> m_pasteText;

    tCommandId m_nToolID = ID_NONE;
    int m_nToolSubType = kNoKind;
    QString m_strToolText;
    tDefaultStyles m_defaults;
    CSelLabObj m_selLabObj;

    History<tViewRecord> m_history;
    std::optional<int> m_nSavedIndex = 0; // Nothing once undo can no longer reach the saved state.
    struct tUnfilled
    {
        int m_nHistoryIndex = 0;
        ObjectPtr m_pOwner;
        std::function<bool()> m_unfilled;
    } m_unfilled;

    std::unique_ptr<Gesture> m_pGesture;
    ObjectPtr m_pNewObj; // Shown only as an outline while its gesture lasts.
    Point m_ptLast;
    bool m_bButtonDown = false;
    bool m_bRedrawnInGesture = false;

    bool m_bOwnDrag = false;
    std::optional<ObjectList> m_dragSet; // What another editor is dragging over the view.
    bool m_bCanPaste = false;
    bool m_bWordRunning = false;

    // Whether the keys reach inside the selected object. Both the caret that is drawn and what the keys do follow
    // from it, so that no caret stands anywhere unseen.
    bool m_bEditingInside = false;
    bool m_bTakingAway = false; // While a key or a command takes something away, which fills nothing that is held.
    std::optional<tCaret> m_caret;
    bool m_bCaretLit = false;
    QBasicTimer m_caretTimer;
    QString m_strPreedit; // What the input method has not committed yet.

    int m_nZoom = 100;
    QSize m_pageSize{1000, 1000};
    // How far right and down the page and what is drawn on it reach: the scroll range, at 100 %. It grows as soon as
    // something is drawn past it, and is measured again whenever the window, the zoom or the page changes.
    QSize m_reach = m_pageSize;
    bool m_bGuideLines = false;
    Point m_ptGuide{500, 500};
    PageImage m_pageImage;
};
