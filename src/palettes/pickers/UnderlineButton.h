// The picker of a font's underline: one of eight styles, or its colour. The face shows neither.
#pragma once

#include "objects/core/Styles.h"
#include "palettes/LabButton.h"
#include "palettes/pickers/SwatchPopup.h"

class CUnderlinePopup : public SwatchPopup
{
    Q_OBJECT

public:
    explicit CUnderlinePopup(QWidget* owner);

signals:
    void StylePicked(int style);
    void ColorPicked(ColorRef color);

protected:
    void DrawContents(QPainter& painter) override;
};

class CUnderlineButton : public CLabButton
{
    Q_OBJECT

public:
    using CLabButton::CLabButton;

signals:
    // A click on the face repeats the last style, which is UNDERLINE_NONE until one has been picked.
    void StylePicked(int style);
    void ColorPicked(ColorRef color);

protected:
    void DrawIcon(Canvas& canvas, const Rect& rect, bool disabled) override;
    void OnFaceClicked() override;
    void OpenPopup() override;

private:
    void OnPickStyle(int style);

    int m_nStyle = UNDERLINE_NONE;
};
