#include "app/Application.h"

#include "app/DesktopEntry.h"
#include "app/MainFrame.h"
#include "app/Printing.h"
#include "palettes/FlatLook.h"

#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>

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

int Edit(const QString& file)
{
    // A user whose desktop cannot be written to can still draw.
    RegisterWithDesktop(DesktopEntry());
    CMainFrame frame;
    frame.show();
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
            return Fail(name.isEmpty() ? u"没有默认打印机。"_s : u"找不到打印机 %1。"_s.arg(name));
        printer.setPrinterName(name);
    }

    const auto draw = [&](Canvas& canvas) {
        for (const ObjectPtr& object : document.Objects())
            object->Draw(canvas);
    };
    return PrintPage(printer, 100, draw) ? EXIT_SUCCESS : Fail(PrintFailedMessage());
}

int Unregister()
{
    const QString settings = QSettings().fileName();
    const bool removedSettings = !QFile::exists(settings) || QFile::remove(settings);
    const bool removed = UnregisterFromDesktop(DesktopEntry()) && removedSettings;
    const QString message = removed ? u"系统注册项已被移除并且相应的 INI 文件（如存在）也被删除。"_s
                                    : u"不是所有的系统注册项（或 INI 文件）都被移除。"_s;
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

bool CStelvarionApp::IsHeadless(ShellCommand command)
{
    if (command == ShellCommand::Unregister)
        return qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return command != ShellCommand::Edit;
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
        break;
    }
    return EXIT_SUCCESS;
}
