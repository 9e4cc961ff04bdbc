#include "app/CommandLine.h"

#include "platform/Strings.h"

namespace {

struct tSwitch
{
    QStringView name;
    ShellCommand command;
};

constexpr tSwitch kSwitches[]{
    {u"p", ShellCommand::Print},
    {u"pt", ShellCommand::PrintTo},
    {u"Register", ShellCommand::Register},
    {u"Unregister", ShellCommand::Unregister},
    {u"Embedding", ShellCommand::Serve},
    {u"Automation", ShellCommand::Serve},
    {u"h", ShellCommand::Help},
    {u"?", ShellCommand::Help},
    {u"-help", ShellCommand::Help}, // --help
};

std::optional<ShellCommand> AsSwitch(const QString& argument)
{
    if (!argument.startsWith(u'-') && !argument.startsWith(u'/'))
        return std::nullopt;
    for (const auto& [name, command] : kSwitches)
        if (name.compare(argument.sliced(1), Qt::CaseInsensitive) == 0)
            return command;
    return std::nullopt;
}

} // namespace

std::optional<tCommandLine> ParseCommandLine(const QStringList& arguments)
{
    tCommandLine line;
    QStringList names;
    for (const QString& argument : arguments) {
        if (const auto command = AsSwitch(argument); command == ShellCommand::Help)
            return tCommandLine{.command = ShellCommand::Help};
        else if (command)
            line.command = *command;
        else if (argument.startsWith(u'-'))
            return std::nullopt;
        else
            names << argument;
    }

    line.file = names.value(0);
    if (line.command == ShellCommand::PrintTo)
        line.printer = names.value(1);
    if ((line.command == ShellCommand::Print && line.file.isEmpty()) ||
        (line.command == ShellCommand::PrintTo && line.printer.isEmpty()))
        return std::nullopt;
    return line;
}

QString CommandLineUsage()
{
    return uR"(用法：
  stelvarion [文件]           编辑新页面或该文件
  stelvarion -p 文件          用默认打印机打印
  stelvarion -pt 文件 打印机  用指定的打印机打印；以 .pdf 结尾的名称表示 PDF 文件
  stelvarion -Register        注册程序和 .lbd 文件类型
  stelvarion -Unregister      移除注册项和设置；删除软件包之前请先运行
  stelvarion --help           显示本说明（也可以用 -h 或 /?）)"_s;
}
