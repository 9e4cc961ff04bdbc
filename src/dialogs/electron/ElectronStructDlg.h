// Asks for the nuclear charge and the position of a new shell diagram. It is accepted only with a charge that a
// diagram can show.
#pragma once

#include "dialogs/FormDialog.h"

class CElectronStructDlg : public FormDialog
{
public:
    explicit CElectronStructDlg(QWidget* parent);

    void accept() override;

    int m_nCharge = 20;
    int m_nX = 100;
    int m_nY = 100;
};
