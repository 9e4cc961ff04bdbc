#include "app/Application.h"

#include "app/DesktopEntry.h"
#include "app/MainFrame.h"
#include "app/Printing.h"
#include "app/Prompts.h"
#include "palettes/FlatLook.h"
#include "platform/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>
#include <QStandardPaths>

#include <iostream>

namespace {

tDesktopEntry DesktopEntry()
{
    return StelvarionDesktopEntry(QCoreApplication::applicationFilePath());
}

int Fail(const QString& message)
{
    std::cerr << message.toStdString() << '\n';
    return EXIT_FAILURE;
}

QString NoPrinterReason(const QString& name)
{
    const QString reason = name.isEmpty() ? u"没有默认打印机。"_s : u"找不到打印机 %1。"_s.arg(name);
    const QStringList printers = QPrinterInfo::availablePrinterNames();
    if (printers.isEmpty())
        return reason + u"系统中没有打印机；可以用 -pt 文件 名称.pdf 打印到 PDF 文件。"_s;
    return reason + u"可用的打印机：%1。"_s.arg(printers.join(u"、"_s));
}

int Edit(const QString& file)
{
    // A user whose desktop cannot be written to can still draw.
    RegisterWithDesktop(DesktopEntry());
    CMainFrame frame;
    frame.show();
    // Without a window manager nobody makes the new window active, and the menus' keys would wait for a click.
    frame.activateWindow();
    if (!file.isEmpty())
        frame.OpenDocument(file);
    return QApplication::exec();
}

// An empty name stands for the default printer.
int Print(const QString& file, const QString& printerName)
{
    CStelvarionDoc document;
    try {
        document.Open(file);
    } catch (const DocumentError& error) {
        return Fail(error.message);
    }

    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.GetTitle());
    if (printerName.endsWith(u".pdf"_s, Qt::CaseInsensitive)) {
        printer.setOutputFileName(printerName);
    } else {
        const QString name = printerName.isEmpty() ? QPrinterInfo::defaultPrinterName() : printerName;
        if (QPrinterInfo::printerInfo(name).isNull())
            return Fail(FailureText(u"无法打印文档。"_s, file, NoPrinterReason(name)));
        printer.setPrinterName(name);
    }

    return PrintPage(printer, document.Objects()) ? EXIT_SUCCESS : Fail(PrintFailedMessage(printer));
}

bool RemoveSettings()
{
    const QString settings = QSettings().fileName();
    const bool removed = !QFile::exists(settings) || QFile::remove(settings);
    RemoveEmptyFolders(QFileInfo(settings).path(), EmptyFolderBase(QStandardPaths::GenericConfigLocation));
    return removed;
}

int Unregister()
{
    const bool removedSettings = RemoveSettings();
    const bool removed = UnregisterFromDesktop(DesktopEntry()) && removedSettings;
    const QString message = removed ? u"系统注册项已被移除并且相应的设置文件（如存在）也被删除。"_s
                                    : u"不是所有的系统注册项（或设置文件）都被移除。"_s;
    if (QApplication::platformName() == u"offscreen"_s)
        std::cout << message.toStdString() << '\n';
    else
        QMessageBox::information(nullptr, QApplication::applicationName(), message);
    return removed ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

CStelvarionApp::CStelvarionApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setOrganizationName(u"Local AppWizard-Generated Applications"_s);
    setApplicationName(u"Stelvarion"_s);
    setApplicationVersion(QStringLiteral(STELVARION_VERSION));
    setDesktopFileName(u"stelvarion"_s);

    QIcon icon;
    for (const int size : kProgramIconSizes)
        icon.addFile(ProgramIconPath(size), {size, size});
    setWindowIcon(icon);

    // The locale also chooses the Chinese forms among the fallback fonts.
    QLocale::setDefault({QLocale::Chinese, QLocale::China});
    if (m_translator.load(u"qtbase_zh_CN"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(&m_translator);
    ApplyFlatLook();
}

std::optional<QByteArray> CStelvarionApp::ChoosePlatform(ShellCommand command, const QByteArray& requested,
                                                         const std::function<bool()>& canReachXServer)
{
    const QByteArray offscreen = "offscreen";
    if (command != ShellCommand::Edit && command != ShellCommand::Unregister)
        return offscreen;
    // A platform named for a purpose of its own, such as offscreen or vnc, stays. Native Wayland does not: there a
    // window learns neither where the pointer is outside it nor where it lies itself, which the popups that follow
    // the pointer, the end of a drag out of the page and the lock-key indicators need, so the editor asks for the
    // X server that a Wayland session also runs. Qt would warn about a missing Wayland plugin and try that anyway.
    const QByteArray wanted = requested.split(';').front().split(':').front();
    if (!wanted.isEmpty() && wanted != "xcb" && !wanted.startsWith("wayland"))
        return requested;
    if (canReachXServer())
        return QByteArray("xcb");
    // Unregistering needs no window: its message goes to the terminal instead.
    if (command == ShellCommand::Unregister)
        return offscreen;
    return std::nullopt;
}

QString CStelvarionApp::NoDisplayMessage()
{
    if (QLocale(QLocale::system().uiLanguages().value(0)).language() == QLocale::Chinese)
        return uR"(Stelvarion 需要图形界面才能编辑页面，但找不到可用的显示（X 服务器，或 Wayland 下的 XWayland）。
不打开窗口也能打印：stelvarion -p 文件，或 stelvarion -pt 文件 打印机（以 .pdf 结尾的名称表示 PDF 文件）。)"_s;
    return uR"(Stelvarion needs a graphical session to edit a page, and no display could be reached (an X server, or
XWayland under Wayland).
Printing needs none: stelvarion -p FILE, or stelvarion -pt FILE PRINTER (a name that ends in .pdf is a PDF file).)"_s;
}

int CStelvarionApp::Run(const tCommandLine& line)
{
    switch (line.command) {
    case ShellCommand::Edit:
        return Edit(line.file);
    case ShellCommand::Print:
    case ShellCommand::PrintTo:
        return Print(line.file, line.printer);
    case ShellCommand::Register:
        return RegisterWithDesktop(DesktopEntry()) ? EXIT_SUCCESS : Fail(u"未能注册程序。"_s);
    case ShellCommand::Unregister:
        return Unregister();
    case ShellCommand::Serve: // No desktop here edits one program's page inside another.
    case ShellCommand::Help:  // answered before Qt starts
        break;
    }
    return EXIT_SUCCESS;
}
