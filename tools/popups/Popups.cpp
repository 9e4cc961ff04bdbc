// A development tool that pictures the toolbars, and everything that drops down from them, without a display:
//
//     popups FOLDER
//
// It writes toolbars.png, and control<id>.png for each control. QT_SCALE_FACTOR enlarges the pictures.

#include "app/CommandTable.h"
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
    // The commands as the editor shows them when they are available.
    QWidget window;
    CommandTable commands(window);
    ToolBarHost host({hub, [&](tCommandId id) {
                          commands.Bind(id, {[] {}});
                          return commands.Action(id);
                      }});
    commands.Update();
    host.resize(1024, 100);
    host.show();
    host.grab().save(folder.filePath("toolbars.png"));

    for (auto* button : host.findChildren<CLabButton*>()) {
        OpenPopup(button);
        SaveOpenPopup(folder, *button);
    }
    for (auto* combo : host.findChildren<QComboBox*>()) {
        combo->setMaxVisibleItems(combo->count()); // every entry, to be looked at
        combo->showPopup();
        SaveOpenPopup(folder, *combo);
    }
}
