#include "platform/Files.h"

#include "platform/Strings.h"

#include <QDir>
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
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileError(file.errorString());
    // A disk that is nearly full takes part of the bytes without an error; the next write tells why it stopped.
    for (qsizetype written = 0; written < contents.size();) {
        const qint64 step = file.write(contents.constData() + written, contents.size() - written);
        if (step <= 0)
            throw FileError(file.errorString());
        written += step;
    }
    if (!file.commit())
        throw FileError(file.errorString());
}

void RemoveEmptyFolders(const QString& folder, const QString& base)
{
    const QString top = QDir::cleanPath(base) + u'/';
    // rmdir() leaves a folder that holds anything.
    for (QString path = QDir::cleanPath(folder); path.startsWith(top) && QDir().rmdir(path);)
        path = QFileInfo(path).path();
}

QString EmptyFolderBase(QStandardPaths::StandardLocation location)
{
    const char* const variable =
        location == QStandardPaths::GenericConfigLocation ? "XDG_CONFIG_HOME" : "XDG_DATA_HOME";
    return qEnvironmentVariableIsEmpty(variable) ? QDir::homePath() : QStandardPaths::writableLocation(location);
}
