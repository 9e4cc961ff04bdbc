// What a PDF file holds as another program reads it, for the tests of printing: its text as a search or a copy finds
// it, and its first page as a viewer shows it.
#pragma once

#include <QImage>
#include <QString>

struct tPdfText
{
    QString text;
    // What the reader said on its error output: nothing for a sound file.
    QString complaints;
};

tPdfText ReadPdfText(const QString& path);
// The text with its line breaks and blanks left out, which the reader places by where the glyphs stand.
QString PdfCharacters(const QString& path);
QImage RenderPdfPage(const QString& path, int dotsPerInch);
