#include "platform/Files.h"

#include "platform/Strings.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr qint64 kLargestFile = qint64{512} << 20;

} // namespace

QByteArray ReadWholeFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        throw FileError(u"找不到该文件。"_s);
    if (!info.isFile())
        throw FileError(u"这不是普通文件。"_s);
    if (info.size() > kLargestFile)
        throw FileError(u"文件太大。"_s);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(file.errorString());
    QByteArray contents = file.readAll();
    if (file.error() != QFile::NoError)
        throw FileError(file.errorString());
    return contents;
}

void ReplaceFile(const QString& path, const QByteArray& contents)
{
    QSaveFile file(path);
    // Unbuffered, because commit() does not notice when its own flush meets a full disk.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(contents) != contents.size() ||
        !file.commit())
        throw FileError(file.errorString());
}
