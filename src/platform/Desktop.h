// What the editor asks of the desktop: its own place in the menus and among the file types, and the lock keys.
#pragma once

#include <QByteArray>
#include <QString>

#include <array>

// A text that the desktop shows in English, and in Chinese to a Chinese user when there is a Chinese one.
struct tLocalizedText
{
    QString english;
    QString chinese;
};

struct tDesktopEntry
{
    QString id; // names the files that are written, and the icon
    tLocalizedText name;
    tLocalizedText genericName;
    tLocalizedText comment;
    tLocalizedText keywords; // each followed by a semicolon
    QString program;
    QByteArray iconPng;
    int iconSize = 0;
    QString mimeType;
    tLocalizedText fileTypeName;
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
// Where one of the system's data folders holds the launcher, as once the package is installed, a launcher of the
// user's own would hide it from the menus and the file types: then registering writes nothing and takes back what an
// earlier registration wrote, from whichever program it was.
bool RegisterWithDesktop(const tDesktopEntry& entry);
// Also removes the caches and the folders that are left with nothing of anyone else's in them.
bool UnregisterFromDesktop(const tDesktopEntry& entry);

enum class LockKey
{
    Caps,
    Num,
    Scroll
};

// False where there is no X server to ask.
bool IsLockKeyOn(LockKey key);

// A connection to the X server that DISPLAY names, if it takes one; needs no running application. Some X servers start
// afresh when their last client leaves, which keeps the next one waiting, so a probe is best kept until Qt has
// connected too.
class XServerProbe
{
public:
    XServerProbe();
    ~XServerProbe();
    XServerProbe(const XServerProbe&) = delete;
    XServerProbe& operator=(const XServerProbe&) = delete;

    bool Reached() const { return m_pDisplay != nullptr; }

private:
    struct _XDisplay* m_pDisplay = nullptr;
};
