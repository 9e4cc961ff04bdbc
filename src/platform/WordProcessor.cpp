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

// Reports each stage with one word, and waits for a line before it pastes.
constexpr char kPasteScript[] = R"(
import sys, time, uno
from com.sun.star.connection import NoConnectException

def create(context, service):
    return context.ServiceManager.createInstanceWithContext("com.sun.star." + service, context)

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

office = connect(sys.argv[1])
document = create(office, "frame.Desktop").getCurrentComponent()
if not is_service(document, "com.sun.star.text.TextDocument"):
    print("none", flush=True)
    sys.exit()
print("ready", flush=True)
sys.stdin.readline()
controller = document.getCurrentController()
# A picture that is selected, as the one pasted last is, would be replaced: the paste goes after it.
selected = controller.getSelection()
if hasattr(selected, "getAnchor"):
    anchor = selected.getAnchor()
    after = anchor.getText().createTextCursorByRange(anchor)
    if selected.AnchorType == AS_CHARACTER:
        after.goRight(1, False)
    controller.select(after)
cursor = controller.getViewCursor()
place = cursor.getText().createTextCursorByRange(cursor.getStart())
result = create(office, "frame.DispatchHelper").executeDispatch(controller.getFrame(), ".uno:Paste", "", 0, ())
# Writer anchors a pasted picture at the start of the paragraph, where the next one would cover it. It goes where the
# cursor stood instead, in the line like a character, as pictures do in Word, and the cursor goes on after it.
pasted = controller.getSelection()
if result and result.State and is_service(pasted, "com.sun.star.text.TextGraphicObject"):
    picture = document.createInstance("com.sun.star.text.TextGraphicObject")
    picture.Graphic = pasted.Graphic
    picture.Size = pasted.Size
    picture.AnchorType = AS_CHARACTER
    pasted.dispose()
    place.getText().insertTextContent(place, picture, False)
    cursor.gotoRange(place, False)
print("pasted" if result and result.State else "refused", flush=True)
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

bool OpenPipe(const QString& pipe)
{
    QProcess launcher;
    launcher.setStandardOutputFile(QProcess::nullDevice());
    launcher.start(u"soffice"_s, LauncherArguments(u"accept"_s, pipe));
    return AwaitLineOrEnd(launcher);
}

WordResult RunPasteScript(const QString& pipe, const std::function<void()>& copy)
{
    QProcess script;
    script.start(QString::fromLatin1(kInterpreter), {u"-I"_s, u"-c"_s, QString::fromLatin1(kPasteScript), pipe});
    if (!AwaitLineOrEnd(script))
        return WordResult::TimedOut;

    WordResult result = WordResult::NoInterface;
    if (const QByteArray stage = script.readLine(); stage == "none\n") {
        result = WordResult::NoDocument;
    } else if (stage == "ready\n") {
        copy();
        script.write("\n");
        if (!AwaitLineOrEnd(script))
            return WordResult::TimedOut;
        result = script.readLine() == "pasted\n" ? WordResult::Pasted : WordResult::PasteFailed;
    }
    AwaitLineOrEnd(script);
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
