#include "dialogs/NumberBox.h"

#include "platform/Numbers.h"
#include "platform/Strings.h"

#include <QLineEdit>

NumberBox::NumberBox(const tNumberFormat& format, QWidget* parent) : QAbstractSpinBox(parent), m_format(format)
{
    setButtonSymbols(format.spin ? UpDownArrows : NoButtons);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_bEdited = true; });
    connect(this, &QAbstractSpinBox::editingFinished, this, &NumberBox::CommitTypedText);
}

void NumberBox::SetValue(int value)
{
    m_bEdited = false;
    lineEdit()->setText(QString::number(value).append(m_format.unit));
}

void NumberBox::stepBy(int steps)
{
    Commit(qint64{ShownValue()} + steps);
}

QSize NumberBox::sizeHint() const
{
    // The same for every box, so that a column of them lines up.
    return {fontMetrics().horizontalAdvance(u"-00000 像素"_s) + QAbstractSpinBox::sizeHint().height(),
            QAbstractSpinBox::sizeHint().height()};
}

QAbstractSpinBox::StepEnabled NumberBox::stepEnabled() const
{
    return m_format.spin ? StepUpEnabled | StepDownEnabled : StepNone;
}

void NumberBox::hideEvent(QHideEvent* event)
{
    CommitTypedText();
    QAbstractSpinBox::hideEvent(event);
}

int NumberBox::ShownValue() const
{
    return ParseNumber(text(), m_format.unit.toString());
}

void NumberBox::CommitTypedText()
{
    if (m_bEdited)
        Commit(ShownValue());
}

void NumberBox::Commit(qint64 value)
{
    const int limited = static_cast<int>(std::clamp<qint64>(value, m_format.least, m_format.most));
    SetValue(limited);
    emit Committed(limited);
}
