// The message boxes and the two small dialogs of the help menu.
#pragma once

#include <QString>

class QWidget;

void ShowError(QWidget* parent, const QString& message);

// What failed, on which file or printer, and why: the form of every error message about a file.
QString FailureText(const QString& what, const QString& subject, const QString& reason);

enum class SaveAnswer
{
    Save,
    Discard,
    Cancel
};

SaveAnswer AskToSave(QWidget* parent, const QString& documentTitle);

void OnAppAbout(QWidget* parent);
void OnContactAuthor(QWidget* parent);
