#include "dialogs/electron/ElectronStructDlg.h"

#include "objects/electron/ElectronStructObj.h"

#include <QApplication>
#include <QMessageBox>

namespace {

// Any number is taken as typed; the charge is checked when the dialog is accepted.
constexpr tNumberFormat kAnyNumber{std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), {}, false};

} // namespace

CElectronStructDlg::CElectronStructDlg(QWidget* parent) : FormDialog(u"电子结构图", parent)
{
    Form& form = AddForm();
    form.Row(u"输入核电荷数", form.Number(m_nCharge, kAnyNumber));
    form.Group(u"图形显示位置");
    form.Row(u"X:", form.Number(m_nX, kAnyNumber));
    form.Row(u"Y:", form.Number(m_nY, kAnyNumber));
}

void CElectronStructDlg::accept()
{
    if (m_nCharge < kLeastCharge || m_nCharge > kMostCharge) {
        QMessageBox::information(this, QApplication::applicationName(), u"请输入1-36之间的整数"_s);
        return;
    }
    FormDialog::accept();
}
