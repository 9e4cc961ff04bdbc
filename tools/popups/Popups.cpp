// A development tool that pictures the toolbars, and everything that drops down from them, without a display:
//
//     popups FOLDER
//
// It writes toolbars.png, control<id>.png for each control, and page-<picker>.png for the pickers that only property
// pages hold. QT_SCALE_FACTOR enlarges the pictures.

#include "palettes/FlatLook.h"
#include "palettes/LabButton.h"
#include "palettes/PaletteDriver.h"
#include "palettes/PaletteHub.h"
#include "palettes/ToolBarHost.h"
#include "palettes/pickers/HeadTypeButtons.h"
#include "palettes/pickers/UnderlineButton.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>

namespace {

void SaveOpenPopup(const QDir& folder, const QString& name)
{
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->grab().save(folder.filePath(name + ".png"));
        popup->close();
    }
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
    QAction command(QIcon(":/icons/pointer.png"), {});
    ToolBarHost host({hub, [&](tCommandId) { return &command; }});
    host.resize(1024, 100);
    host.show();
    host.grab().save(folder.filePath("toolbars.png"));

    for (auto* button : host.findChildren<CLabButton*>()) {
        OpenPopup(button);
        SaveOpenPopup(folder, button->objectName());
    }
    for (auto* combo : host.findChildren<QComboBox*>()) {
        combo->showPopup();
        SaveOpenPopup(folder, combo->objectName());
    }
    SavePagePicker(folder, u"arrow-type"_s, new CArrowTypeButton);
    SavePagePicker(folder, u"reverse-type"_s, new CReverseTypeButton);
    SavePagePicker(folder, u"underline"_s, new CUnderlineButton);
}
