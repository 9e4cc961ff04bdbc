// Works a dialog as a user would, finding its controls by their labels.
#pragma once

#include "dialogs/NumberBox.h"
#include "palettes/PaletteDriver.h"
#include "support/Printers.h"

#include <functional>

// The nth control of that class, among those on view, whose accessible name is the label. Throws when there is none.
template <class Control = QWidget>
Control* Labelled(const QWidget& dialog, QStringView label, int nth = 0)
{
    for (Control* control : dialog.findChildren<Control*>()) {
        if (control->isVisibleTo(&dialog) && control->accessibleName() == label && nth-- == 0)
            return control;
    }
    throw std::runtime_error("no control is labelled " + label.toString().toStdString());
}

// Replaces the box's text, without committing it.
void TypeInto(QWidget* box, const QString& text);
// Types and leaves the box.
void Enter(NumberBox* box, const QString& text);
// A push button, a radio button or a check box, by its text.
void ClickButton(const QWidget& dialog, QStringView text);
void ShowTab(const QWidget& dialog, QStringView title);
// Presses an item of the grid of samples with that label.
void PressSample(const QWidget& dialog, QStringView label, int item);
// Runs `open`, and `work` on the modal dialog that it opens. A dialog that is left open is cancelled.
void WithDialog(const std::function<void()>& open, const std::function<void(QWidget& dialog)>& work);
