// What the editor asks of the desktop: its own place in the menus and among the file types, and the lock keys.

#pragma once

#include <QByteArray>
#include <QString>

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
