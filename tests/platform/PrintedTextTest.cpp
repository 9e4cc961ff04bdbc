#include "platform/PrintedText.h"

#include "platform/Canvas.h"
#include "platform/Files.h"
#include "platform/TextMetrics.h"
#include "support/Pdf.h"
#include "support/Printers.h"

#include <QFont>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <map>

namespace {

constexpr int kPerLine = 30;
constexpr double kUnitsPerDot = 96.0 / 1200;

// One character for each glyph that the face draws for several codes, other than the lowest code, which is the one
// that the PDF writer names. Blanks, formatting and private characters are left out: nobody types them to be found.
QString SharingGlyphs(const QString& face)
{
    const QRawFont font = QRawFont::fromFont(QFont(face));
    std::map<quint32, QList<char16_t>> codes;
    for (char32_t code = 1; code <= 0xFFFF; ++code) {
        const QChar character(code);
        quint32 glyph = 0;
        int count = 1;
        if (!character.isSurrogate() && font.glyphIndexesForChars(&character, 1, &glyph, &count) && glyph != 0)
            codes[glyph].append(char16_t(code));
    }
    QString sharing;
    for (const auto& [glyph, shared] : codes) {
        const auto typable = [](QChar c) {
            return !c.isSpace() && c.category() != QChar::Other_Format && c.category() != QChar::Other_PrivateUse;
        };
        if (shared.size() > 1 && typable(shared[1]))
            sharing += QChar(shared[1]);
    }
    return sharing;
}

// The text in lines, in that face, written by the PDF writer alone.
PrintedText WritePdf(const QString& path, const QString& text, const QString& face)
{
    QPdfWriter writer(path);
    QPainter painter(&writer);
    painter.scale(1 / kUnitsPerDot, 1 / kUnitsPerDot);
    PrintedText printed;
    {
        Canvas canvas(painter, &printed);
        LogFont font;
        font.lfFaceName = face;
        for (qsizetype line = 0; line * kPerLine < text.size(); ++line)
            canvas.DrawText({20, 20 + 30.f * line}, QStringView(text).mid(line * kPerLine, kPerLine), font);
    }
    painter.end();
    return printed;
}

} // namespace

TEST(PrintedText, APdfGivesBackTheCharactersThatAFontDrawsWithTheGlyphsOfOthers)
{
    const QString cjk = u"Noto Serif CJK SC"_s;
    const QString sharing = SharingGlyphs(cjk);
    // The ideographs that look like radicals, and the dashes, marks and circled numbers that look alike.
    ASSERT_THAT(sharing.toStdU16String(),
                testing::IsSupersetOf({u'气', u'乙', u'水', u'用', u'子', u'示', u'–', u'～'}));

    const QTemporaryDir folder;
    for (const auto& [text, face] : {std::pair{sharing, cjk},
                                     {SharingGlyphs(u"Times New Roman"_s), u"Times New Roman"_s},
                                     // What was typed comes back, also where that is the lower code.
                                     {u"⽓⼦"_s, cjk},
                                     // The names of elements past the first 65,536 codes, which the writer leaves out.
                                     {u"𬬻𨧀𬭳𫓧"_s, cjk},
                                     {u"氯气与水"_s, u"Times New Roman"_s}}) {
        const QString pdf = folder.filePath(u"page.pdf"_s);
        WritePdf(pdf, text, face).MendPdf(pdf);
        EXPECT_EQ(PdfCharacters(pdf), text) << face.toStdString();
    }
}

TEST(PrintedText, MendingAPdfLeavesThePageAsItWasAndTheFileSound)
{
    const QTemporaryDir folder;
    const QString written = folder.filePath(u"written.pdf"_s);
    const QString mended = folder.filePath(u"mended.pdf"_s);
    const PrintedText printed = WritePdf(written, u"实验室制取氯气 – 4HCl(浓) 𬬻"_s, u"Times New Roman"_s);
    QFile::copy(written, mended);
    printed.MendPdf(mended);

    EXPECT_NE(ReadWholeFile(mended), ReadWholeFile(written));
    EXPECT_EQ(ReadPdfText(mended).complaints, QString());
    EXPECT_EQ(RenderPdfPage(mended, 100), RenderPdfPage(written, 100));

    // A file that is no longer the writer's alone is left as it is.
    const QByteArray once = ReadWholeFile(mended);
    printed.MendPdf(mended);
    EXPECT_EQ(ReadWholeFile(mended), once);
}
