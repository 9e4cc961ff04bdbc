// Insert into Word with a real LibreOffice Writer on the test's own display and with the test's own profile, which
// the test starts, works through a pipe of its own, and ends.
#include "platform/WordProcessor.h"

#include "ui/ArrowScenes.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <QUuid>

#include <csignal>
#include <functional>
#include <utility>

using namespace testing;

namespace {

// Tests of other checkouts may run beside these ones.
const QString kControlPipe = QUuid::createUuid().toString(QUuid::Id128);

// Asks the office, through the pipe that the first argument names, the question that the second one names.
constexpr char kControlScript[] = R"(
import functools, sys, uno

context = uno.getComponentContext()
resolver = context.ServiceManager.createInstanceWithContext("com.sun.star.bridge.UnoUrlResolver", context)
office = resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % sys.argv[1])
desktop = office.ServiceManager.createInstanceWithContext("com.sun.star.frame.Desktop", office)
document = desktop.getCurrentComponent()

def reading_order(pictures):
    body = document.getText()
    before = lambda one, other: -body.compareRegionStarts(one.getAnchor(), other.getAnchor())
    return sorted((pictures.getByIndex(i) for i in range(pictures.getCount())), key=functools.cmp_to_key(before))

if sys.argv[2] == "open":
    # Alone, so that it is the one being edited.
    for other in desktop.getComponents():
        other.setModified(False)
        other.close(True)
    opened = desktop.loadComponentFromURL("private:factory/swriter", "_blank", 0, ())
    opened.getCurrentController().getFrame().activate()
    print("opened")
elif sys.argv[2] == "pictures":
    print(document.getGraphicObjects().getCount() if document else "none")
elif sys.argv[2] == "anchors":
    pictures = document.getGraphicObjects()
    print(" ".join(pictures.getByIndex(i).AnchorType.value for i in range(pictures.getCount())))
elif sys.argv[2] == "order":
    print(" ".join(picture.Name for picture in reading_order(document.getGraphicObjects())))
elif sys.argv[2] == "sizes":
    # The body text's width and height on the first page, then each picture's size, with its picture's own pixels.
    page = document.StyleFamilies.getByName("PageStyles").getByName(document.getText().getStart().PageStyleName)
    sizes = [page.Width - page.LeftMargin - page.RightMargin, page.Height - page.TopMargin - page.BottomMargin]
    for picture in reading_order(document.getGraphicObjects()):
        pixels = picture.Graphic.SizePixel
        sizes += [picture.Size.Width, picture.Size.Height, pixels.Width, pixels.Height]
    print(" ".join(map(str, sizes)))
elif sys.argv[2] == "paste":
    # What Ctrl+V does in Writer: the picture goes in and stays selected.
    controller = document.getCurrentController()
    dispatcher = office.ServiceManager.createInstanceWithContext("com.sun.star.frame.DispatchHelper", office)
    dispatcher.executeDispatch(controller.getFrame(), ".uno:Paste", "", 0, ())
    print(controller.getSelection().Name)
elif sys.argv[2] == "select":
    controller = document.getCurrentController()
    controller.select(document.getGraphicObjects().getByName(sys.argv[3]))
    print(controller.getSelection().Name)
elif sys.argv[2] == "protect":
    # A section that takes no changes, with the cursor in its text.
    cursor = document.getCurrentController().getViewCursor()
    section = document.createInstance("com.sun.star.text.TextSection")
    cursor.getText().insertString(cursor, "protected", True)
    cursor.getText().insertTextContent(cursor, section, True)
    section.IsProtected = True
    cursor.collapseToEnd()
    cursor.goLeft(1, False)
    print(cursor.TextSection.IsProtected)
elif sys.argv[2] == "quit":
    for document in desktop.getComponents():
        document.setModified(False)
    desktop.terminate()
)";

bool IsInstalled()
{
    return !QStandardPaths::findExecutable(u"soffice"_s).isEmpty() &&
           QFile::exists(u"/usr/lib/python3/dist-packages/uno.py"_s);
}

// The office's own process, a child of the launcher, which is what hangs when the office does.
pid_t OfficeProcess(qint64 launcher)
{
    for (const QString& entry : QDir(u"/proc"_s).entryList(QDir::Dirs)) {
        QFile status(u"/proc/%1/stat"_s.arg(entry));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        // The name in parentheses may hold blanks; the state and the parent follow it.
        const QList<QByteArray> fields = status.readAll().split(')').last().split(' ');
        if (fields.size() > 2 && fields[2].toLongLong() == launcher)
            return pid_t(entry.toLongLong());
    }
    return 0;
}

// The names of the pipes on which the office listens. Offices of other tests may come and go meanwhile.
QList<QByteArray> OfficePipes(pid_t office)
{
    QSet<QByteArray> sockets;
    const QString descriptors = u"/proc/%1/fd"_s.arg(office);
    for (const QString& entry : QDir(descriptors).entryList(QDir::Files | QDir::System)) {
        const QString target = QFile::symLinkTarget(descriptors + u'/' + entry);
        if (target.contains(u"socket:["_s))
            sockets << target.section(u'[', 1).chopped(1).toLatin1();
    }

    QFile table(u"/proc/net/unix"_s);
    QList<QByteArray> pipes;
    if (table.open(QIODevice::ReadOnly)) {
        for (const QByteArray& line : table.readAll().split('\n')) {
            const QList<QByteArray> fields = line.simplified().split(' ');
            if (fields.size() == 8 && fields[7].contains("/OSL_PIPE_") && sockets.contains(fields[6]))
                pipes << fields[7];
        }
    }
    std::ranges::sort(pipes);
    return pipes;
}

} // namespace

class WordProcessor : public ArrowScene
{
protected:
    static void SetUpTestSuite()
    {
        if (!IsInstalled())
            return;
        // The profile is the one under the test's own configuration folder, which the editor looks for too.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(u"HOME"_s, qEnvironmentVariable("XDG_CONFIG_HOME"));
        environment.insert(u"SAL_USE_VCLPLUGIN"_s, u"gen"_s);
        s_office = new QProcess;
        s_office->setProcessEnvironment(environment);
        s_office->setStandardOutputFile(QProcess::nullDevice());
        s_office->setStandardErrorFile(QProcess::nullDevice());
        s_office->start(u"soffice"_s, {u"--norestore"_s, u"--nologo"_s, u"--nodefault"_s,
                                       u"--accept=pipe,name=%1;urp;"_s.arg(kControlPipe)});
        for (QDeadlineTimer patience(120'000); !patience.hasExpired() && !IsReady();)
            QTest::qWait(500);
    }

    static void TearDownTestSuite()
    {
        if (!s_office)
            return;
        const pid_t office = OfficeProcess(s_office->processId());
        Ask("quit");
        if (!s_office->waitForFinished(30'000) && office)
            kill(office, SIGKILL);
        s_office->waitForFinished();
        delete std::exchange(s_office, nullptr);
    }

    void SetUp() override
    {
        if (!IsInstalled())
            GTEST_SKIP() << "LibreOffice Writer and its Python bindings are not installed";
        ASSERT_TRUE(IsReady()) << "Writer did not start";
    }

    static bool IsReady() { return IsWordProcessorRunning() && Answers(); }

    // With `serving`, the editor's events are served meanwhile, as a paste in Writer asks it for the clipboard.
    static QByteArray Ask(const char* question, const QByteArray& about = {}, bool serving = false)
    {
        QProcess script;
        script.start(u"/usr/bin/python3"_s, {u"-I"_s, u"-c"_s, QString::fromLatin1(kControlScript), kControlPipe,
                                             QString::fromLatin1(question), QString::fromLatin1(about)});
        if (serving) {
            for (QDeadlineTimer patience(30'000); !patience.hasExpired() && !script.waitForFinished(10);)
                QCoreApplication::processEvents();
        }
        script.waitForFinished(30'000);
        return script.readAllStandardOutput().trimmed();
    }

    // Whether the office still answers, and has not been left busy.
    static bool Answers() { return !Ask("pictures").isEmpty(); }

    static QList<QByteArray> ReadingOrder() { return Ask("order").split(' '); }

    inline static QProcess* s_office = nullptr;
};

TEST_F(WordProcessor, PastesThePictureIntoTheTextDocumentBeingEdited)
{
    DrawArrow(kFirst);
    ASSERT_TRUE(IsEnabled(ID_INSERT_WORD));

    OnMessage();
    Keys("Ctrl+W");
    EXPECT_THAT(messages, ElementsAre(u"没有正在编辑的文档"_s));

    ASSERT_EQ(Ask("open"), "opened");
    ASSERT_EQ(Ask("pictures"), "0");
    const pid_t office = OfficeProcess(s_office->processId());
    const QList<QByteArray> pipes = OfficePipes(office);
    ASSERT_TRUE(
        std::ranges::any_of(pipes, [](const QByteArray& pipe) { return pipe.endsWith(kControlPipe.toLatin1()); }));
    Keys("Ctrl+W");
    EXPECT_EQ(Ask("pictures"), "1");
    // The next one goes after it, in the line of text, and leaves it whole.
    Keys("Ctrl+W");
    EXPECT_EQ(Ask("anchors"), "AS_CHARACTER AS_CHARACTER");
    EXPECT_THAT(messages, SizeIs(1));
    // The pipe that the paste was made through is withdrawn again.
    for (QDeadlineTimer patience(10'000); !patience.hasExpired() && OfficePipes(office) != pipes;)
        QTest::qWait(100);
    EXPECT_EQ(OfficePipes(office), pipes);
    // The page is as it was.
    EXPECT_THAT(Page(), SizeIs(1));
}

TEST_F(WordProcessor, GivesUpWithAMessageWhenTheWordProcessorHangs)
{
    DrawArrow(kFirst);
    const pid_t office = OfficeProcess(s_office->processId());
    ASSERT_GT(office, 0);
    kill(office, SIGSTOP);
    OnMessage();
    Keys("Ctrl+W");
    kill(office, SIGCONT);
    EXPECT_THAT(messages, ElementsAre(u"文字处理程序没有响应。"_s));
}

// A picture selected in Writer, whether Writer's own paste left it so or the user clicked one that the editor put
// there, is kept: the page goes after it, and the next one after that.
TEST_F(WordProcessor, PutsThePageAfterTheSelectedPicture)
{
    const std::pair<const char*, std::function<QByteArray()>> selections[]{
        {"pasted by Writer",
         [&] {
             Keys("Ctrl+C");
             return Ask("paste", {}, true);
         }},
        {"inserted by the editor",
         [&] {
             Keys("Ctrl+W");
             return Ask("select", ReadingOrder().last());
         }},
    };
    DrawArrow(kFirst);
    for (const auto& [how, select] : selections) {
        SCOPED_TRACE(how);
        ASSERT_EQ(Ask("open"), "opened");
        const QByteArray selected = select();
        ASSERT_FALSE(selected.isEmpty());
        for (int inserted = 1; inserted <= 2; ++inserted) {
            Keys("Ctrl+W");
            const QList<QByteArray> order = ReadingOrder();
            ASSERT_THAT(order, SizeIs(1 + inserted));
            EXPECT_EQ(order.first(), selected);
        }
        EXPECT_TRUE(Answers());
    }
}

// The teacher pastes the page in Writer and inserts it from the editor, by turns: every page goes in, and Writer is
// never left busy.
TEST_F(WordProcessor, KeepsWriterAnsweringWhenPastesAndInsertionsAlternate)
{
    DrawArrow(kFirst);
    ASSERT_EQ(Ask("open"), "opened");
    for (int round = 1; round <= 4; ++round) {
        SCOPED_TRACE(round);
        Keys("Ctrl+C");
        ASSERT_FALSE(Ask("paste", {}, true).isEmpty());
        Keys("Ctrl+W");
        ASSERT_TRUE(Answers());
        EXPECT_EQ(Ask("pictures").toInt(), 2 * round);
    }
}

// Where the cursor stands in text that takes no changes, Writer takes no picture, and the editor says so.
TEST_F(WordProcessor, SaysSoWhenWriterRefusesThePicture)
{
    DrawArrow(kFirst);
    OnMessage();
    ASSERT_EQ(Ask("open"), "opened");
    ASSERT_EQ(Ask("protect"), "True");
    Keys("Ctrl+W");
    EXPECT_THAT(messages, ElementsAre(u"未能把图形插入正在编辑的文档。"_s));
    EXPECT_EQ(Ask("pictures"), "0");
    EXPECT_TRUE(Answers());
}

// A page larger than the body text of Writer's page is scaled down to fit it, keeping its proportions, as printing fits
// it to the sheet; one that fits goes in at its own size.
TEST_F(WordProcessor, FitsThePageIntoTheTextArea)
{
    constexpr double kPixelsToHundredthsMm = 2540.0 / 96;
    // Writer keeps sizes in twips.
    constexpr double kTwip = 2540.0 / 1440;
    const ObjectPtr arrow = DrawArrow(kFirst);
    ASSERT_EQ(Ask("open"), "opened");
    // Wider than the text area, taller, both, and neither.
    constexpr RectF kFrames[]{{10, 10, 1000, 200}, {10, 10, 300, 1400}, {10, 10, 1000, 1400}, kFirst};
    int inserted = 0;
    for (const RectF& bounds : kFrames) {
        arrow->SetRect(bounds);
        Keys("Ctrl+W");
        // Each goes in before the next is sent, as a user's would.
        ASSERT_EQ(Ask("pictures").toInt(), ++inserted);
    }
    const QList<QByteArray> figures = Ask("sizes").split(' ');
    ASSERT_THAT(figures, SizeIs(2 + 4 * std::size(kFrames)));
    const double areaWidth = figures[0].toInt(), areaHeight = figures[1].toInt();
    for (qsizetype at = 2; at < figures.size(); at += 4) {
        SCOPED_TRACE(at / 4);
        const double width = figures[at].toInt(), height = figures[at + 1].toInt();
        const double pixelWidth = figures[at + 2].toInt(), pixelHeight = figures[at + 3].toInt();
        const double scale = std::min({1.0, areaWidth / (pixelWidth * kPixelsToHundredthsMm),
                                       areaHeight / (pixelHeight * kPixelsToHundredthsMm)});
        EXPECT_LE(width, areaWidth);
        EXPECT_LE(height, areaHeight);
        EXPECT_NEAR(width, pixelWidth * kPixelsToHundredthsMm * scale, kTwip);
        EXPECT_NEAR(height, pixelHeight * kPixelsToHundredthsMm * scale, kTwip);
    }
}
