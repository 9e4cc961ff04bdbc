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

#include <algorithm>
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

QString UnescapedValue(QStringView value)
{
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] == u'\\' && i + 1 < value.size())
            text += value[++i] == u'n' ? u'\n' : value[i];
        else
            text += value[i];
    }
    return text;
}

// An argument of an Exec line is escaped twice: inside its quotes, and then as a value of the file.
QString QuotedForExec(QString path)
{
    path.replace(QRegularExpression(uR"((["`$\\]))"_s), uR"(\\1)"_s);
    return u'"' + EscapedValue(path).replace(u"%"_s, u"%%"_s) + u'"';
}

// The key's line, and its Chinese twin where there is a Chinese text; nothing without a text.
QString LocalizedLines(QStringView key, const tLocalizedText& text)
{
    if (text.english.isEmpty())
        return {};
    QString lines = u"%1=%2\n"_s.arg(key, EscapedValue(text.english));
    if (!text.chinese.isEmpty())
        lines += u"%1[zh_CN]=%2\n"_s.arg(key, EscapedValue(text.chinese));
    return lines;
}

enum DesktopFileIndex : size_t
{
    kLauncher,
    kFileType,
    kIcon
};

} // namespace

std::array<tDesktopFile, 3> DesktopFiles(const tDesktopEntry& entry)
{
    const QString launcher = u"[Desktop Entry]\nType=Application\n"_s + LocalizedLines(u"Name", entry.name) +
                             LocalizedLines(u"GenericName", entry.genericName) +
                             LocalizedLines(u"Comment", entry.comment) + LocalizedLines(u"Keywords", entry.keywords) +
                             uR"(Exec=%1 %f
TryExec=%2
Icon=%3
Categories=Education;Chemistry;
MimeType=%4;
)"_s.arg(QuotedForExec(entry.program), EscapedValue(entry.program), entry.id, entry.mimeType);

    QString comments = u"<comment>%1</comment>"_s.arg(entry.fileTypeName.english);
    if (!entry.fileTypeName.chinese.isEmpty())
        comments += u"\n    <comment xml:lang=\"zh_CN\">%1</comment>"_s.arg(entry.fileTypeName.chinese);
    // The weight lets the extension win over the compound file's signature, which other programs claim.
    const QString fileType = uR"(<?xml version="1.0" encoding="UTF-8"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="%1">
    %2
    <sub-class-of type="application/x-ole-storage"/>
    <icon name="%3"/>
    <glob pattern="%4" weight="60"/>
  </mime-type>
</mime-info>
)"_s.arg(entry.mimeType, comments, entry.id, entry.filePattern);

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

// Waits, so that a registration and its removal never overlap; the tools take milliseconds.
void RunTool(const QString& tool, const QString& folder)
{
    constexpr int kPatienceMs = 10'000;
    QProcess process;
    process.setProgram(tool);
    process.setArguments({folder});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    process.waitForFinished(kPatienceMs);
}

// Desktops read caches of these folders. Where the tools that build them are missing, so is a desktop that cares.
void RefreshDesktopCaches()
{
    RunTool(u"update-mime-database"_s, UserDataFolder() + u"/mime"_s);
    RunTool(u"update-desktop-database"_s, UserDataFolder() + u"/applications"_s);
}

// What update-mime-database builds from the folder's packages, besides a file for each type.
constexpr std::array kMimeDatabaseFiles{u"XMLnamespaces", u"aliases",   u"generic-icons", u"globs",
                                        u"globs2",        u"icons",     u"magic",         u"mime.cache",
                                        u"subclasses",    u"treemagic", u"types",         u"version"};

// A cache built of nothing but the files just removed is removed too; one that other files need is built again.
void TidyDesktopCaches(const tDesktopEntry& entry)
{
    const QDir data(UserDataFolder());
    const QDir applications(data.filePath(u"applications"_s));
    if (applications.entryList({u"*.desktop"_s}, QDir::Files).isEmpty())
        QFile::remove(applications.filePath(u"mimeinfo.cache"_s));
    else
        RunTool(u"update-desktop-database"_s, applications.path());

    const QDir mime(data.filePath(u"mime"_s));
    const QString typeFile = mime.filePath(entry.mimeType + u".xml"_s);
    if (QDir(mime.filePath(u"packages"_s)).entryList({u"*.xml"_s}, QDir::Files).isEmpty()) {
        for (const QStringView file : kMimeDatabaseFiles)
            QFile::remove(mime.filePath(file.toString()));
        QFile::remove(typeFile);
    } else {
        RunTool(u"update-mime-database"_s, mime.path()); // it leaves the folder of the type that it removed
    }
    const QString base = EmptyFolderBase(QStandardPaths::GenericDataLocation);
    RemoveEmptyFolders(QFileInfo(typeFile).path(), base);
    for (const tDesktopFile& file : DesktopFiles(entry))
        RemoveEmptyFolders(QFileInfo(data.filePath(file.relativePath)).path(), base);
}

// The program that a launcher written by a registration starts.
QString LauncherProgram(const QByteArray& launcher)
{
    constexpr QByteArrayView kKey = "TryExec=";
    for (const QByteArray& line : launcher.split('\n'))
        if (line.startsWith(kKey))
            return UnescapedValue(QString::fromUtf8(line.sliced(kKey.size())));
    return {};
}

// Whether a file of the user's is just what a registration wrote, whichever program registered.
bool IsRegistered(tDesktopEntry entry, DesktopFileIndex index, const QString& path)
{
    try {
        const QByteArray contents = ReadWholeFile(path);
        if (index == kLauncher)
            entry.program = LauncherProgram(contents);
        return DesktopFiles(entry)[index].contents == contents;
    } catch (const FileError&) {
        return false;
    }
}

enum class Removal
{
    ByName,
    OnlyAsRegistered // leaves the files that the user changed or wrote
};

bool RemoveUserFiles(const tDesktopEntry& entry, Removal removal)
{
    bool removedAll = true;
    const auto files = DesktopFiles(entry);
    for (const DesktopFileIndex index : {kLauncher, kFileType, kIcon}) {
        const QString path = UserDataFolder() + u'/' + files[index].relativePath;
        if (!QFileInfo::exists(path) || (removal == Removal::OnlyAsRegistered && !IsRegistered(entry, index, path)))
            continue;
        removedAll &= QFile::remove(path);
    }
    TidyDesktopCaches(entry);
    return removedAll;
}

bool SystemHasLauncher(const tDesktopEntry& entry)
{
    const QString launcher = DesktopFiles(entry)[kLauncher].relativePath;
    const QString own = QDir::cleanPath(UserDataFolder() + u'/' + launcher);
    const QStringList found = QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, launcher);
    return std::ranges::any_of(found, [&](const QString& path) { return QDir::cleanPath(path) != own; });
}

} // namespace

bool RegisterWithDesktop(const tDesktopEntry& entry)
{
    if (SystemHasLauncher(entry))
        return RemoveUserFiles(entry, Removal::OnlyAsRegistered);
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
    return RemoveUserFiles(entry, Removal::ByName);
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

XServerProbe::XServerProbe() : m_pDisplay(XOpenDisplay(nullptr)) {}

XServerProbe::~XServerProbe()
{
    if (m_pDisplay)
        XCloseDisplay(m_pDisplay);
}
