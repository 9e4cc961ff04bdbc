// Whole files, read and written so that nothing hangs and nothing is lost.
#pragma once

#include <QByteArray>
#include <QStandardPaths>
#include <QString>

#include <stdexcept>

// Carries the system's description of what went wrong.
class FileError : public std::runtime_error
{
public:
    explicit FileError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

// Throws FileError, also for anything but a regular file: reading a pipe or a device might never end.
QByteArray ReadWholeFile(const QString& path);

// Throws FileError. Whatever happens, the file has either its old contents or all of the new ones.
void ReplaceFile(const QString& path, const QByteArray& contents);

// Removes the folder, and then each folder above it, for as long as it is empty and lies below the base folder.
void RemoveEmptyFolders(const QString& folder, const QString& base);
// The base below which the user's data or settings folders may be removed once empty: the home folder where the
// folder is the usual one (~/.local/share, ~/.config), which any program that writes there makes anew; otherwise the
// folder that the user chose, which stays.
QString EmptyFolderBase(QStandardPaths::StandardLocation location);
