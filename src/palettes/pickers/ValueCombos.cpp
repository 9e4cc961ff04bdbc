#include "palettes/pickers/ValueCombos.h"

#include "palettes/FlatLook.h"
#include "platform/LogFont.h"
#include "platform/Numbers.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWheelEvent>

namespace {

constexpr int kVisibleEntries = 20;
constexpr int kListedZooms[] = {5, 10, 25, 50, 75, 100, 150, 200, 300, 400, 500, 800};
constexpr int kInitialZoom = 100;
constexpr int kFirstListedSize = 8;
constexpr int kLastListedSize = 53;
constexpr int kMaxFontSize = 500;

QString ZoomText(int percent)
{
    return QString::number(percent) + u'%';
}

} // namespace

ValueCombo::ValueCombo(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(NoInsert);
    setCompleter(nullptr);
    setFocusPolicy(Qt::StrongFocus);
    setMaxVisibleItems(kVisibleEntries);
    // Qt would turn a text that happens to be in the list into a pick as soon as the focus leaves.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);

    connect(this, &QComboBox::activated, this, [this] {
        m_strInEffect = currentText();
        ReportPick();
        if (!m_bStepping) {
            emit ClosedUp();
            emit Done();
        }
    });
}

void ValueCombo::ReportTypedOnEnter()
{
    m_bOnlyTaken = true;
    connect(lineEdit(), &QLineEdit::returnPressed, this, &ValueCombo::OnEnter);
}

void ValueCombo::OnEnter()
{
    if (TakeTyped()) {
        m_strInEffect = currentText();
        ReportPick();
        emit ClosedUp();
    } else {
        DropUntakenText();
    }
    emit Done();
}

void ValueCombo::hidePopup()
{
    QComboBox::hidePopup();
    ForgetStaleHover(*this);
    // A list closed without a pick, by Escape or a second click on the arrow, leaves nothing to do here. A pick
    // reports itself once the list is closed, and a click elsewhere gives the keyboard to what was clicked. Meanwhile
    // the keyboard may belong to nobody, while the window is not yet active again.
    QTimer::singleShot(0, this, [this] {
        const QWidget* focused = QApplication::focusWidget();
        if (!focused || focused == this || isAncestorOf(focused) || focused->window() == view()->window())
            emit Done();
    });
}

void ValueCombo::ShowInEffect(int row, const QString& text)
{
    m_strInEffect = text;
    setCurrentIndex(row);
    setEditText(text);
}

void ValueCombo::DropUntakenText()
{
    if (m_bOnlyTaken && currentText() != m_strInEffect)
        setEditText(m_strInEffect);
}

void ValueCombo::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    // The list taking the focus is no reason to drop what was typed.
    if (event->reason() != Qt::PopupFocusReason)
        DropUntakenText();
}

void ValueCombo::keyPressEvent(QKeyEvent* event)
{
    if (m_bOnlyTaken && event->key() == Qt::Key_Escape) {
        DropUntakenText();
        emit Done();
        return;
    }
    const QScopedValueRollback stepping(m_bStepping, true);
    QComboBox::keyPressEvent(event);
}

void ValueCombo::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

CZoomFactorCombo::CZoomFactorCombo(QWidget* parent) : ValueCombo(parent)
{
    for (const int percent : kListedZooms)
        addItem(ZoomText(percent), percent);
    SetZoom(kInitialZoom);
}

int CZoomFactorCombo::GetZoom() const
{
    return std::clamp(ParseNumber(currentText(), u"%"_s), kLeast, kMost);
}

// The list's selection follows, so that the arrow keys step on from the zoom in effect.
void CZoomFactorCombo::SetZoom(int percent)
{
    percent = std::clamp(percent, kLeast, kMost);
    ShowInEffect(findData(percent), ZoomText(percent));
}

QString CZoomFactorCombo::WidestText() const
{
    return ZoomText(kMost);
}

void CZoomFactorCombo::ReportPick()
{
    emit ZoomPicked(GetZoom());
}

bool CZoomFactorCombo::TakeTyped()
{
    SetZoom(GetZoom());
    return true;
}

CFontSizeCombo::CFontSizeCombo(QWidget* parent) : ValueCombo(parent)
{
    FillSizes();
}

void CFontSizeCombo::FillSizes()
{
    for (int size = kFirstListedSize; size <= kLastListedSize; ++size)
        addItem(QString::number(size), size);
    SetSize(LogFont().lfHeight);
}

int CFontSizeCombo::GetSize() const
{
    const int size = ParseNumber(currentText());
    return size < 0 ? 1 : std::min(size, kMaxFontSize);
}

void CFontSizeCombo::SetSize(int height)
{
    ShowInEffect(findData(height), QString::number(height));
}

void CFontSizeCombo::ReportPick()
{
    emit SizePicked(GetSize());
}

// No pick gives a text the default size.
bool CFontSizeCombo::TakeTyped()
{
    const int size = GetSize();
    if (size <= 0)
        return false;
    SetSize(size);
    return true;
}
