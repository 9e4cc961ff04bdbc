#include "platform/WordProcessor.h"

#include "platform/Strings.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>
#include <QUuid>

#include <unistd.h>

#include <chrono>

namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 20s;

// Reports each stage with one word, and waits for a line before it pastes; without one, the editor has given up.
// The picture is taken from the clipboard and put into the text by the document's own calls, never by Writer's paste
// command: that one acts on the selection as the window last showed it, so that a picture still chosen there was
// replaced, and its layout of a paragraph that holds floating pictures can run without end.
constexpr char kPasteScript[] = R"(
import sys, time, uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException

def create(context, service, *arguments):
    return context.ServiceManager.createInstanceWithArgumentsAndContext("com.sun.star." + service, arguments, context)

def connect(pipe):
    resolver = create(uno.getComponentContext(), "bridge.UnoUrlResolver")
    for _ in range(100):
        try:
            return resolver.resolve("uno:pipe,name=%s;urp;StarOffice.ComponentContext" % pipe)
        except NoConnectException:
            time.sleep(0.05)
    sys.exit(1)

def is_service(component, name):
    return hasattr(component, "supportsService") and component.supportsService(name)

AS_CHARACTER = uno.Enum("com.sun.star.text.TextContentAnchorType", "AS_CHARACTER")
PARAGRAPH_BREAK = uno.getConstantByName("com.sun.star.text.ControlCharacter.PARAGRAPH_BREAK")
PIXELS_TO_HUNDREDTHS_MM = 2540 / 96

# Where the page goes, after whatever is selected and never in its place, and whether it starts a paragraph there: a
# picture or a frame that floats beside its paragraph has the page below that paragraph, one in the line right after it.
def place_after(controller):
    selected = controller.getSelection()
    if is_service(selected, "com.sun.star.text.TextRanges") and selected.getCount():
        last = selected.getByIndex(selected.getCount() - 1)
        return last.getText().createTextCursorByRange(last.getEnd()), False
    if not hasattr(selected, "getAnchor") and hasattr(selected, "getCount") and selected.getCount():
        selected = selected.getByIndex(selected.getCount() - 1) # drawn shapes
    anchor = selected.getAnchor() if hasattr(selected, "getAnchor") else None
    if anchor is None: # cells of a table, or an object on the page itself
        cursor = controller.getViewCursor()
        return cursor.getText().createTextCursorByRange(cursor.getEnd()), False
    after = anchor.getText().createTextCursorByRange(anchor.getStart())
    if selected.AnchorType == AS_CHARACTER:
        after.goRight(1, False)
        return after, False
    after.gotoEndOfParagraph(False)
    return after, True

def is_protected(place):
    section = place.TextSection if place.getPropertySetInfo().hasPropertyByName("TextSection") else None
    while section:
        if section.IsProtected:
            return True
        section = section.ParentSection
    return False

def picture_on_clipboard(office):
    contents = create(office, "datatransfer.clipboard.SystemClipboard").getContents()
    for flavor in contents.getTransferDataFlavors():
        if flavor.MimeType.startswith("image/png"):
            stream = create(office, "io.SequenceInputStream", contents.getTransferData(flavor))
            source = PropertyValue(Name="InputStream", Value=stream)
            return create(office, "graphic.GraphicProvider").queryGraphic((source,))
    return None

# The page style where the place lies is known only once Writer has laid that text out, which it may not have done
# yet; the page that the window shows is the next best, and the default page style the last resort.
def page_style(document, place):
    styles = document.StyleFamilies.getByName("PageStyles")
    for name in (place.PageStyleName, document.getCurrentController().getViewCursor().PageStyleName):
        if styles.hasByName(name):
            return styles.getByName(name)
    return styles.getByName("Standard")

# The width and height that the body text of the page where the place lies has: a larger picture would run off it.
def text_area(document, place):
    page = page_style(document, place)
    width = page.Width - page.LeftMargin - page.RightMargin
    height = page.Height - page.TopMargin - page.BottomMargin
    # Each of the two holds the gap between it and the text.
    if page.HeaderIsOn:
        height -= page.HeaderHeight
    if page.FooterIsOn:
        height -= page.FooterHeight
    return width, height

def paste(office, document):
    controller = document.getCurrentController()
    place, paragraph = place_after(controller)
    graphic = picture_on_clipboard(office)
    if document.isReadonly() or is_protected(place) or graphic is None:
        return False
    # As pictures do in Word, in the line like a character, at the editor's size of one pixel to 1/96 inch; a page
    # larger than the text area is scaled down to fit it, keeping its proportions, as printing fits it to the sheet.
    picture = document.createInstance("com.sun.star.text.TextGraphicObject")
    picture.Graphic = graphic
    width = graphic.SizePixel.Width * PIXELS_TO_HUNDREDTHS_MM
    height = graphic.SizePixel.Height * PIXELS_TO_HUNDREDTHS_MM
    try:
        area_width, area_height = text_area(document, place)
        scale = min(1, area_width / width, area_height / height)
    except Exception:
        # Without the measures of its page the picture keeps its own size, rather than not going in at all.
        scale = 1
    picture.Size = uno.createUnoStruct("com.sun.star.awt.Size", int(width * scale), int(height * scale))
    picture.AnchorType = AS_CHARACTER
    if paragraph:
        place.getText().insertControlCharacter(place, PARAGRAPH_BREAK, False)
    place.getText().insertTextContent(place, picture, False)
    # The cursor goes on after it, where the next one goes; chosen, since a selected picture holds no view cursor.
    after = picture.getAnchor()
    controller.select(after.getText().createTextCursorByRange(after.getEnd()))
    return True

office = connect(sys.argv[1])
document = create(office, "frame.Desktop").getCurrentComponent()
if not is_service(document, "com.sun.star.text.TextDocument"):
    print("none", flush=True)
    sys.exit()
print("ready", flush=True)
if not sys.stdin.readline():
    sys.exit()
try:
    pasted = paste(office, document)
except Exception:
    pasted = False
print("pasted" if pasted else "refused", flush=True)
)";

// The interpreter whose modules hold the office's bindings.
constexpr char kInterpreter[] = "/usr/bin/python3";
constexpr char kBindings[] = "/usr/lib/python3/dist-packages/uno.py";

// The socket on which the instance that uses the user's own profile listens for further launches. Its name holds the
// MD5 of the profile's address in UTF-16, byte by byte in hexadecimal; only a running instance has it bound, so a crash
// leaves none behind.
QByteArray InstanceSocket()
{
    const QString profile =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u"/libreoffice/4"_s;
    const QString url = QString::fromLatin1(QUrl::fromLocalFile(profile).toEncoded());
    const QByteArrayView units(reinterpret_cast<const char*>(url.utf16()), url.size() * qsizetype{sizeof(char16_t)});
    QByteArray socket = "/OSL_PIPE_" + QByteArray::number(getuid()) + "_SingleOfficeIPC_";
    for (const char byte : QCryptographicHash::hash(units, QCryptographicHash::Md5))
        socket += QByteArray::number(static_cast<uchar>(byte), 16); // Not padded to two digits.
    return socket + "\n";
}

// Runs the event loop until the process has written a line or has ended; false when it takes too long.
bool AwaitLineOrEnd(QProcess& process)
{
    QEventLoop loop;
    const auto check = [&] {
        if (process.canReadLine() || process.state() == QProcess::NotRunning)
            loop.exit(0);
    };
    QObject::connect(&process, &QProcess::readyRead, &loop, check);
    QObject::connect(&process, &QProcess::stateChanged, &loop, check, Qt::QueuedConnection);
    QTimer::singleShot(0, &loop, check);
    QTimer::singleShot(kPatience, &loop, [&] { loop.exit(1); });
    return loop.exec(QEventLoop::ExcludeUserInputEvents) == 0;
}

// The launcher hands its arguments to the instance that is running, and ends.
QStringList LauncherArguments(const QString& option, const QString& pipe)
{
    return {u"--%1=pipe,name=%2;urp;"_s.arg(option, pipe), u"--nodefault"_s, u"--nologo"_s};
}

// What we started is stopped when we give up, so that it leaves nothing waiting for the office, nor the office busy
// with it once it recovers.
void Stop(QProcess& process)
{
    process.kill();
    process.waitForFinished();
}

bool OpenPipe(const QString& pipe)
{
    QProcess launcher;
    launcher.setStandardOutputFile(QProcess::nullDevice());
    launcher.start(u"soffice"_s, LauncherArguments(u"accept"_s, pipe));
    if (AwaitLineOrEnd(launcher))
        return true;
    Stop(launcher);
    return false;
}

WordResult RunPasteScript(const QString& pipe, const std::function<void()>& copy)
{
    QProcess script;
    const auto giveUp = [&script] {
        Stop(script);
        return WordResult::TimedOut;
    };
    script.start(QString::fromLatin1(kInterpreter), {u"-I"_s, u"-c"_s, QString::fromLatin1(kPasteScript), pipe});
    if (!AwaitLineOrEnd(script))
        return giveUp();

    WordResult result = WordResult::NoInterface;
    if (const QByteArray stage = script.readLine(); stage == "none\n") {
        result = WordResult::NoDocument;
    } else if (stage == "ready\n") {
        copy();
        script.write("\n");
        if (!AwaitLineOrEnd(script))
            return giveUp();
        result = script.readLine() == "pasted\n" ? WordResult::Pasted : WordResult::PasteFailed;
    }
    if (!AwaitLineOrEnd(script))
        Stop(script);
    return result;
}

} // namespace

bool IsWordProcessorRunning()
{
    if (!QFile::exists(QString::fromLatin1(kBindings)))
        return false;
    QFile sockets(u"/proc/net/unix"_s);
    return sockets.open(QIODevice::ReadOnly) && sockets.readAll().contains(InstanceSocket());
}

WordResult PasteIntoWordProcessor(const std::function<void()>& copy)
{
    if (!IsWordProcessorRunning())
        return WordResult::NotRunning;

    const QString pipe = QUuid::createUuid().toString(QUuid::Id128);
    const WordResult result = OpenPipe(pipe) ? RunPasteScript(pipe, copy) : WordResult::TimedOut;

    // Nobody waits for this: an office that hangs will withdraw the pipe when it recovers.
    if (IsWordProcessorRunning())
        QProcess::startDetached(u"soffice"_s, LauncherArguments(u"unaccept"_s, pipe));
    return result;
}
