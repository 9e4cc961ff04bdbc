// The keyboard: the view's own shortcuts, the arrow keys, typing and the caret.
#include "app/View.h"
#include "platform/WordProcessor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>

namespace {

constexpr float kNudgeDistance = 2;
constexpr int kCaretWidth = 2;
constexpr char16_t kDelete = 127;

constexpr std::pair<Qt::Key, tCommandId> kControlKeys[]{
    {Qt::Key_Y, ID_EDIT_REDO},       {Qt::Key_D, ID_EDIT_DELETE}, {Qt::Key_A, ID_EDIT_SELECT_ALL},
    {Qt::Key_Q, ID_EDIT_UNGROUP},    {Qt::Key_G, ID_EDIT_GROUP},  {Qt::Key_W, ID_INSERT_WORD},
    {Qt::Key_R, ID_EDIT_PROPERTIES}, {Qt::Key_I, ID_ZOOM_IN},     {Qt::Key_L, ID_ZOOM_OUT},
    {Qt::Key_1, ID_ZOOM_100},        {Qt::Key_2, ID_ZOOM_200},    {Qt::Key_4, ID_ZOOM_400},
    {Qt::Key_8, ID_ZOOM_800},        {Qt::Key_T, ID_ZOOM_OTHER},
};

std::optional<tCommandId> CommandOf(const QKeyEvent& event)
{
    for (const auto& [key, command] : kControlKeys) {
        if (event.key() == key && event.modifiers().testFlag(Qt::ControlModifier))
            return command;
    }
    return {};
}

std::optional<ArrowKey> ArrowOf(const QKeyEvent& event)
{
    // Both enumerations run left, up, right, down.
    if (event.key() < Qt::Key_Left || event.key() > Qt::Key_Down)
        return {};
    return static_cast<ArrowKey>(static_cast<int>(ArrowKey::Left) + event.key() - Qt::Key_Left);
}

std::optional<CaretJump> JumpOf(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    switch (event.key()) {
    case Qt::Key_Home:
        return CaretJump::LineStart;
    case Qt::Key_End:
        return CaretJump::LineEnd;
    case Qt::Key_Tab:
        return CaretJump::NextField;
    case Qt::Key_Backtab:
        return CaretJump::PreviousField;
    default:
        return {};
    }
}

QString CharactersOf(const QKeyEvent& event)
{
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return {};
    return event.text().remove(kDelete);
}

PointF NudgeOffset(ArrowKey key)
{
    constexpr std::array<PointF, 4> kDirections{{{-1, 0}, {0, -1}, {1, 0}, {0, 1}}};
    return kDirections[static_cast<int>(key) - static_cast<int>(ArrowKey::Left)] * kNudgeDistance;
}

} // namespace

void CStelvarionView::keyPressEvent(QKeyEvent* event)
{
    auto* const drag = dynamic_cast<SelectionDrag*>(m_pGesture.get());
    if (drag && event->key() == Qt::Key_Escape) {
        drag->Cancel();
        EndGesture();
    } else if (event->key() == Qt::Key_Delete && !event->modifiers().testFlag(Qt::ShiftModifier)) {
        // The Delete command's key, held back while the command is grey like the others. Shift+Del is Cut's key, and
        // reaches the view only while Cut is grey.
        EndGesture();
        if (m_commands.IsEnabled(ID_EDIT_DELETE))
            OnDeleteKey();
    } else if (const auto command = CommandOf(*event)) {
        m_commands.Run(*command);
    } else if (const auto arrow = ArrowOf(*event)) {
        NudgeSelection(*arrow);
    } else if (const auto jump = JumpOf(*event); jump && SelectedAlone<TextEditable>()) {
        JumpCaret(*jump);
    } else if (const QString characters = CharactersOf(*event); !characters.isEmpty()) {
        OnChars(characters);
    } else {
        QAbstractScrollArea::keyPressEvent(event);
    }
}

// Tab moves the caret between the texts of a formula, and must not take the keyboard away from the page meanwhile.
bool CStelvarionView::focusNextPrevChild(bool next)
{
    return !SelectedAlone<TextEditable>() && QAbstractScrollArea::focusNextPrevChild(next);
}

void CStelvarionView::inputMethodEvent(QInputMethodEvent* event)
{
    OnChars(event->commitString());
    m_strPreedit = event->preeditString();
    viewport()->update();
}

QVariant CStelvarionView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    if (query == Qt::ImCursorRectangle)
        return CaretArea().translated(viewport()->pos());
    return QAbstractScrollArea::inputMethodQuery(query);
}

TextEditable* CStelvarionView::EditedText() const
{
    return m_bEditingInside ? SelectedAlone<TextEditable>() : nullptr;
}

// An object selected whole takes a typed character where its editing stands, and shows its caret there from then on,
// so that nothing typed is lost. Escape, Backspace and Enter act only where the caret is seen.
void CStelvarionView::OnChars(const QString& characters)
{
    if (characters.isEmpty() || !SelectedAlone<TextEditable>())
        return;
    EndGesture();
    auto* const text = SelectedAlone<TextEditable>();
    if (!text)
        return;

    const ObjectPtr object = m_selLabObj.GetLast();
    const QScopedValueRollback takingAway(m_bTakingAway, std::ranges::all_of(characters, [](QChar character) {
                                              return character == kBackspace || character == kEscape;
                                          }));
    Change(object, [&] {
        for (const QChar character : characters) {
            if ((character < u' ' && !EditedText()) || !text->CanInputChar(character))
                continue;
            text->InputChar(character);
            GrowWithText(*object);
            PlaceCaret();
        }
    });
}

void CStelvarionView::GrowWithText(CLabBaseObj& object)
{
    if (object.HasObjFlag(LABOBJ_ORGANIC | LABOBJ_ELECTRONFORMULA))
        object.SetRect(object.GetRect().United(object.GetBounds()));
}

void CStelvarionView::NudgeSelection(ArrowKey key)
{
    EndGesture();
    if (auto* text = EditedText(); text && text->MoveCaret(key))
        return AfterCaretMove();
    if (m_selLabObj.IsEmpty())
        return;

    tPlacement before(m_selLabObj.Objects());
    for (const ObjectPtr& object : m_selLabObj)
        object->Offset(NudgeOffset(key));
    CommitPlacement(VIEWCMD_NUDGE_MANY, std::move(before));
}

void CStelvarionView::JumpCaret(CaretJump jump)
{
    EndGesture();
    if (auto* text = EditedText(); text && text->JumpCaret(jump))
        AfterCaretMove();
}

// The marks of what is being edited move with the caret, and a selection of characters that the move ends takes
// Cut and Copy with it.
void CStelvarionView::AfterCaretMove()
{
    m_document.Refresh(m_selLabObj.Objects());
    PlaceCaret();
    m_commands.Update();
}

void CStelvarionView::PlaceCaret()
{
    m_bEditingInside = true;
    UpdateCaret();
}

void CStelvarionView::HideCaret()
{
    m_bEditingInside = false;
    ResetTextSelection();
    UpdateCaret();
}

void CStelvarionView::UpdateCaret()
{
    const auto* text = SelectedAlone<TextEditable>();
    // With no text to type into, letters must not open the input method's window.
    setAttribute(Qt::WA_InputMethodEnabled, text != nullptr);

    viewport()->update(CaretArea());
    const auto* edited = EditedText();
    m_caret = edited && !edited->HasTextSelection() ? edited->GetCaret() : std::nullopt;
    viewport()->update(CaretArea());

    m_bCaretLit = m_caret && hasFocus();
    if (const int blink = QApplication::cursorFlashTime() / 2; m_bCaretLit && blink > 0)
        m_caretTimer.start(blink, this);
    else
        m_caretTimer.stop();
    if (m_bCaretLit)
        QApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

QRect CStelvarionView::CaretArea() const
{
    if (!m_caret)
        return {};
    const QPointF top = ToDevice(m_caret->m_ptTop);
    const int height = Trunc(m_caret->m_nHeight * (m_nZoom / 100.0));
    return {Trunc(top.x()), Trunc(top.y()), kCaretWidth, std::max(height, 1)};
}

void CStelvarionView::DrawCaret(QPainter& painter) const
{
    if (m_caret && !m_strPreedit.isEmpty()) {
        const QRect box(CaretArea().topLeft(), fontMetrics().size(Qt::TextSingleLine, m_strPreedit));
        painter.fillRect(box, palette().toolTipBase());
        painter.drawText(box, Qt::TextSingleLine, m_strPreedit);
    } else if (m_bCaretLit) {
        painter.setCompositionMode(QPainter::CompositionMode_Difference);
        painter.fillRect(CaretArea(), Qt::white);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

void CStelvarionView::timerEvent(QTimerEvent* event)
{
    if (event->timerId() != m_caretTimer.timerId())
        return QAbstractScrollArea::timerEvent(event);
    m_bCaretLit = !m_bCaretLit;
    viewport()->update(CaretArea());
}

void CStelvarionView::focusInEvent(QFocusEvent*)
{
    // The user may be back from starting or closing the word processor.
    m_bWordRunning = IsWordProcessorRunning();
    UpdateStates();
}

void CStelvarionView::focusOutEvent(QFocusEvent*)
{
    UpdateCaret();
}
