#include "app/Application.h"

#include <QFile>

#include <iostream>

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    const std::optional<tCommandLine> line = ParseCommandLine(arguments);
    if (!line) {
        std::cerr << CommandLineUsage().toStdString() << '\n';
        return EXIT_FAILURE;
    }

    if (CStelvarionApp::IsHeadless(line->command))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const CStelvarionApp application(argc, argv);
    return CStelvarionApp::Run(*line);
}
