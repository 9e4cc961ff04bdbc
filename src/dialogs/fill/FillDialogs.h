// The dialogs that the fill and line-colour pickers open: pages of effects, and a sample of the last choice made.
#pragma once

#include "dialogs/FormDialog.h"

#include <optional>

class FillPage;

// Each runs its dialog on a copy of the record, and returns nothing when the user cancels.
std::optional<tFillStyle> EditFillEffects(const tFillStyle& fill, QWidget* parent);
std::optional<tLineStyle> EditLinePattern(const tLineStyle& line, QWidget* parent);

class SampleDialog : public FormDialog
{
protected:
    SampleDialog(QStringView title, QWidget* parent);

    void AddFillPage(QStringView title, FillPage* page);

private:
    QWidget* m_pSample;
    const FillPage* m_pSampledPage = nullptr;
};

class CBrushFillDlg : public SampleDialog
{
public:
    CBrushFillDlg(tFillStyle& fill, QWidget* parent);
};

class CLineFillDlg : public SampleDialog
{
public:
    // The line's pattern and its colours travel in a fill record.
    CLineFillDlg(tFillStyle& pattern, QWidget* parent);
};
