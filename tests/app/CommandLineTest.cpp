#include "app/CommandLine.h"

#include "app/Application.h"
#include "app/Document.h"
#include "objects/library/Equations.h"
#include "objects/shapes/ArrowObj.h"
#include "support/Pdf.h"
#include "support/Printers.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

using namespace testing;

namespace {

struct tRun
{
    int exitCode = -1;
    QString output;
    QString errors;
};

using tEnvironment = std::vector<std::pair<QString, QString>>;

// The program as the desktop or a script starts it: without a display, in the current folder, with no system data
// folder that holds an installed copy of it. An empty value removes the variable.
tRun RunProgram(const QStringList& arguments, const tEnvironment& changes = {})
{
    const QTemporaryDir noSystemData;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(u"XDG_DATA_DIRS"_s, noSystemData.path());
    for (const auto& [variable, value] : changes) {
        if (value.isEmpty())
            environment.remove(variable);
        else
            environment.insert(variable, value);
    }
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(STELVARION_PROGRAM), arguments);
    if (!process.waitForFinished(60'000)) {
        process.kill();
        return {};
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

// Every file and folder below the folder, as paths relative to it.
QStringList Contents(const QString& folder)
{
    QStringList paths;
    QDirIterator files(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (files.hasNext())
        paths << QDir(folder).relativeFilePath(files.next());
    paths.sort();
    return paths;
}

void WriteFile(const QString& path, const QByteArray& contents)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contents);
}

QString SavedPage()
{
    CStelvarionDoc document;
    auto arrow = std::make_shared<CArrowObj>(ARK_CALLOUT_RIGHT);
    arrow->SetRect({100, 100, 200, 100});
    document.InsertObjects({arrow});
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
        {{u"--help"_s}, {Help}},
        {{u"-h"_s}, {Help}},
        {{u"/?"_s}, {Help}},
        {{u"-pt"_s, u"a.lbd"_s, u"-?"_s}, {Help}},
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

    // A file that cannot be written is named, with the reason.
    QDir().mkdir(u"folder.pdf"_s);
    for (const auto& [target, reason] :
         {std::pair{u"no/such/folder/x.pdf"_s, "no/such/folder 不存在。"}, {u"folder.pdf"_s, "这是一个文件夹。"}}) {
        const tRun unwritable = RunProgram({u"-pt"_s, page, target});
        EXPECT_EQ(unwritable.exitCode, 1);
        EXPECT_THAT(unwritable.errors.toStdString(), HasSubstr(target.toStdString() + "\n")) << target.toStdString();
        EXPECT_THAT(unwritable.errors.toStdString(), HasSubstr(reason));
    }

    EXPECT_EQ(RunProgram({u"-bogus"_s}).exitCode, 1);
    // Pages are not edited inside other programs here: those switches end at once.
    EXPECT_EQ(RunProgram({u"-Embedding"_s}).exitCode, 0);
    EXPECT_EQ(RunProgram({u"/Automation"_s}).exitCode, 0);
}

// What a search in the printed file finds is what the teacher typed, the ideographs that the Chinese font draws with
// the glyphs of radicals among it.
TEST(CommandLine, APrintedPdfFileHoldsEveryWordOfTheExamples)
{
    const std::pair<const char*, std::vector<const char*>> examples[] = {
        {"chlorine", {"实验室制取氯气", "4HCl(浓)", "MnO2", "MnCl2", "2H2O", "Cl2"}},
        {"sodium-chloride",
         {"氯化钠的形成", "用电子式表示氯化钠的形成过程", "钠原子结构示意图", "氯原子结构示意图", "+11", "+17"}},
        {"benzene-bromination", {"苯的溴代反应", "Br2", "FeBr3", "HBr", "苯分子模型", "溴苯分子模型"}},
    };
    for (const auto& [example, words] : examples) {
        const QString pdf = QString::fromLatin1(example) + u".pdf"_s;
        const tRun printed = RunProgram(
            {u"-pt"_s, QStringLiteral(STELVARION_EXAMPLES "/") + QString::fromLatin1(example) + u".lbd"_s, pdf});
        ASSERT_EQ(printed.exitCode, 0) << printed.errors.toStdString();
        const tPdfText text = ReadPdfText(pdf);
        EXPECT_EQ(text.complaints, QString());
        for (const char* word : words)
            EXPECT_THAT(text.text.toStdString(), HasSubstr(word)) << example;
    }
}

// The chlorine example holds the library's equation as the list gives it, blanks included.
TEST(CommandLine, TheChlorineExampleShowsTheLibrarysEquation)
{
    QFile file(QStringLiteral(STELVARION_EXAMPLES "/chlorine.lbd"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const ObjectList objects = ReadDocument(file.readAll());
    const auto found =
        std::ranges::find_if(objects, [](const ObjectPtr& object) { return object->HasObjFlag(LABOBJ_ORGANIC); });
    ASSERT_NE(found, objects.end());
    const auto texts = [](const std::vector<tEquationPiece>& pieces) {
        QStringList runs;
        for (const tEquationPiece& piece : pieces)
            runs << piece.text;
        return runs.join(u'|').toStdString();
    };
    const std::vector<tEquationPiece> shown = PiecesOf(std::dynamic_pointer_cast<COrganicObj>(*found));
    for (int index = 0; index < kLibraryItemCount; ++index) {
        if (FindLibraryItem(index)->name == u"浓盐酸与二氧化锰反应") {
            const std::vector<tEquationPiece> listed = ParseEquation(FindLibraryItem(index)->content);
            EXPECT_TRUE(shown == listed) << texts(shown) << " against " << texts(listed);
        }
    }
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

TEST(CommandLine, HelpIsARequestAnsweredOnTheStandardOutput)
{
    for (const QString& help : {u"--help"_s, u"-h"_s, u"/?"_s}) {
        const tRun run = RunProgram({help});
        EXPECT_EQ(run.exitCode, 0) << help.toStdString();
        EXPECT_THAT(run.output.toStdString(), HasSubstr("stelvarion -pt 文件 打印机"));
        EXPECT_EQ(run.errors, QString());
    }
    const tRun wrong = RunProgram({u"--bogus"_s});
    EXPECT_EQ(wrong.exitCode, 1);
    EXPECT_THAT(wrong.errors.toStdString(), HasSubstr("stelvarion -pt 文件 打印机"));
}

TEST(CommandLine, EditingWithoutADisplaySaysSoInTheUsersLanguageAndPointsToPrinting)
{
    const tEnvironment english{
        {u"LANG"_s, u"C.UTF-8"_s}, {u"LC_ALL"_s, {}}, {u"LC_MESSAGES"_s, {}}, {u"LANGUAGE"_s, {}}};
    tEnvironment chinese = english;
    chinese.front().second = u"zh_CN.UTF-8"_s;
    tEnvironment unreachable = english;
    unreachable.push_back({u"DISPLAY"_s, u":97"_s});
    for (const auto& [environment, says] : {std::pair{english, "Stelvarion needs a graphical session"},
                                            {chinese, "Stelvarion 需要图形界面才能编辑页面"},
                                            {unreachable, "Stelvarion needs a graphical session"}}) {
        const tRun run = RunProgram({}, environment);
        EXPECT_EQ(run.exitCode, 1) << says;
        EXPECT_THAT(run.errors.toStdString(), HasSubstr(says));
        EXPECT_THAT(run.errors.toStdString(), HasSubstr("stelvarion -pt"));
    }
}

TEST(CommandLine, AWindowGoesToAnXServerAlsoUnderWaylandAndNowhereWithoutOne)
{
    using enum ShellCommand;
    const std::optional<QByteArray> none;
    const std::tuple<ShellCommand, QByteArray, bool, std::optional<QByteArray>> cases[] = {
        {Edit, "", true, "xcb"},
        {Edit, "", false, none},
        {Edit, "wayland", true, "xcb"},
        {Edit, "wayland-egl;xcb", false, none},
        {Edit, "xcb", false, none},
        {Edit, "offscreen", false, "offscreen"},
        {Edit, "vnc:size=800x600", true, "vnc:size=800x600"},
        {Unregister, "", true, "xcb"},
        {Unregister, "wayland", false, "offscreen"},
        {Print, "xcb", true, "offscreen"},
        {Register, "", false, "offscreen"},
    };
    for (const auto& [command, requested, reachable, expected] : cases) {
        int probes = 0;
        const auto probe = [&, reachable = reachable] { return ++probes, reachable; };
        EXPECT_EQ(CStelvarionApp::ChoosePlatform(command, requested, probe), expected) << requested.toStdString();
        // Printing never waits for a display.
        if (command == Print || command == Register) {
            EXPECT_EQ(probes, 0);
        }
    }
}

TEST(CommandLine, AStartNeverHidesTheLauncherOfAnInstalledProgram)
{
    const QTemporaryDir home;
    const QTemporaryDir system;
    const tEnvironment alone{{u"XDG_DATA_HOME"_s, home.path()}};
    tEnvironment installed = alone;
    installed.push_back({u"XDG_DATA_DIRS"_s, system.path()});
    const QString launcher = home.filePath(u"applications/stelvarion.desktop"_s);

    ASSERT_EQ(RunProgram({u"-Register"_s}, alone).exitCode, 0);
    ASSERT_TRUE(QFileInfo::exists(launcher));

    // The package puts its launcher into a system folder; the next start, from wherever, takes the user's back.
    WriteFile(system.filePath(u"applications/stelvarion.desktop"_s), "[Desktop Entry]\n");
    EXPECT_EQ(RunProgram({u"-Register"_s}, installed).exitCode, 0);
    EXPECT_EQ(Contents(home.path()), QStringList());

    // A launcher that the user made is the user's.
    WriteFile(launcher, "[Desktop Entry]\nType=Application\nName=My own\nExec=stelvarion\n");
    EXPECT_EQ(RunProgram({u"-Register"_s}, installed).exitCode, 0);
    QStringList kept = Contents(home.path());
    kept.removeOne(u"applications/mimeinfo.cache"_s); // the desktop's cache of it, where the tool is installed
    EXPECT_EQ(kept, QStringList({u"applications"_s, u"applications/stelvarion.desktop"_s}));
}

TEST(CommandLine, UnregisteringRemovesWhatTheProgramWroteAndNothingElse)
{
    const QString settings = u"Local AppWizard-Generated Applications/Stelvarion.conf"_s;
    const QStringList nobodysElse;
    const QStringList othersData{u"applications/other.desktop"_s, u"mime/packages/other.xml"_s,
                                 u"icons/hicolor/256x256/apps/other.png"_s};
    const QStringList othersSettings{u"Local AppWizard-Generated Applications/Other.conf"_s};
    // The folders that the user named, and the usual ones in a home of which they are all that is made.
    struct tFolders
    {
        bool usual;
        QString data, config;
    };
    for (const tFolders& folders : {tFolders{false, u""_s, u""_s}, {true, u".local/share/"_s, u".config/"_s}}) {
        for (const bool othersToo : {false, true}) {
            const QTemporaryDir home;
            const tEnvironment environment =
                folders.usual
                    ? tEnvironment{{u"HOME"_s, home.path()}, {u"XDG_DATA_HOME"_s, {}}, {u"XDG_CONFIG_HOME"_s, {}}}
                    : tEnvironment{{u"XDG_DATA_HOME"_s, home.path()}, {u"XDG_CONFIG_HOME"_s, home.path()}};
            QStringList before;
            if (othersToo) {
                for (const QString& file : othersData)
                    before << folders.data + file;
                for (const QString& file : othersSettings)
                    before << folders.config + file;
            }
            for (const QString& file : before)
                WriteFile(home.filePath(file), file.endsWith(u".xml"_s)
                                                   ? R"(<?xml version="1.0"?>
<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">
  <mime-type type="text/x-other"><glob pattern="*.other"/></mime-type>
</mime-info>
)"_ba
                                                   : "[Desktop Entry]\nType=Application\nName=Other\nExec=other\n"_ba);

            ASSERT_EQ(RunProgram({u"-Register"_s}, environment).exitCode, 0);
            WriteFile(home.filePath(folders.config + settings), "[General]\nrecentFiles=/tmp/a.lbd\n");
            const tRun removed = RunProgram({u"-Unregister"_s}, environment);
            EXPECT_EQ(removed.exitCode, 0) << removed.errors.toStdString();

            const QStringList after = Contents(home.path());
            for (const QString& file : before)
                EXPECT_TRUE(after.contains(file)) << file.toStdString();
            for (const QString& path : after) {
                EXPECT_FALSE(path.contains(u"stelvarion"_s, Qt::CaseInsensitive)) << path.toStdString();
                const QFileInfo entry(home.filePath(path));
                EXPECT_FALSE(entry.isDir() && QDir(entry.filePath()).isEmpty())
                    << "empty folder " << path.toStdString();
            }
            if (before.isEmpty()) {
                EXPECT_EQ(after, QStringList());
            }
        }
    }
}
