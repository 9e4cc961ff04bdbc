// The frame of every dialog: one form, or several on tabs, with OK and Cancel. The forms write to their record as the
// user works, so the caller gives them a copy and keeps it only when the dialog is accepted.
#pragma once

#include "dialogs/Form.h"

#include <QDialog>

class QDialogButtonBox;
class QGridLayout;
class QTabWidget;

class FormDialog : public QDialog
{
public:
    FormDialog(QStringView title, QWidget* parent);

    // Shows the dialog modally; true when it was accepted.
    bool Run() { return exec() == Accepted; }

    // For a dialog without tabs: its only form, to be filled.
    Form& AddForm();
    // The dialog takes the page over.
    void AddPage(QStringView title, Form* page);

protected:
    // Stands the buttons to the right of the pages, with this widget at the foot of their column.
    void PutAside(QWidget* widget);

    void showEvent(QShowEvent* event) override;

private:
    QGridLayout* m_pLayout;
    QDialogButtonBox* m_pButtons;
    QTabWidget* m_pTabs = nullptr;
};
