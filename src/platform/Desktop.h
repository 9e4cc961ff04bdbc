// What the editor asks of the desktop: its own place in the menus and among the file types, and the lock keys.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>

struct tDesktopEntry
{
    QString id; // names the files that are written, and the icon
    QString name;
    QString comment;
    QString program;
    QByteArray iconPng;
    int iconSize = 0;
    QString mimeType;
    QString fileTypeName;
    QString filePattern;
};

// The launcher, the file type and the icon, at their places below a data folder: the present user's for the
// registration, the system's in the installed package, so that both say the same.
struct tDesktopFile
{
    QString relativePath;
    QByteArray contents;
};
std::array<tDesktopFile, 3> DesktopFiles(const tDesktopEntry& entry);

// Leaves the files that are already right, and tells whether it wrote any. Throws FileError.
bool WriteDesktopFiles(const tDesktopEntry& entry, const QString& dataFolder);

// Both concern the present user only and tell whether they succeeded. A file that is already right is not rewritten.
bool RegisterWithDesktop(const tDesktopEntry& entry);
bool UnregisterFromDesktop(const tDesktopEntry& entry);

enum class LockKey
{
    Caps,
    Num,
    Scroll
};

// False where there is no X server to ask.
bool IsLockKeyOn(LockKey key);
