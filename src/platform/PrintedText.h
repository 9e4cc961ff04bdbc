// The characters that a printed page's glyphs stand for, noted by the canvas as it draws, so that a PDF file written
// from the page gives back its text as typed. A font may draw several characters with one glyph (an ideograph and the
// radical that looks the same, an en dash and a figure dash), while a PDF names one character for each glyph; Qt's
// writer names the lowest code that the font maps to the glyph, which is often not the one that was typed.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <QString>

#include <map>

class PrintedText
{
public:
    // Called for each glyph that is drawn.
    void Note(const QRawFont& font, quint32 glyph, char32_t character);

    // Gives each glyph of the file's fonts the character that it was drawn for, where the file names another one
    // that the font draws with the same glyph, or none (as for characters past the first 65,536 codes). Nothing that
    // is drawn changes: the file gains a revision that replaces the fonts' character maps. A file whose structure is
    // not the writer's own is left as it is. Throws FileError.
    void MendPdf(const QString& path) const;

private:
    struct Face
    {
        QRawFont font;
        QHash<quint32, QList<char32_t>> typed;
        // In the order in which they were first drawn, after the empty glyph.
        QList<quint32> order{0};
    };

    // The character map of the font that a PDF file calls by that name, naming what was typed; empty where the map
    // names it already.
    QByteArray MendedMap(const QByteArray& fontName, QByteArrayView map) const;

    // By the fonts' PostScript names, which are what a PDF file calls them.
    std::map<QByteArray, Face> m_faces;
    // The font of the glyph noted last, and its name.
    QRawFont m_lastFont;
    QByteArray m_lastName;
};
