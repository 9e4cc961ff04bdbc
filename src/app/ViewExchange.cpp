// Objects on their way to and from other programs: the clipboard, drag and drop, and the word processor.
#include "app/Prompts.h"
#include "app/View.h"
#include "objects/ObjectFactory.h"
#include "objects/formula/BondLengthStream.h"
#include "platform/WordProcessor.h"

#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QDropEvent>
#include <QTimer>

namespace {

constexpr PointF kPasteOffset{6, 6};

bool CanPaste()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && (data->hasFormat(CF_Stelvarion) || data->hasText());
}

// Even an empty set has its count, so no bytes at all are damaged data.
ObjectList ReadTransferred(const QMimeData& data)
{
    const QByteArray bytes = data.data(CF_Stelvarion);
    if (bytes.isEmpty())
        throw ArchiveError();
    ObjectList objects = ReadSettledObjects(bytes);
    if (data.hasFormat(CF_StelvarionBondLengths))
        ReadBondLengths(data.data(CF_StelvarionBondLengths), objects);
    return objects;
}

// Line ends are Enter, a tab is a blank, and no other control character acts as its key would.
QString AsTyped(QString text)
{
    text.replace(u"\r\n"_s, u"\r"_s).replace(u'\n', u'\r').replace(u'\t', u' ');
    text.removeIf([](QChar character) { return character < u' ' && character != kEnter; });
    return text;
}

QString DescribeFailure(WordResult result)
{
    switch (result) {
    case WordResult::NoInterface:
        return u"无法与正在运行的文字处理程序取得联系。请关闭它后重新打开，再试一次。"_s;
    case WordResult::NoDocument:
        return u"没有正在编辑的文档"_s;
    case WordResult::PasteFailed:
        return u"未能把图形插入正在编辑的文档。"_s;
    case WordResult::TimedOut:
        return u"文字处理程序没有响应。"_s;
    default:
        return {};
    }
}

} // namespace

void CStelvarionView::BindExchangeCommands()
{
    const auto hasSelection = [this] { return !m_selLabObj.IsEmpty(); };
    const auto offers = [this] { return Offered() != Offer::Nothing; };
    OnCommand(ID_EDIT_COPY, {[this] { OnEditCopy(); }, offers});
    OnCommand(ID_EDIT_CUT, {[this] { OnEditCut(); }, offers});
    OnCommand(ID_EDIT_PASTE, {[this] { OnEditPaste(); }, [this] { return m_bCanPaste; }});
    OnCommand(ID_INSERT_WORD, {[this] { OnInsertWord(); }, [=, this] { return hasSelection() && m_bWordRunning; }});

    // Asking for the clipboard's formats waits for the program that owns it, so it is done only when they change.
    const auto lookAtClipboard = [this] {
        m_bCanPaste = CanPaste();
        m_commands.Update();
    };
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, lookAtClipboard);
    QTimer::singleShot(0, this, lookAtClipboard);
}

std::unique_ptr<QMimeData> CStelvarionView::SelectionOffered() const
{
    return CStelvarionSrvrItem(CSelLabObj(SelectionInDrawingOrder())).OnGetClipboardData();
}

// Where the keys reach inside an object, the clipboard takes what they would act on: the characters marked, or, at
// a caret, nothing.
CStelvarionView::Offer CStelvarionView::Offered() const
{
    if (const TextEditable* text = EditedText())
        return text->HasTextSelection() ? Offer::Characters : Offer::Nothing;
    return m_selLabObj.IsEmpty() ? Offer::Nothing : Offer::Objects;
}

void CStelvarionView::OnEditCopy()
{
    switch (Offered()) {
    case Offer::Objects:
        return QApplication::clipboard()->setMimeData(SelectionOffered().release());
    case Offer::Characters:
        return QApplication::clipboard()->setText(EditedText()->SelectedCharacters());
    case Offer::Nothing:
        return;
    }
}

// The characters go as the Delete key takes them, the objects whole.
void CStelvarionView::OnEditCut()
{
    const Offer offered = Offered();
    OnEditCopy();
    if (offered == Offer::Characters)
        DeleteInside();
    else if (offered == Offer::Objects)
        RemoveSelection();
}

void CStelvarionView::OnEditPaste()
{
    const QMimeData* offered = QApplication::clipboard()->mimeData();
    if (!offered)
        return;
    if (!offered->hasFormat(CF_Stelvarion)) {
        if (!offered->hasText())
            return;
        const QString text = offered->text().section(QChar::Null, 0, 0);
        // Where a caret shows, the text goes in there, as if it were typed.
        if (m_caret || (EditedText() && EditedText()->HasTextSelection()))
            OnChars(AsTyped(text));
        else if (m_pasteText)
            m_pasteText(text);
        return;
    }

    try {
        const ObjectList objects = ReadTransferred(*offered);
        for (const ObjectPtr& object : objects)
            object->Offset(kPasteOffset);
        // They come where they lay when they were copied, here or in another editor.
        ShowObjects(AddObjects(objects));
    } catch (const ArchiveError& error) {
        ShowError(this, DescribeArchiveError(error, u"剪贴板"_s));
    }
}

void CStelvarionView::OnInsertWord()
{
    if (m_selLabObj.IsEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const WordResult result =
        PasteIntoWordProcessor([this] { QApplication::clipboard()->setMimeData(SelectionOffered().release()); });
    QApplication::restoreOverrideCursor();
    if (const QString failure = DescribeFailure(result); !failure.isEmpty())
        ShowError(this, failure);
}

// The objects leave the page wherever they are dropped; undo brings them back. A drag that is refused or cancelled
// over the view has not left it, and puts them back unrecorded.
void CStelvarionView::CarrySelectionOut()
{
    static_cast<SelectionDrag&>(*m_pGesture).Cancel();
    EndGesture();
    m_bButtonDown = false;

    auto* const drag = new QDrag(this);
    drag->setMimeData(SelectionOffered().release());
    tExchange carried{.m_leaving = m_selLabObj.Objects()};
    Apply(carried);

    m_bOwnDrag = true;
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    m_bOwnDrag = false;

    if (action == Qt::IgnoreAction && QApplication::widgetAt(QCursor::pos()) == viewport())
        Apply(carried);
    else
        AddCommand(VIEWCMD_DELETE_MANY, std::move(carried));
}

// Anything else, a file for instance, is left to the frame.
void CStelvarionView::dragEnterEvent(QDragEnterEvent* event)
{
    if (m_bOwnDrag || !event->mimeData()->hasFormat(CF_Stelvarion))
        return event->ignore();
    EndGesture();
    try {
        m_dragSet = ReadTransferred(*event->mimeData());
    } catch (const ArchiveError&) {
        m_dragSet.reset(); // Reported only if it is really dropped here.
    }
    TrackForeignDrag(*event);
}

void CStelvarionView::dragMoveEvent(QDragMoveEvent* event)
{
    TrackForeignDrag(*event);
}

void CStelvarionView::dragLeaveEvent(QDragLeaveEvent*)
{
    m_dragSet.reset();
    viewport()->update();
}

void CStelvarionView::dropEvent(QDropEvent* event)
{
    TrackForeignDrag(*event);
    if (m_dragSet) {
        AddObjects(*std::exchange(m_dragSet, {}));
    } else {
        event->ignore();
        // The other program waits until the drop is answered.
        QTimer::singleShot(0, this, [this] { ShowError(this, DescribeArchiveError(ArchiveError(), {})); });
    }
}

void CStelvarionView::TrackForeignDrag(QDropEvent& event)
{
    const Point pt = ToLogical(event.position());
    const Point movement = pt - std::exchange(m_ptLast, pt);
    if (m_dragSet) {
        for (const ObjectPtr& object : *m_dragSet)
            object->Offset(movement);
        viewport()->update();
    }
    event.setDropAction(event.modifiers().testFlag(Qt::ControlModifier) ? Qt::CopyAction : Qt::MoveAction);
    event.accept();
}
