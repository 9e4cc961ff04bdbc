// Pictures every tab of every dialog, as <dialog>-<tab>.png, and a dialog without tabs as <dialog>.png.

#include "DialogPictures.h"

#include "dialogs/ViewDialogs.h"
#include "dialogs/electron/ElectronStructDlg.h"
#include "dialogs/fill/FillDialogs.h"
#include "dialogs/properties/PropertyDialogs.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>

namespace {

void SaveTabs(const QDir& folder, const QString& name, FormDialog& dialog)
{
    dialog.show();
    auto* tabs = dialog.findChild<QTabWidget*>();
    if (!tabs) {
        QApplication::processEvents();
        dialog.grab().save(folder.filePath(name + u".png"_s));
    }
    for (int tab = 0; tabs && tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        QApplication::processEvents();
        dialog.grab().save(folder.filePath(u"%1-%2.png"_s.arg(name).arg(tab)));
    }
    dialog.close();
}

template <class Dialog, class Record>
void Save(const QDir& folder, const QString& name, Record record)
{
    Dialog dialog(record, nullptr);
    SaveTabs(folder, name, dialog);
}

} // namespace

void SaveDialogTabs(const QDir& folder)
{
    Save<CContainerPropertyDlg>(folder, u"container"_s, tContainerProp{});
    Save<CHobDeskPropertyDlg>(folder, u"hobdesk"_s, tHobDeskProp{});
    Save<CPipePropertyDlg>(folder, u"pipe"_s, tPipeProp{});
    Save<CAdminiclePropertyDlg>(folder, u"adminicle"_s, tShapeProp{});
    Save<CModelPropertyDlg>(folder, u"model"_s, tModelProp{});
    Save<COrganicPropertyDlg>(folder, u"organic"_s, tOrganicProp{});
    Save<CElectronFormulaPropertyDlg>(folder, u"electronformula"_s, CElectronFormulaObj().GetProperties());
    Save<CElectronStructPropertyDlg>(folder, u"electronstruct"_s, tElectronStructProp{});
    Save<CLinkerPropertyDlg>(folder, u"linker"_s, tLinkerProp{});
    Save<CArrowPropertyDlg>(folder, u"arrow"_s, tShapeProp{});
    Save<CReverReactionPropertyDlg>(folder, u"reverreaction"_s, tLinkerProp{});
    Save<CUniformPropertyDlg>(folder, u"uniform"_s, tUniformProp{});
    Save<CUniformOrganicPropertyDlg>(folder, u"uniformorganic"_s, tUniformOrganicProp{});
    Save<CUniformBondPropertyDlg>(folder, u"uniformbond"_s, tUniformBondProp{});
    Save<CFontPropertyDlg>(folder, u"font"_s, tFontProp{});
    Save<CBrushFillDlg>(folder, u"filleffects"_s, tFillStyle{});
    Save<CLineFillDlg>(folder, u"linepattern"_s, tFillStyle{.m_nFillType = FILL_PATTERN});

    CElectronStructDlg shellDiagram(nullptr);
    SaveTabs(folder, u"electronstructnew"_s, shellDiagram);
    CViewSizeDlg size(800, 600, nullptr);
    SaveTabs(folder, u"viewsize"_s, size);
    CViewZoomDlg zoom(100, nullptr);
    SaveTabs(folder, u"viewzoom"_s, zoom);
}
