#include "app/Application.h"
#include "platform/Desktop.h"

#include <QFile>

#include <iostream>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    const std::optional<tCommandLine> line = ParseCommandLine(arguments);
    if (!line || line->command == ShellCommand::Help) {
        (line ? std::cout : std::cerr) << CommandLineUsage().toStdString() << '\n';
        return line ? EXIT_SUCCESS : EXIT_FAILURE;
    }

    // Qt would end the program with an abort when it finds no display.
    std::optional<XServerProbe> probe;
    const std::optional<QByteArray> platform = CStelvarionApp::ChoosePlatform(
        line->command, qgetenv("QT_QPA_PLATFORM"), [&] { return probe.emplace().Reached(); });
    if (!platform) {
        std::cerr << CStelvarionApp::NoDisplayMessage().toStdString() << '\n';
        return EXIT_FAILURE;
    }
    qputenv("QT_QPA_PLATFORM", *platform);
    const CStelvarionApp application(argc, argv);
    probe.reset(); // Qt has a connection of its own now.
    return CStelvarionApp::Run(*line);
}
