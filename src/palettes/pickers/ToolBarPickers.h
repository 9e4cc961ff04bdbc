// Makes the pickers and combos of the toolbars. Each reports to the hub, and shows what the hub asks it to.
#pragma once

class PaletteHub;
class QWidget;

QWidget* CreateZoomCombo(PaletteHub& hub);
QWidget* CreateFontFaceCombo(PaletteHub& hub);
QWidget* CreateFontSizeCombo(PaletteHub& hub);
QWidget* CreateFontColorButton(PaletteHub& hub);
QWidget* CreateLineStyleButton(PaletteHub& hub);
QWidget* CreateLineWidthButton(PaletteHub& hub);
QWidget* CreateLineColorButton(PaletteHub& hub);
QWidget* CreateFillButton(PaletteHub& hub);
QWidget* CreateLiquidColorButton(PaletteHub& hub);
QWidget* CreateSolidFillButton(PaletteHub& hub);
