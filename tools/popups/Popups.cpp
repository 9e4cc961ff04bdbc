// A development tool that pictures the toolbars, and everything that drops down from them, without a display:
//
//     popups FOLDER
//
// It writes toolbars.png, control<id>.png for each control, page-<picker>.png for the pickers that only property
// pages hold, and <dialog>-<tab>.png for each tab of the dialogs. QT_SCALE_FACTOR enlarges the pictures.

#include "DialogPictures.h"
#include "app/CommandTable.h"
#include "palettes/FlatLook.h"
#include "palettes/LabButton.h"
#include "palettes/PaletteDriver.h"
#include "palettes/PaletteHub.h"
#include "palettes/ToolBarHost.h"
#include "palettes/pickers/HeadTypeButtons.h"
#include "palettes/pickers/UnderlineButton.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QScrollBar>

namespace {

void SaveOpenPopup(const QDir& folder, const QString& name)
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->grab().save(folder.filePath(name + ".png"));
        popup->close();
    }
}

// The further pages of a long list, so that every entry is pictured: control<id>-2.png and so on.
void SaveListPages(const QDir& folder, const QComboBox& combo)
{
    QWidget* popup = QApplication::activePopupWidget();
    QScrollBar* bar = combo.view()->verticalScrollBar();
    for (int page = 2; popup && bar->value() < bar->maximum(); ++page) {
        bar->setValue(bar->value() + bar->pageStep());
        popup->grab().save(folder.filePath(u"%1-%2.png"_s.arg(combo.objectName()).arg(page)));
    }
    bar->setValue(0);
}

void SavePagePicker(const QDir& folder, const QString& name, CLabButton* button)
{
    const std::unique_ptr<CLabButton> owned(button);
    button->resize(50, 24);
    button->show();
    button->grab().save(folder.filePath(u"page-%1-face.png"_s.arg(name)));
    OpenPopup(button);
    SaveOpenPopup(folder, u"page-"_s + name);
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
        SaveOpenPopup(folder, button->objectName());
    }
    for (auto* combo : host.findChildren<QComboBox*>()) {
        combo->showPopup();
        SaveListPages(folder, *combo);
        SaveOpenPopup(folder, combo->objectName());
    }
    SavePagePicker(folder, u"arrow-type"_s, new CArrowTypeButton);
    SavePagePicker(folder, u"reverse-type"_s, new CReverseTypeButton);
    SavePagePicker(folder, u"underline"_s, new CUnderlineButton);
    SaveDialogTabs(folder);
}
