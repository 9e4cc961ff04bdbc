// The picker of a plain colour: of text, of a liquid's lines, of patterns and gradients.
#pragma once

#include "palettes/LabButton.h"
#include "palettes/pickers/PickerFace.h"
#include "palettes/pickers/SwatchPopup.h"

// No explicit colour. It is painted black.
constexpr ColorRef COLOR_AUTOMATIC{0xFF000000};

class CColourPopup : public SwatchPopup
{
    Q_OBJECT

public:
    CColourPopup(ColorRef start, QWidget* owner);

signals:
    void Picked(ColorRef color);

protected:
    void EndSelection() override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The item that an arrow key leads to.
    int Neighbour(int key) const;

    ColorRef m_crStart;
};

class CColorButton : public CLabButton
{
    Q_OBJECT

public:
    explicit CColorButton(tPickerFace face, QWidget* parent = nullptr);

    ColorRef GetColor() const { return m_crColor; }
    // Shows a colour without reporting it. Only the box face shows the alpha.
    void SetColor(ColorRef color, int alpha = 255);

signals:
    // After every pick, also of the same colour, and after a click on the face.
    void ColorPicked(ColorRef color);

protected:
    void DrawIcon(Canvas& canvas, const Rect& rect, bool disabled) override;
    void OnFaceClicked() override;
    void OpenPopup() override;

private:
    void OnPickOK(ColorRef color);

    tPickerFace m_face;
    ColorRef m_crColor = COLOR_AUTOMATIC;
    int m_nAlpha = 255;
};
