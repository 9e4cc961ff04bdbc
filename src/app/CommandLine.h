// What the program was started for.
#pragma once

#include <QStringList>

#include <optional>

enum class ShellCommand
{
    Edit,
    Print,
    PrintTo,
    Register,
    Unregister,
    Serve, // started by another program, to edit a page inside it
    Help
};

struct tCommandLine
{
    ShellCommand command = ShellCommand::Edit;
    QString file;
    QString printer;

    bool operator==(const tCommandLine&) const = default;
};

// Takes the arguments after the program's name. Nothing when a switch is unknown or lacks what it needs.
std::optional<tCommandLine> ParseCommandLine(const QStringList& arguments);

QString CommandLineUsage();
