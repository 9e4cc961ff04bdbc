// A user who does anything at all: every toolbar control, command, key and mouse gesture, and whatever answer to the
// dialogs that these open, in an order drawn from a seeded generator. Between the steps it checks what no scenario may
// break: the window shows a fresh drawing of the page, no stored number is infinite, a saved page reopens as the same
// bytes, only a click that brings an object to the front changes the drawing order of what a step leaves on the page,
// undoing everything leaves the page where its history began, which redoing everything undoes again, and every page
// that a step showed stays within reach of undo and redo until a new step after an undo cuts it off.
//
// A short fixed set of seeds runs with the tests. docs/testing.md tells how to run many more and how to replay a
// failure, which names its seed and step.

#include "app/Document.h"
#include "objects/ObjectFactory.h"
#include "objects/core/CompositeObj.h"
#include "objects/electron/ElectronFormulaObj.h"
#include "objects/formula/BondLengthStream.h"
#include "objects/formula/OrganicObj.h"
#include "objects/shapes/UniformNodes.h"
#include "objects/skeletal/Tools.h"
#include "objects/vessel/VesselKinds.h"
#include "platform/CompoundFile.h"
#include "ui/EditorDriver.h"

#include <QAbstractButton>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <random>
#include <ranges>
#include <thread>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

using namespace testing;

namespace {

constexpr int kFixedSeeds[] = {1, 2, 3};
constexpr int kFixedSteps = 120;
constexpr int kStepsBetweenPageChecks = 8;
constexpr int kStepsBetweenHistoryChecks = 100;
constexpr int kMostUndoSteps = 100000;
constexpr int kDeepestDialog = 3;
constexpr size_t kRecentPoints = 12;
constexpr auto kLongestStep = std::chrono::seconds(60);
// A letter typed to see where it goes.
constexpr QStringView kProbe = u"q";

// Commands that reach outside the editor, or close it.
constexpr tCommandId kLeftAlone[] = {ID_APP_EXIT, ID_INSERT_WORD, ID_CONTACT_AUTHOR};

// Commands after which the page shows what it showed before, but for what showed nothing: they leave what is being
// edited, and save, print, look closer or start another page. A zoom or a tool armed is told by its effect.
constexpr tCommandId kLeavingCommands[] = {ID_FILE_NEW,   ID_FILE_OPEN,          ID_FILE_SAVE,       ID_FILE_SAVE_AS,
                                           ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP};
constexpr const char* kLeavingKeys[] = {"Ctrl+N", "Ctrl+O", "Ctrl+S", "Esc"};

constexpr const char* kKeys[] = {
    "Del",           "Backspace", "Return",    "Esc",       "Left",   "Right",      "Up",          "Down",
    "Home",          "End",       "Tab",       "Shift+Tab", "Space",  "Shift+Left", "Shift+Right", "Ctrl+Left",
    "Ctrl+Right",    "F6",        "Shift+F6",  "Ctrl+Z",    "Ctrl+Y", "Ctrl+A",     "Ctrl+C",      "Ctrl+X",
    "Ctrl+V",        "Shift+Del", "Shift+Ins", "Ctrl+D",    "Ctrl+G", "Ctrl+Q",     "Ctrl+R",      "Ctrl+I",
    "Ctrl+L",        "Ctrl+1",    "Ctrl+2",    "Ctrl+T",    "Ctrl+K", "Ctrl+N",     "Ctrl+O",      "Ctrl+S",
    "Alt+Backspace", "PgUp",      "PgDown",
};

// What teachers type, and some that they do not.
constexpr QStringView kLetters = u"abcxyzCHONSNaClMnKFe0123456789 +-=()[]^_.,:;/\\'\"<>→⇌△·氯化钠水溶液↑↓αβé";

constexpr const char* kFiles[] = {"a.lbd",      "b.lbd",    "sub/c.lbd",  "missing/d.lbd",
                                  "folder.lbd", "junk.lbd", "picture.png"};

// Where a failure or a crash happened, for the message that lets it be replayed.
char g_where[128] = "before the first seed";
std::atomic<long> g_steps = 0;

void PrintWhere()
{
    std::fprintf(stderr, "\nRandom user: %s\n", g_where);
}

#if !defined(__SANITIZE_ADDRESS__)
extern "C" void PrintWhereAndDie(int signal)
{
    PrintWhere();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
#endif

// Aborts a run that stops making steps, so that a hang names its seed and step as a crash does.
class Watchdog
{
public:
    Watchdog()
        : m_thread([this] {
              long last = -1;
              auto since = std::chrono::steady_clock::now();
              while (!m_done) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(200));
                  if (const long steps = g_steps; steps != last) {
                      last = steps;
                      since = std::chrono::steady_clock::now();
                  } else if (std::chrono::steady_clock::now() - since > kLongestStep) {
                      std::fprintf(stderr, "\nRandom user: no step for a minute, hung");
                      PrintWhere();
                      std::abort();
                  }
              }
          })
    {
        TellWhereOnCrash(true);
    }

    ~Watchdog()
    {
        m_done = true;
        m_thread.join();
        TellWhereOnCrash(false);
    }

private:
    static constexpr int kCrashes[] = {SIGSEGV, SIGABRT, SIGFPE, SIGBUS};

    static void TellWhereOnCrash(bool telling)
    {
#if defined(__SANITIZE_ADDRESS__)
        // The sanitizer's own report of a crash is worth more than a handler of ours.
        __sanitizer_set_death_callback(telling ? PrintWhere : nullptr);
#else
        for (const int signal : kCrashes)
            std::signal(signal, telling ? PrintWhereAndDie : SIG_DFL);
#endif
    }

    std::atomic<bool> m_done = false;
    std::thread m_thread;
};

// The failures of the running test so far: each is a part of its result.
int Failures()
{
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

std::pair<int, int> SeedsFromEnvironment()
{
    const QString seeds = qEnvironmentVariable("STELVARION_RANDOM_SEEDS");
    const QStringList ends = seeds.split(u'-');
    return {ends.value(0).toInt(), ends.value(ends.size() - 1).toInt()};
}

int StepsFromEnvironment()
{
    return qEnvironmentVariableIntValue("STELVARION_RANDOM_STEPS");
}

// Tells each step as it is taken.
const bool g_bTell = qEnvironmentVariableIsSet("STELVARION_RANDOM_TELL");
// Keeps the pages that it checks as files in this folder: documents in document/, clipboard data in clipboard/.
// They make a corpus for the fuzz targets. A relative folder is taken before the tests move into a temporary one.
const QString g_pagesFolder = [] {
    const QString folder = qEnvironmentVariable("STELVARION_RANDOM_PAGES");
    return folder.isEmpty() ? folder : QFileInfo(folder).absoluteFilePath();
}();

// Checks the page after every step, which finds the step that left it broken.
const bool g_bCheckEachStep = qEnvironmentVariableIsSet("STELVARION_RANDOM_CHECK_EACH_STEP");

template <class... Arguments>
void Tell(const char* format, Arguments... arguments)
{
    if (g_bTell) {
        std::fprintf(stderr, format, arguments...);
        std::fputc('\n', stderr);
    }
}

bool Holds(const ObjectList& objects, const ObjectPtr& object)
{
    return std::ranges::find(objects, object) != objects.end();
}

// The objects of a page from the bottom up, each with its bytes as a file would hold it and what is kept beside it.
using PageObjects = std::vector<std::pair<ObjectPtr, QByteArray>>;

PageObjects ObjectsOf(const ObjectList& page)
{
    PageObjects objects;
    for (const ObjectPtr& object : page)
        objects.emplace_back(object, WriteObjects({object}) + WriteBondLengths({object}));
    return objects;
}

// In their order, but for the objects that a click has brought to the front: a front-move has no undo record, so undo
// leaves such an object where the click put it, or where a record that it took from the page put it back.
PageObjects WithoutFronted(const PageObjects& objects, const ObjectList& fronted)
{
    PageObjects left;
    std::ranges::copy_if(objects, std::back_inserter(left),
                         [&](const auto& object) { return !Holds(fronted, object.first); });
    return left;
}

PageObjects Sorted(PageObjects objects)
{
    std::ranges::sort(objects);
    return objects;
}

// The members of each group.
std::vector<std::pair<ObjectPtr, ObjectList>> MembersOf(const ObjectList& page)
{
    std::vector<std::pair<ObjectPtr, ObjectList>> members;
    for (const ObjectPtr& object : page) {
        if (const auto* group = dynamic_cast<const CCompositeObj*>(object.get()))
            members.emplace_back(object, group->GetChildren());
    }
    return members;
}

// The classes on two pages, rather than all of their bytes.
std::string Difference(const QByteArray& shown, const QByteArray& expected)
{
    const auto classes = [](const QByteArray& bytes) {
        std::string names;
        for (const ObjectPtr& object : ReadObjects(bytes))
            names += std::string(object->ClassName()) + ' ';
        return names;
    };
    const auto first = std::ranges::mismatch(shown, expected).in1 - shown.begin();
    return "from byte " + std::to_string(first) + "\n  is:       " + classes(shown) +
           "\n  expected: " + classes(expected);
}

// What the page shows, as a digest of its objects' bytes with nothing in them that draws nothing: an object just begun
// and still empty looks like the page without it. The drawing order is left out, since a click brings an object to the
// front with no undo record; the order is checked on its own.
QByteArray ShownDigest(const ObjectList& page)
{
    std::vector<QByteArray> shown;
    for (ObjectPtr object : page) {
        if (object->GetUnseen() == Unseen::Parts) {
            object = ReadObjects(WriteObjects({object})).front();
            object->DropUnseenParts();
        }
        if (object->GetUnseen() == Unseen::Nothing)
            shown.push_back(WriteObjects({object}) + WriteBondLengths({object}));
    }
    std::ranges::sort(shown);
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (const QByteArray& bytes : shown)
        digest.addData(QByteArray::number(bytes.size()) + ':' + bytes);
    return digest.result();
}

// Whether the pages are found in the walk in their order, perhaps with others between.
bool Within(const std::vector<QByteArray>& pages, const std::vector<QByteArray>& walk)
{
    auto found = walk.begin();
    for (const QByteArray& page : pages) {
        found = std::find(found, walk.end(), page);
        if (found == walk.end())
            return false;
        ++found;
    }
    return true;
}

class RandomUser : public EditorDriver
{
public:
    RandomUser(int seed, int steps) : m_random(seed), m_nSeed(seed), m_nSteps(steps)
    {
        QSettings().clear();
        QApplication::clipboard()->clear();
        for (QWidget* control : frame.findChildren<QWidget*>()) {
            if (control->objectName().startsWith(u"control") && !IsLeftAlone(control))
                m_controls.push_back(control);
        }
        for (QAction* action : frame.actions()) {
            if (std::ranges::none_of(kLeftAlone, [&](tCommandId id) { return frame.Commands().Action(id) == action; }))
                m_commands.push_back(action);
        }
        PrepareFiles();
        OnAnyOtherDialog([this](QDialog& dialog) { AnswerAtRandom(dialog); });
        connect(&frame.Document(), &CStelvarionDoc::ContentsReplaced, this, [this] {
            m_bReplaced = true;
            BeginHistory();
        });
        // A save, unless the page was replaced first: then the file was opened.
        connect(&frame.Document(), &CStelvarionDoc::Synchronized, this, [this] {
            QFile file(frame.Document().GetPath());
            if (!m_bReplaced && file.open(QIODevice::ReadOnly))
                m_saved.emplace_back(file.fileName(), file.readAll());
        });
        connect(&frame.Document(), &CStelvarionDoc::BroughtToFront, this, [this](const ObjectPtr& object) {
            m_fronted.push_back(object);
            m_frontedInStep.push_back(object);
        });
        BeginHistory();
    }

    void Run()
    {
        for (m_nStep = 1; m_nStep <= m_nSteps; ++m_nStep) {
            std::snprintf(g_where, sizeof g_where, "seed %d, step %d", m_nSeed, m_nStep);
            Tell("%d:", m_nStep);
            ++g_steps;
            SCOPED_TRACE(Replay());
            Take([this] { Step(); });
            if (g_bCheckEachStep || m_nStep % kStepsBetweenPageChecks == 0)
                CheckPage();
            if (m_nStep % kStepsBetweenHistoryChecks == 0 || m_nStep == m_nSteps)
                CheckHistory();
            if (HasFailure())
                return;
        }
        // The user goes home: the step after the last, which the same count of steps replays.
        SCOPED_TRACE(Replay() + ", closing the window at the end");
        Take([this] { CloseWindow(); });
    }

    // For the steps given to Run: one that leaves what is being edited, and a key pressed as the random user does.
    std::function<void()> Leaving(std::function<void()> step)
    {
        return [this, step = std::move(step)] {
            m_bLeaves = true;
            step();
        };
    }
    std::function<void()> Pressing(const char* key)
    {
        return [this, key] { PressNamedKey(key); };
    }

    // Closes the window, with whatever answers to the dialogs that come, and starts the editor again as a user would:
    // on the page that was saved, or on a new one.
    void CloseWindow()
    {
        Tell("close the window");
        m_bLeaves = true;
        if (!frame.close())
            return;
        frame.show();
        try {
            if (m_saved.empty())
                frame.Document().OnNewDocument();
            else
                frame.Document().Open(m_saved.back().first);
        } catch (const DocumentError& error) {
            ADD_FAILURE() << "the page saved on closing does not open: " << error.message.toStdString();
        }
    }

    // Takes the steps given instead of those drawn, with the same checks after each and at the end.
    void Run(std::span<const std::function<void()>> steps)
    {
        for (const auto& step : steps) {
            ++m_nStep;
            SCOPED_TRACE("scripted step " + std::to_string(m_nStep));
            Take(step);
            CheckPage();
        }
        CheckHistory();
    }

    // Esc with the button still down, which ends the press first. A press that holds no gesture has left its page as it
    // stays, such as a formula that it placed, and that page showed before the key acted: a page of its own.
    void EscWhileHeld()
    {
        if (View().GetMouseMode() == MOUSE_NONE)
            TrackReach(false);
        Tell("  Esc");
        Keys("Esc");
    }

    // Whether this seed has failed, though an earlier one may have too.
    bool HasFailure() const { return Failures() > m_nFailuresBefore; }

private:
    std::string Replay() const
    {
        return "seed " + std::to_string(m_nSeed) + ", step " + std::to_string(m_nStep) +
               "; replay with STELVARION_RANDOM_SEEDS=" + std::to_string(m_nSeed) +
               " STELVARION_RANDOM_STEPS=" + std::to_string(std::min(m_nStep, std::max(m_nSteps, 1)));
    }

    // Takes the step, and checks what each step keeps.
    void Take(const std::function<void()>& step)
    {
        const ObjectList before = Page();
        const auto membersBefore = MembersOf(before);
        m_frontedInStep.clear();
        const int historyBefore = View().HistoryIndex();
        const tEditing editing = Editing();
        const ObjectPtr outlined = View().GetNewObject();
        // What each object showed, kept for a step that leaves.
        std::vector<std::pair<ObjectPtr, ObjectPtr>> shown;
        for (const ObjectPtr& object : before)
            shown.emplace_back(object, object->Clone());
        const int zoom = View().GetZoom();
        const std::pair tool(View().GetTool(), View().GetToolKind());
        m_bLeaves = false;
        m_bReplaced = false;
        m_saved.clear();
        m_key = {};
        step();
        // An object that a gesture was making showed only as its outline, and shows as the gesture ended it.
        for (auto& [object, copy] : shown) {
            if (object == outlined)
                copy = object->Clone();
        }
        const bool armed = View().GetTool() != ID_NONE && std::pair(View().GetTool(), View().GetToolKind()) != tool;
        m_bLeaves = m_bLeaves || armed || View().GetZoom() != zoom;
        CheckOrder(before, membersBefore);
        CheckSaved(shown);
        if (m_bLeaves && !m_bReplaced)
            CheckLeaveShowsTheSame(shown);
        CheckArrowKey(editing);
        TrackReach(View().HistoryIndex() < historyBefore);
        // The keys tried there are undone at once, and would take the place of the steps undone; but those that they
        // leave to redo, with no step taken or undone since, are theirs alone.
        if (!IsEnabled(ID_EDIT_REDO) || View().HistoryIndex() == m_nTriedAt) {
            CheckTypingAtTheCaret();
            CheckOneKeyOneUnit();
            m_nTriedAt = IsEnabled(ID_EDIT_REDO) ? View().HistoryIndex() : -1;
        }
    }

    // The one object selected, when the keys reach inside it: its caret is shown, or characters of it are marked.
    struct tEditing
    {
        ObjectPtr object;
        std::optional<tCaret> caret;
        bool marked = false;
        QByteArray page;
    };

    tEditing Editing()
    {
        if (View().GetMouseMode() != MOUSE_NONE || Selection().size() != 1)
            return {};
        const auto* text = dynamic_cast<const TextEditable*>(Selection().front().get());
        if (!text || !(View().GetCaret() || text->HasTextSelection()))
            return {};
        return {Selection().front(), View().GetCaret(), text->HasTextSelection(), Contents()};
    }

    // What a file saved in the step holds is what the window showed before it, with no object that shows nothing.
    void CheckSaved(const std::vector<std::pair<ObjectPtr, ObjectPtr>>& shown)
    {
        ObjectList before;
        std::ranges::transform(shown, std::back_inserter(before), &std::pair<ObjectPtr, ObjectPtr>::second);
        for (const auto& [path, bytes] : m_saved) {
            ObjectList saved;
            try {
                saved = ReadDocument(bytes);
            } catch (const ArchiveError&) {
                ADD_FAILURE() << "the page saved does not open";
                continue;
            }
            for (const ObjectPtr& object : saved) {
                EXPECT_EQ(object->GetUnseen(), Unseen::Nothing)
                    << "the page saved holds a " << object->ClassName() << " that shows nothing";
            }
            ExpectShownAlike(before, saved, "the page saved shows other than the window did");
        }
    }

    // A step that leaves what is being edited changes nothing that the page shows, but for what showed nothing: a
    // click, a tool armed, a save, a print, a zoom, closing the window. Handles, carets, edit boxes and marks are
    // left out of both drawings, and so is whatever the step added.
    void CheckLeaveShowsTheSame(const std::vector<std::pair<ObjectPtr, ObjectPtr>>& shown)
    {
        if (View().GetMouseMode() != MOUSE_NONE)
            return;
        ObjectList before;
        ObjectList after;
        // In the order that the step left, which a click may have changed.
        for (const ObjectPtr& object : Page()) {
            const auto kept = std::ranges::find(shown, object, &std::pair<ObjectPtr, ObjectPtr>::first);
            if (kept != shown.end())
                before.push_back(kept->second), after.push_back(object);
        }
        for (const auto& [object, copy] : shown) {
            if (!Holds(Page(), object))
                before.push_back(copy);
        }
        ExpectShownAlike(before, after, "the step left the page showing otherwise");
    }

    void ExpectShownAlike(const ObjectList& expected, const ObjectList& shown, const std::string& what)
    {
        const Rect area = InkArea(expected).United(InkArea(shown));
        const QImage expectedImage = DrawnObjects(expected, area);
        const QImage shownImage = DrawnObjects(shown, area);
        const std::optional<Rect> differing = DrawnDifference(expectedImage, shownImage, area);
        if (!differing)
            return;
        std::string meeting;
        for (const ObjectPtr& object : expected) {
            if (object->GetInvalidRect().Intersects(*differing))
                meeting += std::string(object->ClassName()) + ' ';
        }
        ADD_FAILURE() << what << ", within " << Described(*differing) << ", where the page held " << meeting;
        if (!g_pagesFolder.isEmpty()) {
            QDir(g_pagesFolder).mkpath(u"drawn"_s);
            const QString name = u"%1/drawn/%2-%3-"_s.arg(g_pagesFolder).arg(m_nSeed).arg(m_nStep);
            expectedImage.save(name + u"expected.png"_s);
            shownImage.save(name + u"shown.png"_s);
        }
    }

    static std::string Described(const Rect& area)
    {
        return std::to_string(area.left) + ", " + std::to_string(area.top) + " to " + std::to_string(area.right) +
               ", " + std::to_string(area.bottom);
    }

    // Left and Right move the caret to a place drawn elsewhere; with characters marked they go to the mark's end and
    // let it go.
    void CheckArrowKey(const tEditing& before)
    {
        const bool left = m_key == "Left";
        if (!before.object || !(left || m_key == "Right") || View().GetMouseMode() != MOUSE_NONE)
            return;
        const std::string what = m_key + " in a " + std::string(before.object->ClassName());
        const bool moved = Contents() != before.page;
        const auto* text = dynamic_cast<const TextEditable*>(before.object.get());
        if (before.marked) {
            EXPECT_FALSE(moved) << what << " with characters marked moved the object, not the caret";
            EXPECT_FALSE(text->HasTextSelection()) << what << " left the characters marked";
        } else if (!moved && before.caret && View().GetCaret() && Selection().size() == 1 &&
                   Selection().front() == before.object) {
            EXPECT_NE(*View().GetCaret(), *before.caret) << what << " left the caret where it was drawn";
        }
    }

    // Typing goes where the caret is drawn: a letter typed at a caret is drawn about it, and carets drawn at one
    // place of a page type to the same place. The letter is undone at once.
    void CheckTypingAtTheCaret()
    {
        // Where something shows nothing, a letter may fill it and join the step that began it, which undo would take.
        const tEditing editing = Editing();
        if (!editing.object || !editing.caret || editing.marked || editing.object->GetRotateAngle() != 0 ||
            editing.object->GetUnseen() != Unseen::Nothing)
            return;
        const tCaret caret = *editing.caret;
        const int history = View().HistoryIndex();
        const bool there = TypeAtTheCaret(kProbe);
        if (Contents() == editing.page && View().HistoryIndex() == history)
            return;
        EXPECT_TRUE(there) << "a letter typed into a " << editing.object->ClassName() << " at the caret drawn at "
                           << caret.m_ptTop.x << ", " << caret.m_ptTop.y << " went in elsewhere";

        QCryptographicHash where(QCryptographicHash::Sha1);
        where.addData(editing.page);
        where.addData(QByteArray::number(caret.m_ptTop.x) + ',' + QByteArray::number(caret.m_ptTop.y) + ',' +
                      QByteArray::number(caret.m_nHeight) + ',' +
                      QByteArray::number(std::ranges::find(Page(), editing.object) - Page().begin()));
        const auto [typedBefore, first] = m_typedAt.try_emplace(where.result(), Contents());
        EXPECT_TRUE(first || typedBefore->second == Contents())
            << "a letter typed into a " << editing.object->ClassName() << " at a caret drawn at " << caret.m_ptTop.x
            << ", " << caret.m_ptTop.y << " went in elsewhere than one typed at a caret drawn there before: "
            << Difference(Contents(), typedBefore->second);

        if (View().HistoryIndex() != history + 1) {
            ADD_FAILURE() << "a letter typed into a " << editing.object->ClassName() << " was not a step of its own";
            return;
        }
        Command(ID_EDIT_UNDO);
        EXPECT_TRUE(Contents() == editing.page) << "undoing a letter typed: " << Difference(Contents(), editing.page);
        View().PlaceCaret();
    }

    void BeginHistory()
    {
        m_start = Contents();
        m_startObjects = ObjectsOf(Page());
        m_fronted.clear();
        m_reach = {ShownDigest(Page())};
        m_nHere = 0;
    }

    // Follows where the step left the history among the pages shown so far, one entry for each page that looks unlike
    // the one before: an undo or a redo moves to a neighbour, a new step cuts off what was undone and adds its page.
    // Where the pages on either side look alike, as around a deletion, whether the history stepped back tells which.
    void TrackReach(bool steppedBack)
    {
        const QByteArray shown = ShownDigest(Page());
        const bool redoable = IsEnabled(ID_EDIT_REDO);
        const bool undone = m_nHere + 1 < std::ssize(m_reach);
        const bool back = m_nHere > 0 && m_reach[m_nHere - 1] == shown && redoable;
        const auto cutOff = [&] { m_reach.erase(m_reach.begin() + m_nHere + 1, m_reach.end()); };
        if (undone && m_reach[m_nHere + 1] == shown && !(back && steppedBack)) {
            // A redo, or a new step that shows what the step undone showed.
            if (++m_nHere; !redoable)
                cutOff();
        } else if (back) {
            --m_nHere;
        } else if (!redoable) {
            // Only a new step forgets the steps undone: one that shows something, or begins an object still empty.
            const bool beginsEmpty = std::ranges::any_of(
                Page(), [](const ObjectPtr& object) { return object->GetUnseen() != Unseen::Nothing; });
            EXPECT_TRUE(!undone || shown != m_reach[m_nHere] || beginsEmpty)
                << "the steps undone were forgotten, with no new step";
            cutOff();
            if (shown != m_reach.back())
                m_reach.push_back(shown), ++m_nHere;
        } else if (shown != m_reach[m_nHere]) {
            // An undo to a page that no step ended on; the walk at the end tells whether one was passed over.
            m_reach.insert(m_reach.begin() + m_nHere, shown);
        }
    }

    // Undoes everything and redoes everything, and finds every page shown so far on the way, in its order.
    void CheckReach()
    {
        QAction* undo = frame.Commands().Action(ID_EDIT_UNDO);
        QAction* redo = frame.Commands().Action(ID_EDIT_REDO);
        for (int steps = 0; undo->isEnabled() && steps < kMostUndoSteps; ++steps)
            undo->trigger();
        std::vector<QByteArray> walk{ShownDigest(Page())};
        for (int steps = 0; redo->isEnabled() && steps < kMostUndoSteps; ++steps) {
            redo->trigger();
            if (QByteArray shown = ShownDigest(Page()); shown != walk.back())
                walk.push_back(std::move(shown));
        }
        EXPECT_TRUE(Within(m_reach, walk)) << "a page shown before is out of reach of undo and redo";
        m_reach = std::move(walk);
        m_nHere = std::ssize(m_reach) - 1;
    }

    bool IsLeftAlone(QWidget* control)
    {
        const auto* button = qobject_cast<QToolButton*>(control);
        return button && std::ranges::any_of(kLeftAlone, [&](tCommandId id) {
                   return button->defaultAction() == frame.Commands().Action(id);
               });
    }

    void PrepareFiles()
    {
        QDir folder(m_folder.path());
        folder.mkdir(u"sub"_s);
        folder.mkdir(u"folder.lbd"_s);
        QFile junk(folder.filePath(u"junk.lbd"_s));
        if (junk.open(QIODevice::WriteOnly))
            junk.write("\xd0\xcf\x11\xe0 not quite a page");
        QImage picture(24, 16, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        picture.save(folder.filePath(u"picture.png"_s));
    }

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }
    bool Chance(int percent) { return Below(100) < percent; }
    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(m_random); }
    template <class T>
    const T& AnyOf(std::span<const T> items)
    {
        return items[Below(static_cast<int>(items.size()))];
    }

    void Step()
    {
        const int choice = Below(100);
        if (choice < 40)
            Mouse();
        else if (choice < 62)
            UseControl();
        else if (choice < 74)
            RunCommand();
        else if (choice < 88)
            PressKey();
        else
            TypeText();
    }

    // Within the window, often at an edge, a corner or the centre of an object, where its handles are, or where the
    // pointer was before, where a structure has a joint.
    PointF AnyPoint()
    {
        QWidget* viewport = View().viewport();
        const QRect window(viewport->mapFrom(&frame, QPoint()), frame.size());
        const QRect area = viewport->rect().intersected(window).adjusted(2, 2, -2, -2);
        // A unit in, which rounding cannot carry outside.
        const PointF low = View().ToLogical(area.topLeft()) + Point{1, 1};
        const PointF high = View().ToLogical(area.bottomRight()) - Point{1, 1};
        PointF pt{Between(low.x, high.x), Between(low.y, high.y)};
        if (!m_recent.empty() && Chance(20)) {
            pt = AnyOf<PointF>(m_recent);
        } else if (!Page().empty() && Chance(60)) {
            const CLabBaseObj& object = *AnyOf<ObjectPtr>(Page());
            const RectF frameRect = object.GetRect();
            const float jitter = Chance(50) ? 0 : 4;
            pt = Chance(10) ? RotateHandlePoint(frameRect)
                            : frameRect.At(static_cast<float>(Below(3)) / 2, static_cast<float>(Below(3)) / 2);
            pt = RotatePoint(object.GetRotateAngle(), pt, object.GetRotateCenter()) +
                 PointF(Between(-jitter, jitter), Between(-jitter, jitter));
        }
        pt = {std::clamp<float>(pt.x, low.x, high.x), std::clamp<float>(pt.y, low.y, high.y)};
        if (m_recent.size() == kRecentPoints)
            m_recent.erase(m_recent.begin());
        m_recent.push_back(pt);
        return pt;
    }

    Qt::KeyboardModifiers AnyModifiers()
    {
        constexpr Qt::KeyboardModifiers kChoices[] = {
            {}, {}, {}, Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier};
        return AnyOf<Qt::KeyboardModifiers>(kChoices);
    }

    void Mouse()
    {
        const PointF from = AnyPoint();
        switch (Below(7)) {
        case 6: {
            const auto modifiers = AnyModifiers();
            const QPoint delta(Chance(20) ? 120 * (Below(3) - 1) : 0, 120 * (Below(5) - 2));
            Tell("wheel %d %d at %g %g with %d", delta.x(), delta.y(), from.x, from.y, modifiers.toInt());
            const QPointF at = View().ToDevice(from);
            QWheelEvent wheel(at, View().viewport()->mapToGlobal(at), {}, delta, Qt::NoButton, modifiers,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(View().viewport(), &wheel);
            break;
        }
        case 0: {
            const auto modifiers = AnyModifiers();
            Tell("click %g %g with %d", from.x, from.y, modifiers.toInt());
            // With a tool armed, a click makes something.
            m_bLeaves = View().GetTool() == ID_NONE;
            Click(from, modifiers);
            break;
        }
        case 1:
            Tell("double click %g %g", from.x, from.y);
            DoubleClick(from);
            break;
        case 2:
            Tell("move to %g %g", from.x, from.y);
            MoveTo(from);
            break;
        default: {
            const auto modifiers = AnyModifiers();
            Tell("press %g %g with %d", from.x, from.y, modifiers.toInt());
            MoveTo(from);
            Press(from, modifiers);
            for (int moves = Below(4); moves >= 0; --moves) {
                const PointF to = AnyPoint();
                Tell("  move to %g %g", to.x, to.y);
                MoveTo(to);
            }
            if (Chance(5))
                EscWhileHeld();
            const PointF to = AnyPoint();
            const auto held = AnyModifiers();
            Tell("  release %g %g with %d", to.x, to.y, held.toInt());
            Release(to, held);
        }
        }
    }

    // A pick from a palette, a picker or a combo, a click on a button's face, or a number typed into a combo.
    void UseControl()
    {
        QWidget* control = AnyOf<QWidget*>(m_controls);
        if (!control->isVisible() || !control->isEnabled())
            return;
        const QByteArray name = control->objectName().toLatin1();
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            if (combo->isEditable() && Chance(30)) {
                const QString number = QString::number(Below(1200) - 100);
                Tell("type %s into %s", qPrintable(number), name.data());
                combo->lineEdit()->selectAll();
                QTest::keyClicks(combo->lineEdit(), number);
                QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
            } else if (combo->count() > 0) {
                const int row = Below(combo->count());
                Tell("pick row %d of %s", row, name.data());
                PickRow(combo, row);
            }
        } else if (Chance(20)) {
            Tell("click the face of %s", name.data());
            ClickFace(control);
        } else if (Tell("open %s", name.data()); DropPopup* popup = OpenPopup(control)) {
            const QPoint inside(Below(popup->width()), Below(popup->height()));
            const QPoint point = Chance(90) ? inside : QPoint(-5, popup->height() + 5);
            Tell("  pick at %d %d", point.x(), point.y());
            MovePointer(popup, point);
            QTest::mouseClick(popup, Qt::LeftButton, {}, point);
            if (popup->isVisible())
                popup->close();
        }
        QCoreApplication::processEvents();
    }

    void RunCommand()
    {
        QAction* action = AnyOf<QAction*>(m_commands);
        if (action->isEnabled()) {
            Tell("command %s", qPrintable(action->text()));
            m_bLeaves = std::ranges::any_of(kLeavingCommands,
                                            [&](tCommandId id) { return frame.Commands().Action(id) == action; });
            action->trigger();
        }
        QCoreApplication::processEvents();
    }

    void PressKey()
    {
        const char* key = AnyOf<const char*>(kKeys);
        Tell("key %s", key);
        PressNamedKey(key);
    }

    void PressNamedKey(const char* key)
    {
        m_key = key;
        // Esc empties the text that the keys reach inside, as the user asks; elsewhere it leaves.
        m_bLeaves = std::ranges::count(kLeavingKeys, m_key) != 0 && !(m_key == "Esc" && View().IsEditingInside());
        Keys(key);
    }

    void TypeText()
    {
        QString text;
        for (int length = 1 + Below(6); length > 0; --length)
            text += kLetters[Below(static_cast<int>(kLetters.size()))];
        Tell("type %s", qPrintable(text));
        Type(text);
    }

    QString AnyFile() { return m_folder.filePath(QString::fromLatin1(AnyOf<const char*>(kFiles))); }

    // The buttons a user would press, the boxes he would type into, anything he might click.
    void AnswerAtRandom(QDialog& dialog)
    {
        ++m_nDialogDepth;
        const auto leave = qScopeGuard([this] { --m_nDialogDepth; });

        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            const QList<QAbstractButton*> buttons = box->buttons();
            if (!buttons.isEmpty()) {
                QAbstractButton* button = buttons[Below(static_cast<int>(buttons.size()))];
                Tell("  message %s: %s", qPrintable(box->text().left(20)), qPrintable(button->text()));
                button->click();
            }
        } else if (qobject_cast<QFileDialog*>(&dialog)) {
            if (Chance(80)) {
                const QString file = AnyFile();
                Tell("  file %s", qPrintable(file));
                dialog.findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(file);
                dialog.accept();
            }
        } else if (m_nDialogDepth <= kDeepestDialog && !qobject_cast<QPrintDialog*>(&dialog) &&
                   !qobject_cast<QPageSetupDialog*>(&dialog) && !qobject_cast<QPrintPreviewDialog*>(&dialog)) {
            Tell("  dialog %s", qPrintable(dialog.windowTitle()));
            for (int edits = Below(5); edits > 0 && dialog.isVisible(); --edits)
                EditAtRandom(dialog);
            if (dialog.isVisible())
                Close(dialog);
        }
        QCoreApplication::processEvents();
    }

    void EditAtRandom(QDialog& dialog)
    {
        const auto* buttons = dialog.findChild<QDialogButtonBox*>();
        std::vector<QWidget*> controls;
        for (QWidget* widget : dialog.findChildren<QWidget*>()) {
            const bool closes = buttons && buttons->isAncestorOf(widget);
            if (!closes && widget->isVisibleTo(&dialog) && widget->isEnabled() &&
                widget->findChildren<QWidget*>().empty())
                controls.push_back(widget);
        }
        if (controls.empty())
            return;
        QWidget* control = AnyOf<QWidget*>(controls);
        Tell("    %s %s", control->metaObject()->className(), qPrintable(control->accessibleName()));
        if (auto* line = qobject_cast<QLineEdit*>(control)) {
            constexpr const char* kTexts[] = {"0", "-1", "1", "12x", "", "99999999999", "3.5", "-32768", "abc", "500"};
            const char* text = AnyOf<const char*>(kTexts);
            Tell("      typed %s", text);
            line->setFocus();
            line->selectAll();
            QTest::keyClicks(line, QString::fromLatin1(text));
            QTest::keyClick(line, Chance(50) ? Qt::Key_Tab : Qt::Key_Return);
        } else if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->count() > 0) {
            PickRow(combo, Below(combo->count()));
        } else if (auto* tabs = qobject_cast<QTabBar*>(control); tabs && tabs->count() > 0) {
            tabs->setCurrentIndex(Below(tabs->count()));
        } else {
            const QPoint point(Below(std::max(1, control->width())), Below(std::max(1, control->height())));
            QTest::mouseClick(control, Qt::LeftButton, {}, point);
        }
        QCoreApplication::processEvents();
    }

    void Close(QDialog& dialog)
    {
        // A popup that a control of the dialog opened takes the keys and the clicks until it closes, so a user closes
        // it first. Closed with the dialog, it left no window active, and no key reached the page after it.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        auto* buttons = dialog.findChild<QDialogButtonBox*>();
        QAbstractButton* ok = buttons ? buttons->button(QDialogButtonBox::Ok) : nullptr;
        if (Chance(60) && ok && ok->isEnabled()) {
            Tell("    OK");
            ok->click();
        } else if (Chance(70)) {
            Tell("    cancel");
            dialog.reject();
        } else {
            Tell("    accept");
            dialog.accept();
        }
    }

    void CheckPage()
    {
        if (View().GetMouseMode() != MOUSE_NONE)
            return;
        EXPECT_TRUE(ShowsFreshDrawing()) << "stale pixels";

        CArchive ar;
        ObjectList objects = Page();
        SerializeObjects(objects, ar);
        EXPECT_EQ(ar.NonFiniteStored(), 0) << "a stored number is not finite";

        const auto file = WriteDocument(Page());
        ASSERT_TRUE(file) << "the page does not fit into a file";
        if (!g_pagesFolder.isEmpty())
            KeepPage(*file);
        try {
            const auto again = WriteDocument(ReadDocument(*file));
            EXPECT_TRUE(again == file) << "the page reopens differently: "
                                       << Difference(ReadCompoundStream(*again, "Contents").value_or(""),
                                                     ReadCompoundStream(*file, "Contents").value_or(""));
        } catch (const ArchiveError&) {
            ADD_FAILURE() << "the saved page does not open";
        }
    }

    void KeepPage(const QByteArray& file)
    {
        const QString name = u"%1-%2"_s.arg(m_nSeed).arg(m_nStep);
        for (const auto& [kind, bytes] : {std::pair{u"document"_s, file}, {u"clipboard"_s, Contents()}}) {
            QDir(g_pagesFolder).mkpath(kind);
            QFile page(u"%1/%2/%3"_s.arg(g_pagesFolder, kind, name));
            if (page.open(QIODevice::WriteOnly))
                page.write(bytes);
        }
    }

    // A step may add objects and take them away, but only a click that brings an object to the front may change the
    // order of those that it leaves on the page. Nothing changes the order of a group's members.
    void CheckOrder(const ObjectList& before, const std::vector<std::pair<ObjectPtr, ObjectList>>& membersBefore)
    {
        const auto onlyThoseIn = [](const ObjectList& objects, const ObjectList& others) {
            ObjectList kept;
            std::ranges::copy_if(objects, std::back_inserter(kept),
                                 [&](const ObjectPtr& object) { return Holds(others, object); });
            return kept;
        };
        ObjectList expected = onlyThoseIn(before, Page());
        for (const ObjectPtr& fronted : m_frontedInStep) {
            if (const auto found = std::ranges::find(expected, fronted); found != expected.end())
                std::rotate(found, found + 1, expected.end());
        }
        EXPECT_EQ(onlyThoseIn(Page(), before), expected) << "the step changed the drawing order";
        for (const auto& [group, members] : membersBefore) {
            if (Holds(Page(), group)) {
                EXPECT_EQ(static_cast<const CCompositeObj&>(*group).GetChildren(), members)
                    << "the step changed the order of a group's members";
            }
        }
    }

    // One key, one unit: with a caret shown, Backspace and the Delete key take at most one character of the texts that
    // the object holds, and never the object; the Delete command takes what the key takes, and goes on to take the
    // object only where the key takes nothing. Each is undone at once, and the caret placed again where the undo puts
    // the editing back.
    void CheckOneKeyOneUnit()
    {
        if (View().GetMouseMode() != MOUSE_NONE || !View().GetCaret() || Selection().size() != 1 ||
            !dynamic_cast<TextEditable*>(Selection().front().get()))
            return;
        const ObjectPtr object = Selection().front();
        const std::optional<tCaret> caret = View().GetCaret();
        const QByteArray page = Contents();
        const QStringList texts = TextsOf(object);
        // Undoes what the key or the command just did, and only that, which gives back the page just before it.
        // False where it cannot: then the page is not what the next key is to be tried on.
        const auto undo = [&](const char* what, const QByteArray& before, int historyBefore) {
            const int history = View().HistoryIndex();
            if (Contents() == before && history == historyBefore)
                return true;
            if (history < historyBefore)
                return false;
            if (history == historyBefore) {
                ADD_FAILURE() << what << " changed the page with no step of its own: it joined the step before";
                return false;
            }
            Command(ID_EDIT_UNDO);
            View().PlaceCaret();
            EXPECT_TRUE(Contents() == before) << "undoing " << what << ": " << Difference(Contents(), before);
            return Contents() == before;
        };
        QByteArray byKey;
        bool takes[2]{};
        QString leftBy[2]; // what the texts became
        for (const char* key : {"Backspace", "Del"}) {
            const QByteArray before = Contents();
            const int history = View().HistoryIndex();
            Keys(key);
            ASSERT_TRUE(Holds(Page(), object)) << key << " with a caret shown took the " << object->ClassName() << " \""
                                               << texts.join(u' ').toStdString() << '"';
            const QStringList left = TextsOf(object);
            EXPECT_LE(UnitsTaken(texts, left, object->GetUnseen() == Unseen::Whole), 1)
                << key << " took more than one unit of a " << object->ClassName() << ": \""
                << texts.join(u' ').toStdString() << "\" became \"" << left.join(u' ').toStdString() << '"';
            byKey = Contents();
            takes[key == std::string_view("Del")] = byKey != before;
            leftBy[key == std::string_view("Del")] = left.join(u' ');
            if (!undo(key, before, history))
                return;
        }
        // Only where the undo has put the caret back where it showed can the command and the arrows be compared with
        // the keys.
        if (View().GetCaret() != caret)
            return;
        const int history = View().HistoryIndex();
        Command(ID_EDIT_DELETE);
        if (Holds(Page(), object))
            EXPECT_TRUE(Contents() == byKey)
                << "the Delete command took other than the key: " << Difference(Contents(), byKey);
        else
            EXPECT_TRUE(byKey == page) << "the Delete command took the " << object->ClassName() << " \""
                                       << texts.join(u' ').toStdString() << "\" where the key took something";
        if (!undo("the Delete command", page, history) || View().GetCaret() != caret)
            return;

        // An arrow moves the object only where the key on its side takes nothing; else it moves the caret, and the
        // other arrow brings it back.
        for (const auto& [key, side, back] : {std::tuple{"Right", 1, "Left"}, {"Left", 0, "Right"}}) {
            const bool takesThere = takes[side];
            const int historyBefore = View().HistoryIndex();
            Keys(key);
            if (Contents() != page) {
                EXPECT_FALSE(takesThere) << key << " moved the " << object->ClassName() << " \""
                                         << texts.join(u' ').toStdString()
                                         << "\", though the key on that side of the caret takes something, leaving \""
                                         << leftBy[side].toStdString() << '"';
                if (!undo(key, page, historyBefore))
                    return;
            } else if (View().GetCaret()) {
                const tCaret moved = *View().GetCaret();
                EXPECT_NE(moved, *caret) << key << " left the caret where it was drawn in the " << object->ClassName()
                                         << " \"" << texts.join(u' ').toStdString() << '"';
                Keys(back);
                EXPECT_EQ(View().GetCaret(), caret) << back << " after " << key << " in the " << object->ClassName()
                                                    << " \"" << texts.join(u' ').toStdString() << '"';
            }
            if (View().GetCaret() != caret || Contents() != page)
                return;
        }
    }

    // A character taken from a text counts one, and so does a text that goes whole, such as an atom's symbol, or a sign
    // with its conditions, which are one text of a formula's; but texts that were all that the object showed count one
    // each. A text that changes otherwise counts more than any key may take.
    static int UnitsTaken(const QStringList& before, const QStringList& after, bool showsNothing)
    {
        constexpr int kNoKeyDoesThat = 100;
        if (after.size() > before.size())
            return kNoKeyDoesThat;
        qsizetype same = 0;
        while (same < after.size() && after[same] == before[same])
            ++same;
        qsizetype sameAtEnd = 0;
        while (sameAtEnd < after.size() - same &&
               after[after.size() - 1 - sameAtEnd] == before[before.size() - 1 - sameAtEnd])
            ++sameAtEnd;
        int units = 0;
        const qsizetype changed = after.size() - same - sameAtEnd;
        // A sign or a mark that went from between two runs leaves them one.
        const qsizetype lastChanged = before.size() - 1 - sameAtEnd;
        if (changed == 1 && lastChanged > same && after[same] == before[same] + before[lastChanged]) {
            const auto between = before.mid(same + 1, lastChanged - same - 1);
            const auto gone = std::ranges::count_if(between, [](const QString& text) { return !text.isEmpty(); });
            return showsNothing ? int(gone) : int(std::min<qsizetype>(gone, 1));
        }
        for (qsizetype at = same; at < same + changed; ++at) {
            const QString& was = before[at];
            const bool oneLess = std::ranges::any_of(std::views::iota(qsizetype(0), was.size()), [&](qsizetype index) {
                return QString(was).remove(index, 1) == after[at];
            });
            units += oneLess ? 1 : kNoKeyDoesThat;
        }
        int gone = 0;
        for (qsizetype at = same + changed; at < before.size() - sameAtEnd; ++at)
            gone += before[at].isEmpty() ? 0 : 1;
        return units + (showsNothing ? gone : std::min(gone, 1));
    }

    // The texts that an object holds, as its bytes hold them, each without its blanks. A formula's part goes whole, a
    // sign with its conditions or a group with its scripts, so its texts count as one; a structure goes atom by atom.
    static QStringList TextsOf(const ObjectPtr& object)
    {
        if (const auto* formula = dynamic_cast<const COrganicObj*>(object.get()))
            return TextsOf(*formula);
        // A text of fewer than 255 characters: the escape to a longer length, the mark of UTF-16, the length.
        static const QByteArray kMark("\xff\xfe\xff", 3);
        const QByteArray bytes = WriteObjects({object});
        QStringList texts;
        for (qsizetype at = bytes.indexOf(kMark); at >= 0 && at + 4 <= bytes.size();
             at = bytes.indexOf(kMark, at + 1)) {
            const int length = static_cast<unsigned char>(bytes[at + 3]);
            if (length == 0xff || at + 4 + 2 * length > bytes.size())
                continue;
            QString& text = texts.emplace_back();
            for (int unit = 0; unit < length; ++unit) {
                const auto low = static_cast<unsigned char>(bytes[at + 4 + 2 * unit]);
                const auto high = static_cast<unsigned char>(bytes[at + 5 + 2 * unit]);
                if (const QChar character(char16_t(low | high << 8)); !character.isSpace())
                    text += character;
            }
            at += 3 + 2 * length;
        }
        return texts;
    }

    static QStringList TextsOf(const COrganicObj& formula)
    {
        const NodeGraph& nodes = formula.GetNodes();
        QStringList texts;
        for (const NodeId root : formula.GetSequence()) {
            const bool structure = nodes[root].IsAtomOrRing();
            QString joined;
            for (const NodeId id : nodes.Walk(root)) {
                QString text;
                std::ranges::copy_if(nodes[id].m_strText, std::back_inserter(text),
                                     [](QChar character) { return !character.isSpace(); });
                if (structure)
                    texts << text;
                else
                    joined += text;
            }
            if (!structure)
                texts << joined;
        }
        return texts;
    }

    // From the latest state down to where the history began, and back.
    void CheckHistory()
    {
        View().EndGesture();
        CheckReach();
        // Without waiting for the window in between: the page is drawn when it is shown.
        const auto step = [this](tCommandId command) {
            int steps = 0;
            for (QAction* action = frame.Commands().Action(command); action->isEnabled() && steps < kMostUndoSteps;
                 ++steps)
                action->trigger();
            return steps;
        };
        step(ID_EDIT_REDO);
        const QByteArray latest = Contents();
        const PageObjects latestObjects = ObjectsOf(Page());
        const int steps = step(ID_EDIT_UNDO);
        const PageObjects undone = ObjectsOf(Page());
        EXPECT_TRUE(Sorted(undone) == Sorted(m_startObjects))
            << "undoing all " << steps << " steps: " << Difference(Contents(), m_start);
        EXPECT_TRUE(WithoutFronted(undone, m_fronted) == WithoutFronted(m_startObjects, m_fronted))
            << "undoing all " << steps << " steps changed the drawing order";
        EXPECT_TRUE(ShowsFreshDrawing()) << "stale pixels after undoing everything";
        step(ID_EDIT_REDO);
        EXPECT_TRUE(ObjectsOf(Page()) == latestObjects)
            << "redoing all " << steps << " steps: " << Difference(Contents(), latest);
        EXPECT_TRUE(ShowsFreshDrawing()) << "stale pixels after redoing everything";
    }

    QTemporaryDir m_folder;
    std::mt19937 m_random;
    int m_nSeed;
    int m_nSteps;
    int m_nStep = 0;
    int m_nDialogDepth = 0;
    int m_nFailuresBefore = Failures();
    std::vector<PointF> m_recent;
    std::vector<QWidget*> m_controls;
    std::vector<QAction*> m_commands;
    QByteArray m_start; // the page where its history begins
    PageObjects m_startObjects;
    ObjectList m_fronted; // brought to the front by a click since the history began
    ObjectList m_frontedInStep;
    // The pages that undo and redo are to reach, each unlike the one before, and the one that shows now.
    std::vector<QByteArray> m_reach;
    int m_nHere = 0;
    // The step under way: whether it leaves what is being edited, whether it replaced the page, the files it saved,
    // the key it pressed.
    bool m_bLeaves = false;
    bool m_bReplaced = false;
    std::vector<std::pair<QString, QByteArray>> m_saved;
    std::string m_key;
    int m_nTriedAt = -1; // where the history stood when the keys tried left steps to redo
    // What a letter typed at a caret drawn at a place of a page made of it.
    std::map<QByteArray, QByteArray> m_typedAt;
};

} // namespace

TEST(RandomUser, BreaksNothing)
{
    const Watchdog watchdog;
    auto [first, last] = SeedsFromEnvironment();
    const int steps = StepsFromEnvironment();
    std::vector<int> seeds(std::begin(kFixedSeeds), std::end(kFixedSeeds));
    if (first > 0) {
        seeds.clear();
        for (int seed = first; seed <= last; ++seed)
            seeds.push_back(seed);
    }
    std::string failed;
    for (const int seed : seeds) {
        std::fprintf(stderr, "seed %d\n", seed);
        RandomUser user(seed, steps > 0 ? steps : kFixedSteps);
        user.Run();
        if (user.HasFailure())
            failed += std::to_string(seed) + ' ';
    }
    EXPECT_THAT(failed, IsEmpty()) << "the seeds that failed";
}

// What the random user meets only now and then: an object left empty while other work goes on, a heading typed and
// emptied again, an empty text begun over steps that were undone.
TEST(RandomUser, KeepsThePagesShownAroundALeftoverWithinReach)
{
    const Watchdog watchdog;
    RandomUser user(0, 0);
    const auto textTool = [&] { user.Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT); };
    const auto onPaper = [&] { user.Click({700, 600}); };
    const std::function<void()> steps[]{
        textTool,
        [&] {
            user.Click({300, 300});
        },
        [&] { user.Pick(ID_FORMULA, 1); },
        onPaper,
        textTool,
        [&] {
            user.Click({200, 500});
        },
        [&] { user.Type(u"实验室制取氯气"); },
        [&] { user.Keys("Esc"); },
        onPaper,
        textTool,
        [&] {
            user.Click({300, 700});
        },
        [&] { user.Pick(ID_COMPOSITELABS, 0); },
        [&] { user.Keys("Ctrl+Z"); },
        onPaper,
    };
    user.Run(steps);
}

// A group picked into a formula shows nothing until it is typed into, but a style picked on the formula meanwhile
// shows, and stays a step of its own when the group is filled.
TEST(RandomUser, KeepsAStepTakenWhileAPickedGroupIsEmpty)
{
    const Watchdog watchdog;
    RandomUser user(0, 0);
    const std::function<void()> steps[]{
        [&] { user.Pick(ID_FORMULA, 1); },  [&] { user.Click(user.Page().back()->GetRect().At(0.5f, 0.5f)); },
        [&] { user.Pick(ID_REACTION, 7); }, [&] { user.Pick(ID_LINEWIDTH, 4); },
        [&] { user.Type(u"2"); },
    };
    user.Run(steps);
}

// A pick that leaves a formula as it was is no step, and cuts off none of the formula's own steps undone just before:
// redo brings the one undone back.
TEST(RandomUser, RedoesAStepUndoneBeforeAPickThatChangedNothing)
{
    const Watchdog watchdog;
    RandomUser user(0, 0);
    const std::function<void()> steps[]{
        [&] { user.Pick(ID_FORMULA, 1); },   [&] { user.Click(user.Page().back()->GetRect().At(0.5f, 0.5f)); },
        [&] { user.Keys("Backspace"); },     [&] { user.Keys("Ctrl+Z"); },
        [&] { user.Pick(ID_LINESTYLE, 0); },
    };
    user.Run(steps);
}

// A deletion shows the page as it was before the object came, so an undo from there looks like a redo; the new step
// that follows cuts off the two steps undone, and their pages with them.
TEST(RandomUser, TellsAnUndoFromARedoWhereTheirPagesLookAlike)
{
    const Watchdog watchdog;
    RandomUser user(0, 0);
    const auto undo = [&] { user.Keys("Ctrl+Z"); };
    const std::function<void()> steps[]{
        [&] { user.Pick(ID_FORMULA, 1); },
        [&] { user.Command(ID_EDIT_SELECT_ALL); },
        [&] { user.Command(ID_EDIT_DELETE); },
        undo,
        undo,
        [&] { user.Pick(ID_FORMULA, 2); },
    };
    user.Run(steps);
}

// The faults that the checks above were made to find, each as the few steps that show it.
namespace {

constexpr int kHydrogen = 0;      // H, in 常用文本
constexpr int kUpperValence = 10; // 上化合价, in 等式符号
constexpr int kMethane = 6;       // CH4, in 常见电子式
constexpr PointF kPaper{700, 600};

} // namespace

// Closing the window takes away what shows nothing, as New and Save do, and so saves no empty label.
TEST(RandomUser, ClosingTakesAwayAnEmptyLabel)
{
    const Watchdog watchdog;
    const QTemporaryDir folder;
    RandomUser user(0, 0);
    const std::function<void()> steps[]{
        [&] { user.Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT); },
        [&] {
            user.Click({300, 300});
        },
        [&] {
            user.OnMessage(QMessageBox::Yes);
            user.OnFileDialog(folder.filePath(u"closed.lbd"_s));
            user.CloseWindow();
        },
    };
    user.Run(steps);
}

// Esc at a caret empties the text, as the user asked; Esc again, with nothing left to empty, leaves the formula, and a
// click on paper then takes it away.
TEST(RandomUser, EmptiesTheTextAtTheCaretByEsc)
{
    const Watchdog watchdog;
    RandomUser user(0, 0);
    const std::function<void()> steps[]{
        [&] { user.Pick(ID_FORMULA, 1); },
        [&] { user.Click(user.Page().back()->GetRect().At(0.5f, 0.5f)); },
        user.Pressing("Esc"),
        user.Pressing("Esc"),
        user.Leaving([&] {
            user.Click({700, 600});
        }),
        user.Pressing("Ctrl+Z"),
    };
    user.Run(steps);
}

// A figure clicked without a drag, and an empty model area, show nothing: cut and pasted, or copied by a drag with
// Ctrl, they bring nothing onto the page, and the page saved holds nothing unseen.
TEST(RandomUser, PastesNothingThatShowsNothing)
{
    const Watchdog watchdog;
    const std::pair<const char*, std::function<void(RandomUser&)>> tools[]{
        {"a vessel", [](RandomUser& user) { user.Pick(ID_CONTAINER, CK_BEAKER); }},
        {"a tube", [](RandomUser& user) { user.Pick(ID_PIPE, 0); }},
        {"a stand", [](RandomUser& user) { user.Pick(ID_HOBDESK, 0); }},
        {"a reaction curve", [](RandomUser& user) { user.Pick(ID_REVERREACTION, 0); }},
        {"a block arrow", [](RandomUser& user) { user.Pick(ID_ARROW, 0); }},
    };
    for (const auto& [name, arm] : tools) {
        SCOPED_TRACE(name);
        const QTemporaryDir folder;
        RandomUser user(0, 0);
        const std::function<void()> steps[]{
            [&] { arm(user); },
            [&] {
                user.Click({300, 300});
            },
            [&] { user.Keys("Ctrl+X"); },
            [&] { user.Keys("Ctrl+V"); },
            [&] { user.OnFileDialog(folder.filePath(u"pasted.lbd"_s)), user.Keys("Ctrl+S"); },
        };
        user.Run(steps);
    }
    // A model area dragged out holds no ball yet.
    const QTemporaryDir folder;
    RandomUser user(0, 0);
    const std::function<void()> steps[]{
        [&] { user.Command(ID_MODEL_AREA); },
        [&] {
            user.Drag({300, 300}, {400, 400});
        },
        [&] {
            user.Drag({300, 320}, {500, 320}, Qt::ControlModifier);
        },
        [&] { user.OnFileDialog(folder.filePath(u"copied.lbd"_s)), user.Keys("Ctrl+S"); },
    };
    user.Run(steps);
}

// A stand clicked without a drag and copied comes back unseen with a paste after the leave took it, and stays for
// undo to take away; the file saved holds the page as it shows, without it.
TEST(RandomUser, SavesNoPastedObjectThatShowsNothing)
{
    const Watchdog watchdog;
    const QTemporaryDir folder;
    RandomUser user(0, 0);
    const std::function<void()> steps[]{
        [&] { user.Pick(ID_FORMULA, 1); },
        [&] { user.Pick(ID_HOBDESK, 0); },
        [&] {
            user.Click({300, 300});
        },
        user.Pressing("Ctrl+C"),
        user.Leaving([&] {
            user.Click({700, 600});
        }),
        user.Pressing("Ctrl+V"),
        [&] { user.OnFileDialog(folder.filePath(u"saved.lbd"_s)); },
        user.Pressing("Ctrl+S"),
        user.Pressing("Ctrl+Z"),
        user.Pressing("Ctrl+Y"),
    };
    user.Run(steps);
}

// An object that a step left showing nothing goes with that step at the next leave, also when it was moved, resized or
// deleted and brought back since, or when a resize was undone: the page saved holds nothing unseen, and undo still
// reaches every page shown.
TEST(RandomUser, TakesAwayAnObjectLeftUnseenWhateverCameAfter)
{
    const Watchdog watchdog;
    const auto emptied = [](RandomUser& user) {
        user.Pick(ID_CTHREE, 0), user.Click({300, 300});
        user.Command(ID_EDIT_DELETE);
    };
    const auto resized = [](RandomUser& user) {
        const RectF frame = user.Top().GetRect();
        user.Drag(frame.At(0.5f, 1), frame.At(0.5f, 2));
    };
    const std::pair<const char*, std::function<void(RandomUser&)>> ways[]{
        {"a formula emptied and nudged", [&](RandomUser& user) { emptied(user), user.Keys("Down"); }},
        {"a formula emptied and resized", [&](RandomUser& user) { emptied(user), resized(user); }},
        {"a formula emptied, resized and the resize undone",
         [&](RandomUser& user) { emptied(user), resized(user), user.Keys("Ctrl+Z"); }},
        {"a vessel clicked, deleted and brought back after a save",
         [](RandomUser& user) {
             user.Pick(ID_CONTAINER, CK_BEAKER), user.Click({300, 300});
             user.Command(ID_EDIT_DELETE), user.Keys("Ctrl+S"), user.Keys("Ctrl+Z");
         }},
    };
    for (const auto& [name, make] : ways) {
        SCOPED_TRACE(name);
        const QTemporaryDir folder;
        RandomUser user(0, 0);
        user.OnFileDialog(folder.filePath(u"left.lbd"_s));
        const std::function<void()> steps[]{
            [&] { make(user); },
            [&] { user.Keys("Ctrl+S"); },
            [&] { user.Keys("Ctrl+Z"); },
        };
        user.Run(steps);
    }
}

// A click on the heating mark over a library equation's sign marks it, and a letter typed then takes its place.
TEST(RandomUser, TypesOverTheHeatingMarkThatAClickMarked)
{
    const Watchdog watchdog;
    RandomUser user(0, 0);
    const std::function<void()> steps[]{
        [&] { user.Pick(ID_FORMULA, user.LibraryRow(u"浓盐酸与二氧化锰反应"_s)); },
        [&] { user.Click(OnHeatingMark(user.Top<COrganicObj>())); },
    };
    user.Run(steps);
}

// Backspace after a valence slot was picked at the end of an H is a step of its own, and its undo keeps the slot.
TEST(RandomUser, KeepsBackspaceAStepOfItsOwnAfterAPickedSlot)
{
    const Watchdog watchdog;
    RandomUser user(0, 0);
    const std::function<void()> steps[]{
        [&] { user.Click(kPaper); },
        [&] { user.Pick(ID_COMMONTEXT, kHydrogen); },
        [&] {
            user.Click({300, 300});
        },
        [&] { user.Click(user.Top().GetRect().At(0.75, 0.5)), user.Pick(ID_REACTION, kUpperValence); },
    };
    user.Run(steps);
}

// Esc while the press that placed H from 常用文本 is still held empties the H as a step of its own: the page with the H
// showed between the two, so two undos reach it, and a new step then cuts it off.
TEST(RandomUser, KeepsThePageThatAPressShowedBeforeEscWithinReach)
{
    const Watchdog watchdog;
    RandomUser user(0, 0);
    const auto undo = [&] { user.Keys("Ctrl+Z"); };
    const std::function<void()> steps[]{
        [&] { user.Pick(ID_COMMONTEXT, kHydrogen); },
        [&] {
            user.Press({300, 300});
            user.EscWhileHeld();
            user.Release({300, 300});
        },
        undo,
        undo,
        [&] {
            user.Pick(ID_COMMONTEXT, kHydrogen), user.Click({500, 300});
        },
    };
    user.Run(steps);
}

// A formula from 常见电子式 of an odd width, centred on the press, stood half a unit off the whole units that its
// content is drawn at: Esc while the press was held, a key that changes nothing, moved its frame with no step to undo.
TEST(RandomUser, KeepsTheFrameOfALibraryFormulaThatAKeyChangesNothingIn)
{
    const Watchdog watchdog;
    RandomUser user(0, 0);
    const std::function<void()> steps[]{
        [&] { user.Pick(ID_ECOMMON, kMethane); },
        [&] {
            user.Press({275, 275});
            user.EscWhileHeld();
            user.Release({590, 445});
        },
    };
    user.Run(steps);
}

// The zoom dialog, closed without a change: a leave that ends the gesture under way.
std::function<void()> LeavingByTheZoomDialog(RandomUser& user)
{
    return user.Leaving([&user] {
        user.OnDialog([](QDialog& dialog) { dialog.reject(); });
        user.Keys("Ctrl+T");
    });
}

// A pen path begun with a drag, which pulls out the controls of its first node; its follower stays at the press.
void BeginPenPath(RandomUser& user)
{
    user.Pick(ID_UNIFORM, USK_PEN);
    user.Press({300, 300}), user.MoveTo({360, 260}), user.Release({360, 260});
}

// A pen path shows only as its outline while it is drawn; a leave ends it as a double click would, without the
// follower that stood on the node placed last, and undo takes the whole path away.
TEST(RandomUser, EndsAPenPathAtALeave)
{
    const Watchdog watchdog;
    RandomUser user(0, 0);
    const std::function<void()> steps[]{
        [&] { BeginPenPath(user); },
        [&] {
            user.MoveTo({400, 200}), user.Click({400, 200});
        },
        [&] {
            user.MoveTo({500, 300}), user.Press({500, 300}), user.MoveTo({420, 360}), user.Release({420, 360});
        },
        LeavingByTheZoomDialog(user),
        user.Pressing("Ctrl+Z"),
    };
    user.Run(steps);
}

// A click on an end of a path whose two ends meet drops nothing there, and so leaves the path open as it shows.
TEST(RandomUser, LeavesAPathOpenAtAClickOnItsEnd)
{
    const Watchdog watchdog;
    RandomUser user(0, 0);
    const std::function<void()> steps[]{
        [&] { BeginPenPath(user); },
        LeavingByTheZoomDialog(user),
        user.Leaving([&] {
            user.Click({300, 300});
        }),
    };
    user.Run(steps);
}
