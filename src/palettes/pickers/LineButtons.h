// The pickers of a line's colour, dash style and width. Each holds a whole record, changes its own part of it and
// reports all of it, so their host keeps the three records equal. A report names the part that was picked, and an
// object takes only that part.
#pragma once

#include "palettes/GridPopup.h"
#include "palettes/LabButton.h"
#include "palettes/pickers/PickerFace.h"
#include "palettes/pickers/StyleEditor.h"
#include "palettes/pickers/SwatchPopup.h"

class LineButton : public CLabButton
{
    Q_OBJECT

public:
    using CLabButton::CLabButton;

    const tLineStyle& GetLineStyle() const { return m_LineStyle; }
    // Shows a record without reporting it.
    void SetLineStyle(const tLineStyle& line);
    // Reports also a pick of what the button shows, which the selected object may not have.
    void ReportEveryPick(bool every) { m_bReportEveryPick = every; }

signals:
    void LineChanged(const tLineStyle& line, LineFields picked);

protected:
    void OnFaceClicked() override;
    // Reports the record, with the part that the face shows and whatever else a dialog changed as picked.
    void OnLineChanged(LineFields alsoChanged = {});
    // The part of the record that the face shows.
    virtual LineFields FaceFields() const = 0;

    // Stores the value in a field of the record, and reports it unless it was there already.
    template <class Value>
    void Change(Value& field, std::type_identity_t<Value> value)
    {
        if (std::exchange(field, value) != value || m_bReportEveryPick)
            OnLineChanged();
    }

    tLineStyle m_LineStyle;
    bool m_bReportEveryPick = false;
};

class CLineColorPopup : public StyleColorPopup
{
public:
    CLineColorPopup(const tLineStyle& line, QWidget* owner);
};

class CLineColorButton : public LineButton
{
public:
    CLineColorButton(tPickerFace face, StyleEditor<tLineStyle> editPattern, QWidget* parent = nullptr);

protected:
    void DrawIcon(Canvas& canvas, const Rect& rect, bool disabled) override;
    void OpenPopup() override;
    LineFields FaceFields() const override { return PickedFields(m_LineStyle); }

private:
    void DrawLinePreview(Canvas& canvas, const Rect& box) const;
    void OnColorPicked(Color color);
    void OnPatternPicked();

    tPickerFace m_face;
    StyleEditor<tLineStyle> m_editPattern;
};

class CLineStylePopup : public GridPopup
{
public:
    using GridPopup::GridPopup;

    static const tPalette kPalette;
};

class CLineStyleButton : public LineButton
{
public:
    using LineButton::LineButton;

protected:
    void DrawIcon(Canvas& canvas, const Rect& rect, bool disabled) override;
    void OpenPopup() override;
    LineFields FaceFields() const override { return LineFields::Of(&tLineStyle::m_nDashStyle); }
};

// Row n stores the width n, and is drawn one pixel wider.
class CLineWidthPopup : public GridPopup
{
public:
    using GridPopup::GridPopup;

    static const tPalette kPalette;
};

class CLineWidthButton : public LineButton
{
public:
    using LineButton::LineButton;

protected:
    void DrawIcon(Canvas& canvas, const Rect& rect, bool disabled) override;
    void OpenPopup() override;
    LineFields FaceFields() const override { return LineFields::Of(&tLineStyle::m_fWidth); }
};
