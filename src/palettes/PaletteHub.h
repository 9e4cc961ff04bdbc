// The one meeting point of the toolbars and the view, so that neither knows the other. The frame owns it; either side
// emits its signals directly, and a report that nobody listens to is dropped.
#pragma once

#include "objects/core/StyleFields.h"
#include "palettes/Messages.h"
#include "palettes/pickers/StyleEditor.h"

#include <QObject>
#include <QString>

#include <cstdint>

class PaletteHub : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The dialogs that the fill and line-colour pickers open, supplied by the frame.
    StyleEditor<tFillStyle> editFillEffects;
    StyleEditor<tLineStyle> editLinePattern;

signals:
    // From the toolbars: what the user chose.
    void Picked(tPaletteMessage message, int choice); // every WM_PICK_ message that carries an index
    void TextPicked(const QString& text);             // WM_PICK_COMMONTEXT
    // A whole record, and the fields that the pick set. An object takes only those, and keeps the rest of its own.
    void LineChanged(const tLineStyle& line, LineFields picked);
    void FillChanged(const tFillStyle& fill, FillFields picked);
    void LiquidColorChanged(std::uint32_t argb);
    void LiquidFillChanged(const tFillStyle& fill, FillFields picked);
    void SolidFillChanged(const tFillStyle& fill, FillFields picked);
    void FontSizeChanged(int height);
    void FontColorChanged(std::uint32_t colorRef);
    void FontFaceChanged(const QString& face);
    void ZoomChanged(int percent);
    void FocusReleased(); // a combo is done with the keyboard: the view takes it back

    // From the view: what the controls are to show. Showing a value never reports it back.
    void ShowLine(const tLineStyle& line);
    void ShowFill(const tFillStyle& fill);
    void ShowLiquidColor(std::uint32_t argb);
    void ShowSolidFill(const tFillStyle& fill);
    // Whether the selected object has line, fill or contents that the style buttons do not show (its kind's own, or
    // what a vessel or a free shape holds). Then a pick of what a button shows still changes the object.
    void ShowStylesUnshown(bool unshown);
    // Whether a fill pick would reach the selected objects; the fill button is grey where it would not.
    void ShowFillReached(bool reached);
    void ShowFont(const tFontProp& font);
    void ShowZoom(int percent);
};
