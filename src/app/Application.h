// The running program: it sets itself up and does what the command line asks.
#pragma once

#include "app/CommandLine.h"

#include <QApplication>
#include <QTranslator>

class CStelvarionApp : public QApplication
{
public:
    CStelvarionApp(int& argc, char** argv);

    // Whether the command is carried out without a window.
    static bool IsHeadless(ShellCommand command);
    // Returns the exit status.
    static int Run(const tCommandLine& line);

private:
    QTranslator m_translator;
};
