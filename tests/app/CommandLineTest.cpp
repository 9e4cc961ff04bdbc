#include "app/CommandLine.h"

#include "app/Document.h"
#include "objects/shapes/ArrowObj.h"
#include "support/Printers.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

using namespace testing;

namespace {

struct tRun
{
    int exitCode = -1;
    QString errors;
};

// The program as the desktop or a script starts it: without a display, in the current folder.
tRun RunProgram(const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(variable));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(STELVARION_PROGRAM), arguments);
    if (!process.waitForFinished(60'000)) {
        process.kill();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardError())};
}

QString SavedPage()
{
    CStelvarionDoc document;
    auto arrow = std::make_shared<CArrowObj>(ARK_CALLOUT_RIGHT);
    arrow->SetRect({100, 100, 200, 100});
    document.InsertObjects(0, {arrow});
    document.Save(u"page.lbd"_s);
    return u"page.lbd"_s;
}

} // namespace

TEST(CommandLine, SwitchesAreCaseBlindAndMayStartWithASlash)
{
    using enum ShellCommand;
    const std::pair<QStringList, tCommandLine> cases[] = {
        {{}, {}},
        {{u"a.lbd"_s}, {Edit, u"a.lbd"_s}},
        {{u"/home/a.lbd"_s}, {Edit, u"/home/a.lbd"_s}},
        {{u"-p"_s, u"a.lbd"_s}, {Print, u"a.lbd"_s}},
        {{u"/P"_s, u"a.lbd"_s}, {Print, u"a.lbd"_s}},
        {{u"-pt"_s, u"a.lbd"_s, u"page.pdf"_s}, {PrintTo, u"a.lbd"_s, u"page.pdf"_s}},
        {{u"/PT"_s, u"a.lbd"_s, u"Laser"_s}, {PrintTo, u"a.lbd"_s, u"Laser"_s}},
        {{u"-register"_s}, {Register}},
        {{u"/UNREGISTER"_s}, {Unregister}},
        {{u"-Embedding"_s}, {Serve}},
        {{u"/automation"_s}, {Serve}},
    };
    for (const auto& [arguments, expected] : cases)
        EXPECT_EQ(ParseCommandLine(arguments), expected) << arguments.join(u' ').toStdString();

    for (const QStringList& wrong : {QStringList{u"-x"_s}, {u"-p"_s}, {u"-pt"_s, u"a.lbd"_s}})
        EXPECT_EQ(ParseCommandLine(wrong), std::nullopt) << wrong.join(u' ').toStdString();
}

TEST(CommandLine, PrintingNeedsNoDisplayAndReportsFailureOnItsErrorOutput)
{
    const QString page = SavedPage();
    const tRun printed = RunProgram({u"-pt"_s, page, u"page.PDF"_s});
    EXPECT_EQ(printed.exitCode, 0) << printed.errors.toStdString();
    QFile pdf(u"page.PDF"_s);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    const tRun missing = RunProgram({u"/pt"_s, u"missing.lbd"_s, u"missing.pdf"_s});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_THAT(missing.errors.toStdString(), HasSubstr("打开文档失败。"));
    EXPECT_FALSE(QFileInfo::exists(u"missing.pdf"_s));

    const tRun nowhere = RunProgram({u"-pt"_s, page, u"no such printer"_s});
    EXPECT_EQ(nowhere.exitCode, 1);
    EXPECT_THAT(nowhere.errors.toStdString(), HasSubstr("no such printer"));

    EXPECT_EQ(RunProgram({u"-bogus"_s}).exitCode, 1);
    // Pages are not edited inside other programs here: those switches end at once.
    EXPECT_EQ(RunProgram({u"-Embedding"_s}).exitCode, 0);
    EXPECT_EQ(RunProgram({u"/Automation"_s}).exitCode, 0);
}

TEST(CommandLine, RegistrationWritesTheFileTypeOnceAndUnregistrationRemovesIt)
{
    const QString launcher = QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(u"applications/stelvarion.desktop"_s);
    const QString fileType = QDir(qEnvironmentVariable("XDG_DATA_HOME")).filePath(u"mime/packages/stelvarion.xml"_s);

    ASSERT_EQ(RunProgram({u"-Register"_s}).exitCode, 0);
    ASSERT_TRUE(QFileInfo::exists(launcher));
    QFile types(fileType);
    ASSERT_TRUE(types.open(QIODevice::ReadOnly));
    EXPECT_THAT(types.readAll().toStdString(), HasSubstr(R"(<glob pattern="*.lbd")"));
    const QDateTime written = QFileInfo(launcher).lastModified();

    ASSERT_EQ(RunProgram({u"-register"_s}).exitCode, 0);
    EXPECT_EQ(QFileInfo(launcher).lastModified(), written);

    const tRun removed = RunProgram({u"-Unregister"_s});
    EXPECT_EQ(removed.exitCode, 0);
    EXPECT_FALSE(QFileInfo::exists(launcher));
    EXPECT_FALSE(QFileInfo::exists(fileType));
}
