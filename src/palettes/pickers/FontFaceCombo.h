// The combo of font faces, each shown in its own letters. The faces picked lately, in any such combo, head the list.
#pragma once

#include "palettes/pickers/ValueCombos.h"

class CFontStyleCombo : public ValueCombo
{
    Q_OBJECT

public:
    explicit CFontStyleCombo(QWidget* parent = nullptr);

    // Shows a face, listed or not, without reporting it.
    void SetFace(const QString& face);

    void showPopup() override;

signals:
    void FacePicked(const QString& face);

protected:
    void ReportPick() override;
    bool TakeTyped() override;

private:
    void FillFonts();
    void OnCloseUp();

    QString m_strPicked;
};
