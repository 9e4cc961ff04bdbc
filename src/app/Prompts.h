// The message boxes and the two small dialogs of the help menu.
#pragma once

#include <QString>

class QWidget;

void ShowError(QWidget* parent, const QString& message);

enum class SaveAnswer
{
    Save,
    Discard,
    Cancel
};

SaveAnswer AskToSave(QWidget* parent, const QString& documentTitle);

void OnAppAbout(QWidget* parent);
void OnContactAuthor(QWidget* parent);
