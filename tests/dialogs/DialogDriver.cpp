#include "dialogs/DialogDriver.h"

#include "dialogs/fill/Previews.h"

#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

void TypeInto(QWidget* box, const QString& text)
{
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

void Enter(NumberBox* box, const QString& text)
{
    TypeInto(box, text);
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(box, &leave);
}

void ClickButton(const QWidget& dialog, QStringView text)
{
    for (auto* button : dialog.findChildren<QAbstractButton*>()) {
        if (button->isVisibleTo(&dialog) && button->text() == text)
            return button->click();
    }
    ADD_FAILURE() << "no button " << text.toString().toStdString();
}

void ShowTab(const QWidget& dialog, QStringView title)
{
    auto* tabs = dialog.findChild<QTabWidget*>();
    for (int tab = 0; tabs && tab < tabs->count(); ++tab) {
        if (tabs->tabText(tab) == title)
            return tabs->setCurrentIndex(tab);
    }
    ADD_FAILURE() << "no tab " << title.toString().toStdString();
}

void WithDialog(const std::function<void()>& open, const std::function<void(QWidget& dialog)>& work)
{
    const QWidget* outer = QApplication::activeModalWidget();
    bool opened = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QPointer dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == outer)
            return;
        watch.stop();
        opened = true;
        EXPECT_NO_THROW(work(*dialog));
        if (dialog && dialog->isVisible())
            dialog->close();
    });
    watch.start(0);
    open();
    EXPECT_TRUE(opened) << "no dialog opened";
}

void PressSample(const QWidget& dialog, QStringView label, int item)
{
    auto* grid = Labelled<SampleGrid>(dialog, label);
    QTest::mouseClick(grid, Qt::LeftButton, {}, grid->ItemRect(item).ToQRect().center());
}
