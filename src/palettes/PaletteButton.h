// The button of a grid palette. Its face shows the item chosen last and a click there picks it again; the drop-down
// zone opens the grid.
#pragma once

#include "palettes/GridPopup.h"
#include "palettes/LabButton.h"

class PaletteButton : public CLabButton
{
    Q_OBJECT

public:
    const tPalette& Description() const { return m_palette; }
    int GetChoice() const { return m_nChoice; }
    // Shows an item without reporting it. A value that is no item leaves the face blank.
    void SetChoice(int item);

signals:
    void Picked(tPaletteMessage message, int choice);

protected:
    PaletteButton(const tPalette& description, QWidget* parent);

    virtual GridPopup* CreatePopup() = 0;

    void DrawIcon(Canvas& canvas, const Rect& rect, bool disabled) override;
    void OnFaceClicked() override;
    void OpenPopup() override;

private:
    void OnPick(int item);

    const tPalette& m_palette;
    int m_nChoice;
};

// The button that opens a Popup, which is a GridPopup with its description in a static member kPalette.
template <class Popup>
class PaletteButtonFor : public PaletteButton
{
public:
    explicit PaletteButtonFor(QWidget* parent = nullptr) : PaletteButton(Popup::kPalette, parent) {}

protected:
    GridPopup* CreatePopup() override { return new Popup(Popup::kPalette, this); }
};
