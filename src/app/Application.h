// The running program: it sets itself up and does what the command line asks.
#pragma once

#include "app/CommandLine.h"

#include <QApplication>
#include <QTranslator>

#include <functional>
#include <optional>

class CStelvarionApp : public QApplication
{
public:
    CStelvarionApp(int& argc, char** argv);

    // The platform on which Qt is to carry out the command, or nothing when it needs a window and no display can be
    // reached. `requested` is the user's QT_QPA_PLATFORM; the probe is asked only when a window may be needed.
    static std::optional<QByteArray> ChoosePlatform(ShellCommand command, const QByteArray& requested,
                                                    const std::function<bool()>& canReachXServer);
    // Said in the user's language, before Qt has started.
    static QString NoDisplayMessage();
    // Returns the exit status.
    static int Run(const tCommandLine& line);

private:
    QTranslator m_translator;
};
