// The picker of a fill. It holds a whole record and reports all of it after a pick that changes it, naming what was
// picked; an object takes only that, and keeps the rest of its fill.
#pragma once

#include "palettes/LabButton.h"
#include "palettes/pickers/PickerFace.h"
#include "palettes/pickers/StyleEditor.h"
#include "palettes/pickers/SwatchPopup.h"

class CBrushColorPopup : public StyleColorPopup
{
public:
    CBrushColorPopup(const tFillStyle& fill, QWidget* owner);
};

class CBrushColorButton : public CLabButton
{
    Q_OBJECT

public:
    CBrushColorButton(tPickerFace face, StyleEditor<tFillStyle> editEffects, QWidget* parent = nullptr);

    const tFillStyle& GetFillStyle() const { return m_FillStyle; }
    // Shows a record without reporting it.
    void SetFillStyle(const tFillStyle& fill);
    // Reports also a pick of what the button shows, which the selected object may not have.
    void ReportEveryPick(bool every) { m_bReportEveryPick = every; }

signals:
    void FillChanged(const tFillStyle& fill, FillFields picked);

protected:
    void DrawIcon(Canvas& canvas, const Rect& rect, bool disabled) override;
    void OnFaceClicked() override;
    void OpenPopup() override;

private:
    void OnNonePicked();
    void OnColorPicked(Color color);
    void OnEffectsPicked();
    // Reports the record, with what the face shows and whatever else a dialog changed as picked.
    void OnFillChanged(FillFields alsoChanged = {});

    tPickerFace m_face;
    StyleEditor<tFillStyle> m_editEffects;
    tFillStyle m_FillStyle{.m_clrSolid = kBlack};
    bool m_bReportEveryPick = false;
};
