#include "platform/Desktop.h"

#include "platform/Files.h"
#include "platform/Strings.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <X11/XKBlib.h>

#include <array>

namespace {

QString UserDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

// A value of the file keeps its backslashes and line breaks as escapes.
QString EscapedValue(QString text)
{
    return text.replace(u"\\"_s, u"\\\\"_s).replace(u"\n"_s, u"\\n"_s);
}

// An argument of an Exec line is escaped twice: inside its quotes, and then as a value of the file.
QString QuotedForExec(QString path)
{
    path.replace(QRegularExpression(uR"((["`$\\]))"_s), uR"(\\1)"_s);
    return u'"' + EscapedValue(path).replace(u"%"_s, u"%%"_s) + u'"';
}

} // namespace

std::array<tDesktopFile, 3> DesktopFiles(const tDesktopEntry& entry)
{
    const QString launcher = uR"([Desktop Entry]
Type=Application
Name=%1
Comment=%2
Exec=%3 %f
TryExec=%4
Icon=%5
Categories=Education;Chemistry;
MimeType=%6;
)"_s.arg(entry.name, entry.comment, QuotedForExec(entry.program), EscapedValue(entry.program), entry.id,
         entry.mimeType);

    // The weight lets the extension win over the compound file's signature, which other programs claim.
    const QString fileType = uR"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="%1">
    <comment>%2</comment>
    <sub-class-of type="application/x-ole-storage"/>
    <icon name="%3"/>
    <glob pattern="%4" weight="60"/>
  </mime-type>
</mime-info>
)"_s.arg(entry.mimeType, entry.fileTypeName, entry.id, entry.filePattern);

    return {{
        {u"applications/%1.desktop"_s.arg(entry.id), launcher.toUtf8()},
        {u"mime/packages/%1.xml"_s.arg(entry.id), fileType.toUtf8()},
        {u"icons/hicolor/%1x%1/apps/%2.png"_s.arg(entry.iconSize).arg(entry.id), entry.iconPng},
    }};
}

bool WriteDesktopFiles(const tDesktopEntry& entry, const QString& dataFolder)
{
    bool changed = false;
    for (const auto& [relativePath, contents] : DesktopFiles(entry)) {
        const QString path = dataFolder + u'/' + relativePath;
        if (QFileInfo(path).isFile() && ReadWholeFile(path) == contents)
            continue;
        QDir().mkpath(QFileInfo(path).path());
        ReplaceFile(path, contents);
        changed = true;
    }
    return changed;
}

namespace {

// Desktops read caches of these folders. Where the tools that build them are missing, so is a desktop that cares.
void RefreshDesktopCaches()
{
    for (const auto& [tool, folder] : {std::pair{u"update-mime-database"_s, u"mime"_s},
                                       std::pair{u"update-desktop-database"_s, u"applications"_s}}) {
        QProcess process;
        process.setProgram(tool);
        process.setArguments({UserDataFolder() + u'/' + folder});
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.startDetached();
    }
}

} // namespace

bool RegisterWithDesktop(const tDesktopEntry& entry)
{
    try {
        if (WriteDesktopFiles(entry, UserDataFolder()))
            RefreshDesktopCaches();
        return true;
    } catch (const FileError&) {
        return false;
    }
}

bool UnregisterFromDesktop(const tDesktopEntry& entry)
{
    bool removedAll = true;
    for (const tDesktopFile& file : DesktopFiles(entry)) {
        const QString path = UserDataFolder() + u'/' + file.relativePath;
        removedAll &= !QFile::exists(path) || QFile::remove(path);
    }
    RefreshDesktopCaches();
    return removedAll;
}

bool IsLockKeyOn(LockKey key)
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display())
        return false;

    constexpr std::array kIndicatorNames{"Caps Lock", "Num Lock", "Scroll Lock"};
    const Atom name = XInternAtom(x11->display(), kIndicatorNames[static_cast<size_t>(key)], False);
    Bool on = False;
    return XkbGetNamedIndicator(x11->display(), name, nullptr, &on, nullptr, nullptr) && on;
}
