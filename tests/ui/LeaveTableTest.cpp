// Every way of leaving what is being edited, crossed with states that hold something that shows nothing: the page
// shows afterwards what it showed before, the file that a leave saves shows the same and holds nothing unseen, and
// closing the window asks to save exactly where New asks.
#include "objects/electron/ElectronFormulaObj.h"
#include "objects/skeletal/Tools.h"
#include "objects/tubing/LinkerKinds.h"
#include "objects/vessel/VesselKinds.h"
#include "ui/EditorDriver.h"

#include <QLineEdit>
#include <QTemporaryDir>

using namespace testing;

namespace {

constexpr int kWater = 3;         // H:O:H, in 常见电子式
constexpr int kMethane = 6;       // CH4
constexpr int kAmmonium = 9;      // [NH4]⁺
constexpr int kBothSidesOpen = 5; // the cell of 电子式类型 with left and right open
constexpr PointF kPaper{700, 600};

struct tState
{
    const char* name;
    std::function<void(EditorDriver&)> make;
};

// A ready electron-dot formula with its centre atom deleted, waiting for a symbol.
tState EmptiedCentre(const char* name, int cell, const char* centre)
{
    return {name, [=](EditorDriver& e) {
                e.Pick(ID_ECOMMON, cell), e.Click({300, 300});
                e.Click(InAtom(e.Top<CElectronFormulaObj>(), QString::fromLatin1(centre))), e.Keys("Del");
            }};
}

const tState kBegun[]{
    {"an empty label",
     [](EditorDriver& e) {
         e.Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), e.Click({300, 300});
     }},
    {"a vessel clicked without a drag",
     [](EditorDriver& e) {
         e.Pick(ID_CONTAINER, CK_BEAKER), e.Click({300, 300});
     }},
    {"an electron-dot atom clicked once",
     [](EditorDriver& e) {
         e.Pick(ID_ESTYLE, kBothSidesOpen), e.Click({300, 300});
     }},
    // Kept on the page as the paste brought it, but not in the file.
    {"a stand clicked without a drag, copied, and pasted after a click on paper",
     [](EditorDriver& e) {
         e.Pick(ID_HOBDESK, 0), e.Click({300, 300}), e.Keys("Ctrl+C");
         e.Click(kPaper), e.Keys("Ctrl+V");
     }},
    // Kept on the page for the pick to be redone, but not in the file.
    {"H:O:H with an atom picked onto a side, and a pick of electrons onto it undone",
     [](EditorDriver& e) {
         e.Pick(ID_ECOMMON, kWater), e.Click({300, 300});
         const Rect hydrogen = AtomText(e.Top<CElectronFormulaObj>(), u"H"_s);
         e.Click(PointF(Point{hydrogen.left - 3, (hydrogen.top + hydrogen.bottom) / 2})), e.Pick(ID_ESTYLE, 2);
         e.Pick(ID_EPART, 4);
         e.Keys("Ctrl+Z");
     }},
    {"an empty label after an equation",
     [](EditorDriver& e) {
         e.Pick(ID_FORMULA, 5), e.Pick(ID_UNIFORMORGANIC, UO_TOOL_TEXT), e.Click({300, 500});
     }},
};

// Esc empties an end atom, which would go at the leave with its electrons; with a text after it on its line, which
// would close up the gap, it stays as the gap that shows.
const tState kEmptiedEnds[]{
    {"CH4 and a text after it, with its right H emptied by Esc",
     [](EditorDriver& e) {
         e.Pick(ID_ECOMMON, kMethane), e.Click({300, 300});
         e.Click(e.Top<CElectronFormulaObj>().GetRect().At(0.5f, 0.5f)), e.Keys("End"), e.Type(u"abc");
         e.Keys("Left"), e.Keys("Left"), e.Keys("Left"), e.Keys("Left"), e.Keys("Esc");
     }},
};

const tState kEmptiedCentres[]{
    EmptiedCentre("[NH4]+ with its N deleted", kAmmonium, "N"),
    EmptiedCentre("CH4 with its C deleted", kMethane, "C"),
    EmptiedCentre("H:O:H with its O deleted", kWater, "O"),
};

class LeaveTable : public EditorTest
{
protected:
    void Make(const tState& state)
    {
        frame.Document().OnNewDocument();
        state.make(*this);
        m_shown = Clones(Page());
    }

    static ObjectList Clones(const ObjectList& objects)
    {
        ObjectList clones;
        for (const ObjectPtr& object : objects)
            clones.push_back(object->Clone());
        return clones;
    }

    // The objects show what the page showed when the state was made.
    void ExpectShown(const ObjectList& objects, const char* what)
    {
        const Rect area = InkArea(m_shown).United(InkArea(objects));
        const std::optional<Rect> differing =
            DrawnDifference(DrawnObjects(m_shown, area), DrawnObjects(objects, area), area);
        EXPECT_FALSE(differing) << what << " shows otherwise, within " << differing->left << ", " << differing->top
                                << " to " << differing->right << ", " << differing->bottom;
    }

    void ExpectSavedAsShown(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "nothing was saved";
        const ObjectList saved = ReadDocument(file.readAll());
        for (const ObjectPtr& object : saved)
            EXPECT_EQ(object->GetUnseen(), Unseen::Nothing)
                << "the file holds a " << object->ClassName() << " that shows nothing";
        ExpectShown(saved, "the file");
    }

    // Each leave, from the state made afresh: a click on paper, Save, New, closing the window.
    void ExpectEveryLeaveKeepsWhatShows(const tState& state, bool closing)
    {
        SCOPED_TRACE(state.name);
        const QTemporaryDir folder;
        const QString path = folder.filePath(u"left.lbd"_s);
        if (!closing) {
            Make(state);
            Click(kPaper);
            ExpectShown(Page(), "a click on paper: the page");

            Make(state);
            OnFileDialog(path);
            Command(ID_FILE_SAVE);
            ExpectShown(Page(), "Save: the page");
            ExpectSavedAsShown(path);
            QFile::remove(path);
            frame.Document().OnNewDocument();
            return;
        }
        // New asks to save where there is work; closing asks just as often, and saves the same, by the window's ×
        // or Alt+F4, and by 文件 › 退出.
        Make(state);
        messages.clear();
        OnAnyOtherDialog([](QDialog& dialog) { dialog.reject(); });
        Command(ID_FILE_NEW);
        const qsizetype asksOnNew = messages.size();
        OnAnyOtherDialog({});
        // Yes to saving, into the file.
        OnAnyOtherDialog([&](QDialog& dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(&dialog))
                return box->button(QMessageBox::Yes)->click();
            dialog.findChild<QLineEdit*>(u"fileNameEdit"_s)->setText(path);
            dialog.accept();
        });
        const std::pair<const char*, std::function<void()>> routes[]{
            {"the window's ×", [this] { frame.close(); }},
            {"文件 › 退出", [this] { Command(ID_APP_EXIT); }},
        };
        for (const auto& [route, close] : routes) {
            SCOPED_TRACE(route);
            Make(state);
            messages.clear();
            close();
            frame.show();
            EXPECT_EQ(messages.size(), asksOnNew) << route << " asks to save where New does not";
            if (QFile::exists(path))
                ExpectSavedAsShown(path);
            QFile::remove(path);
        }
        OnAnyOtherDialog({});
        frame.Document().OnNewDocument();
    }

    ObjectList m_shown;
};

} // namespace

TEST_F(LeaveTable, AClickOrASaveKeepsWhatShowsAndSavesNothingUnseen)
{
    for (const tState& state : kBegun)
        ExpectEveryLeaveKeepsWhatShows(state, false);
}

TEST_F(LeaveTable, ClosingTakesAwayWhatShowsNothing)
{
    for (const tState& state : kBegun)
        ExpectEveryLeaveKeepsWhatShows(state, true);
}

TEST_F(LeaveTable, ALeaveMovesNothingAfterAnEndAtomEmptiedByEsc)
{
    for (const tState& state : kEmptiedEnds) {
        ExpectEveryLeaveKeepsWhatShows(state, false);
        ExpectEveryLeaveKeepsWhatShows(state, true);
    }
}

TEST_F(LeaveTable, ALeaveKeepsTheAtomsRoundAnEmptiedCentre)
{
    for (const tState& state : kEmptiedCentres) {
        ExpectEveryLeaveKeepsWhatShows(state, false);
        ExpectEveryLeaveKeepsWhatShows(state, true);
    }
}

// A connector clicked without a drag, or dragged back to where it began, has its ends on one point and goes at the
// leave: it draws nothing before, nor its arrow heads, whatever its kind.
TEST_F(LeaveTable, AConnectorWithItsEndsOnOnePointDrawsNothingBeforeItGoes)
{
    for (int kind = 0; kind <= kLastToolLinker; ++kind) {
        const std::string clicked = "connector kind " + std::to_string(kind) + " clicked";
        ExpectEveryLeaveKeepsWhatShows({clicked.c_str(),
                                        [kind](EditorDriver& e) {
                                            e.Pick(ID_LINKER, kind), e.Click({300, 300});
                                        }},
                                       false);
        const std::string dragged = "connector kind " + std::to_string(kind) + " dragged back";
        ExpectEveryLeaveKeepsWhatShows({dragged.c_str(),
                                        [kind](EditorDriver& e) {
                                            e.Pick(ID_LINKER, kind), e.Press({300, 300}), e.MoveTo({300, 340});
                                            e.Release({300, 300});
                                        }},
                                       false);
    }
}
