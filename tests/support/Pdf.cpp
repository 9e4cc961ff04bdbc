#include "support/Pdf.h"

#include "platform/Strings.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

// The reader's standard output and error output.
std::pair<QByteArray, QByteArray> Run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60'000)) {
        process.kill();
        return {{}, program.toUtf8() + " did not finish"};
    }
    QByteArray errors = process.readAllStandardError();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        errors += program.toUtf8() + " failed: " + process.errorString().toUtf8();
    return {process.readAllStandardOutput(), errors};
}

} // namespace

tPdfText ReadPdfText(const QString& path)
{
    const auto [text, errors] = Run(u"pdftotext"_s, {u"-enc"_s, u"UTF-8"_s, path, u"-"_s});
    return {QString::fromUtf8(text), QString::fromUtf8(errors)};
}

QString PdfCharacters(const QString& path)
{
    QString text = ReadPdfText(path).text;
    text.removeIf([](QChar c) { return c.isSpace(); });
    return text;
}

QImage RenderPdfPage(const QString& path, int dotsPerInch)
{
    const QTemporaryDir folder;
    const QString page = folder.filePath(u"page"_s);
    Run(u"pdftoppm"_s, {u"-r"_s, QString::number(dotsPerInch), u"-singlefile"_s, u"-png"_s, path, page});
    return QImage(page + u".png"_s);
}
