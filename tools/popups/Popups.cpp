// A development tool that pictures the toolbars, and everything that drops down from them, without a display:
//
//     popups FOLDER
//
// It writes toolbars.png, control<id>.png for each control, and <dialog>-<tab>.png for each tab of the property
// dialogs. QT_SCALE_FACTOR enlarges the pictures.

#include "DialogPictures.h"
#include "palettes/FlatLook.h"
#include "palettes/LabButton.h"
#include "palettes/PaletteDriver.h"
#include "palettes/PaletteHub.h"
#include "palettes/ToolBarHost.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>

namespace {

void SaveOpenPopup(const QDir& folder, const QWidget& control)
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->grab().save(folder.filePath(control.objectName() + ".png"));
        popup->close();
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QApplication application(argc, argv);
    const QDir folder(QApplication::arguments().value(1));
    if (argc != 2 || !QDir().mkpath(folder.path())) {
        qWarning("usage: popups FOLDER");
        return 2;
    }

    ApplyFlatLook();
    PaletteHub hub;
    QAction command(QIcon(":/icons/pointer.png"), {});
    ToolBarHost host({hub, [&](tCommandId) { return &command; }});
    host.resize(1024, 100);
    host.show();
    host.grab().save(folder.filePath("toolbars.png"));

    for (auto* button : host.findChildren<CLabButton*>()) {
        OpenPopup(button);
        SaveOpenPopup(folder, *button);
    }
    for (auto* combo : host.findChildren<QComboBox*>()) {
        combo->showPopup();
        SaveOpenPopup(folder, *combo);
    }
    SaveDialogTabs(folder);
}
