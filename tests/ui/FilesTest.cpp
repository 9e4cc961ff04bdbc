#include "app/Application.h"
#include "app/Document.h"
#include "dialogs/DialogDriver.h"
#include "objects/formula/BondLengthStream.h"
#include "objects/formula/OrganicObj.h"
#include "objects/vessel/ContainerObj.h"
#include "platform/CompoundFile.h"
#include "ui/ArrowScenes.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPrintDialog>
#include <QRegularExpression>
#include <QUrl>

using namespace testing;

namespace {

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Without the moment at which it was written.
QByteArray Undated(const QByteArray& pdf)
{
    static const QRegularExpression date(u"/CreationDate \\(D:[0-9]+Z\\)"_s);
    return QString::fromLatin1(pdf).remove(date).toLatin1();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class Files : public ArrowScene
{
protected:
    void SaveAs(const QString& path)
    {
        OnFileDialog(path);
        Command(ID_FILE_SAVE_AS);
    }

    // Asks nothing and leaves no dialog open.
    bool Exits()
    {
        Command(ID_APP_EXIT);
        const bool closed = !frame.isVisible();
        frame.show();
        return closed;
    }

    bool IsModified() { return frame.Document().IsModified(); }

    // Prints to the file chosen in the print dialog, or else to the one that it offers, and returns that offer.
    QString PrintToFile(const QString& chosen) { return AnswerPrintDialog(chosen, true); }
    // Prints nothing.
    QString OfferedFile() { return AnswerPrintDialog({}, false); }

private:
    QString AnswerPrintDialog(const QString& chosen, bool print)
    {
        QString offered;
        OnDialog([&](QDialog& dialog) {
            ASSERT_TRUE(qobject_cast<QPrintDialog*>(&dialog));
            auto* file = dialog.findChild<QLineEdit*>(u"filename"_s);
            ASSERT_TRUE(file);
            offered = file->text();
            if (!chosen.isEmpty())
                file->setText(QFileInfo(chosen).absoluteFilePath());
            if (print)
                dialog.accept();
        });
        Command(ID_FILE_PRINT);
        EXPECT_TRUE(AllDialogsCame());
        return offered;
    }
};

TEST_F(Files, APageSavedAndReopenedIsStoredByteForByteAsBefore)
{
    DrawArrow(kFirst, ARK_CALLOUT_QUAD);
    DrawArrow(kSecond, ARK_CANE);
    Keys("Ctrl+A"), Keys("Ctrl+G");
    DrawArrow({500, 400, -90, 60}, ARK_STRIPED);
    Command(ID_ROTATE_90_CW);
    const QByteArray contents = Contents();

    SaveAs(u"page"_s);
    EXPECT_EQ(frame.windowTitle(), u"page.lbd - Stelvarion"_s);
    const QByteArray file = FileBytes(u"page.lbd"_s);
    ASSERT_TRUE(IsCompoundFile(file));
    EXPECT_EQ(ReadCompoundStream(file, "Contents"), contents);
    EXPECT_FALSE(IsModified());

    Command(ID_FILE_NEW);
    EXPECT_THAT(Page(), IsEmpty());
    EXPECT_EQ(frame.windowTitle(), u"无标题 - Stelvarion"_s);
    frame.OpenDocument(u"page.lbd"_s);
    EXPECT_EQ(Contents(), contents);
    EXPECT_FALSE(IsEnabled(ID_EDIT_UNDO));
    EXPECT_EQ(frame.windowTitle(), u"page.lbd - Stelvarion"_s);

    Keys("Ctrl+A"), Keys("Right"), Keys("Left");
    Keys("Ctrl+S");
    EXPECT_EQ(ReadCompoundStream(FileBytes(u"page.lbd"_s), "Contents"), contents);

    // A stream without its compound file opens too, and so does an empty one.
    WriteFile(u"bare.lbd"_s, contents);
    frame.OpenDocument(u"bare.lbd"_s);
    EXPECT_EQ(Contents(), contents);
    WriteFile(u"empty.lbd"_s, {});
    frame.OpenDocument(u"empty.lbd"_s);
    EXPECT_THAT(Page(), IsEmpty());
    Command(ID_FILE_NEW);
    SaveAs(u"blank"_s);
    EXPECT_EQ(ReadCompoundStream(FileBytes(u"blank.lbd"_s), "Contents"), QByteArray(4, 0));
}

// Where each node of the page's formulas is drawn, and with what text.
std::vector<std::tuple<QString, int, int>> PlacesOfNodes(const ObjectList& page)
{
    std::vector<std::tuple<QString, int, int>> places;
    for (const ObjectPtr& object : page) {
        const auto& formula = dynamic_cast<const COrganicObj&>(*object);
        for (const tLayoutItem& item : formula.Layout().m_items)
            places.emplace_back(formula.GetNodes()[item.m_nNode].m_strText, item.m_body.left, item.m_body.top);
    }
    std::ranges::sort(places);
    return places;
}

TEST_F(Files, BondLengthsOfFormulasAreKeptBesideTheirRecords)
{
    for (const int item : {114, 116, 117}) {
        Click({700, 700});
        Pick(ID_FORMULA, item);
    }
    // The last one's root with its left bond selected and given a length in the dialog.
    const auto& formula = Top<COrganicObj>();
    const NodeId root = formula.GetSequence().front();
    const auto found = std::ranges::find(formula.Layout().m_items, root, &tLayoutItem::m_nNode);
    const tLayoutItem item = found->Translated(formula.GetBounds().TopLeft().Truncated());
    Click(BondStub(item, formula.GetNodes()[root], PORT_LEFT, {}).m_ptBody + Outward(PORT_LEFT, 4));
    ASSERT_EQ(formula.GetEditState().SelectedPort(), PORT_LEFT);
    OnDialog([](QDialog& dialog) {
        Enter(Labelled<NumberBox>(dialog, u"长度"), u"44"_s);
        ClickButton(dialog, u"确定");
    });
    Keys("Ctrl+R");

    const QByteArray contents = Contents();
    const QByteArray lengths = WriteBondLengths(Page());
    const auto places = PlacesOfNodes(Page());
    ASSERT_FALSE(lengths.isEmpty());
    SaveAs(u"lengths"_s);
    const QByteArray file = FileBytes(u"lengths.lbd"_s);
    EXPECT_EQ(ReadCompoundStream(file, "Contents"), contents);
    EXPECT_EQ(ReadCompoundStream(file, "BondLengths"), lengths);

    Command(ID_FILE_NEW);
    frame.OpenDocument(u"lengths.lbd"_s);
    EXPECT_EQ(Contents(), contents);
    EXPECT_EQ(WriteBondLengths(Page()), lengths);
    EXPECT_EQ(PlacesOfNodes(Page()), places);

    // Without the lengths, or with damaged ones, the page opens from its objects alone, as it always did.
    const std::vector<tCompoundStream> alone{{"Contents", contents}};
    const auto shortened = PlacesOfNodes(ReadDocument(*PackCompoundFile({}, alone)));
    EXPECT_NE(shortened, places);
    for (const QByteArray& damaged : {lengths.chopped(4), QByteArray("not lengths")}) {
        const std::vector<tCompoundStream> streams{{"Contents", contents}, {"BondLengths", damaged}};
        WriteFile(u"damaged.lbd"_s, *PackCompoundFile({}, streams));
        frame.OpenDocument(u"damaged.lbd"_s);
        EXPECT_EQ(Contents(), contents);
        EXPECT_TRUE(WriteBondLengths(Page()).isEmpty());
        EXPECT_EQ(PlacesOfNodes(Page()), shortened);
    }
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(Files, ThePageIsModifiedUnlessItsHistoryStandsWhereItWasSaved)
{
    EXPECT_FALSE(IsModified());
    DrawArrow(kFirst);
    EXPECT_TRUE(IsModified());
    Keys("Ctrl+Z");
    EXPECT_FALSE(IsModified());
    Keys("Ctrl+Y");
    EXPECT_TRUE(IsModified());

    SaveAs(u"drawn.lbd"_s);
    EXPECT_FALSE(IsModified());
    EXPECT_TRUE(Exits());
    Keys("Ctrl+Z");
    EXPECT_TRUE(IsModified());
    OnMessage(QMessageBox::Cancel);
    EXPECT_FALSE(Exits());
    EXPECT_THAT(messages, ElementsAre(u"是否将更改保存到 drawn.lbd？"_s));
    Keys("Ctrl+Y");
    EXPECT_FALSE(IsModified());

    // A change made after an undo drops the saved state for good.
    Keys("Ctrl+Z");
    DrawArrow(kSecond);
    Keys("Ctrl+Z");
    EXPECT_TRUE(IsModified());
    OnMessage(QMessageBox::No);
    Command(ID_FILE_NEW);
    EXPECT_THAT(Page(), IsEmpty());
    EXPECT_FALSE(IsModified());
    EXPECT_TRUE(Exits());
}

TEST_F(Files, AFailedSaveOrOpenIsReportedAndChangesNothing)
{
    QDir().mkdir(u"folder"_s);
    DrawArrow(kFirst);
    SaveAs(u"folder/good.lbd"_s);
    const QByteArray good = FileBytes(u"folder/good.lbd"_s);
    DrawArrow(kSecond);
    const QByteArray contents = Contents();

    // The folder that held the file is gone.
    QDir().rename(u"folder"_s, u"moved"_s);
    WriteFile(u"folder"_s, "not a folder");
    OnMessage();
    Keys("Ctrl+S");
    EXPECT_TRUE(IsModified());
    EXPECT_EQ(frame.windowTitle(), u"good.lbd - Stelvarion"_s);

    QDir().mkdir(u"directory.lbd"_s);
    const std::pair<const char*, QByteArray> damaged[] = {
        {"cut short", good.first(good.size() / 2)},
        {"cut short inside its stream", ReadCompoundStream(good, "Contents")->chopped(3)},
        {"foreign", "GIF89a, not a page"},
        {"a selection set", QByteArray::fromHex("01000000 ffff 0000 0a00") + "CSelLabObj" + QByteArray(4, 0)},
        {"a huge count", QByteArray::fromHex("ffffff7f ffff 0100 0900") + "CArrowObj"},
    };
    for (const auto& [what, bytes] : damaged) {
        WriteFile(u"damaged.lbd"_s, bytes);
        OnMessage(QMessageBox::No);
        OnMessage();
        frame.OpenDocument(u"damaged.lbd"_s);
        EXPECT_THAT(messages.constLast().toStdString(), HasSubstr("意外的文件格式。")) << what;
    }
    for (const QString& path : {u"directory.lbd"_s, u"missing.lbd"_s}) {
        OnMessage(QMessageBox::No);
        OnMessage();
        frame.OpenDocument(path);
    }
    // The save question comes first, then what went wrong.
    EXPECT_THAT(messages.constFirst().toStdString(), StartsWith("保存文档失败。"));
    for (qsizetype i = 2; i < messages.size(); i += 2)
        EXPECT_THAT(messages[i].toStdString(), StartsWith("打开文档失败。")) << i;

    EXPECT_EQ(Contents(), contents);
    EXPECT_TRUE(IsModified());
    EXPECT_TRUE(IsEnabled(ID_EDIT_UNDO));
    EXPECT_EQ(FileBytes(u"moved/good.lbd"_s), good);
}

TEST_F(Files, AFileDroppedOnThePageIsOpenedAfterTheSaveQuestion)
{
    DrawArrow(kFirst, ARK_CHEVRON);
    SaveAs(u"dropped.lbd"_s);
    const QByteArray saved = Contents();
    Command(ID_FILE_NEW);
    DrawArrow(kSecond);

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QFileInfo(u"dropped.lbd"_s).absoluteFilePath())});
    const QPoint at = View().viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(View().viewport(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);

    OnMessage(QMessageBox::No);
    QDropEvent drop(frame.mapFromGlobal(View().viewport()->mapToGlobal(at)), Qt::CopyAction, &data, Qt::LeftButton, {});
    QCoreApplication::sendEvent(&frame, &drop);
    QCoreApplication::processEvents();
    EXPECT_EQ(Contents(), saved);
    EXPECT_EQ(frame.windowTitle(), u"dropped.lbd - Stelvarion"_s);
}

TEST_F(Files, PrintingToAFileOffersAFileNamedAfterThePageBesideIt)
{
    DrawArrow(kFirst);
    SaveAs(u"first.lbd"_s);
    Command(ID_FILE_NEW);
    DrawArrow(kSecond);
    QDir().mkdir(u"pages"_s);
    SaveAs(u"pages/second.lbd"_s);

    QDir().mkdir(u"prints"_s);
    frame.OpenDocument(u"first.lbd"_s);
    EXPECT_EQ(PrintToFile(u"prints/first.pdf"_s), QFileInfo(u"first.pdf"_s).absoluteFilePath());
    frame.OpenDocument(u"pages/second.lbd"_s);
    EXPECT_EQ(PrintToFile({}), QFileInfo(u"pages/second.pdf"_s).absoluteFilePath());
    Command(ID_FILE_NEW);
    EXPECT_EQ(OfferedFile(), QDir::home().filePath(u"无标题.pdf"_s));

    EXPECT_TRUE(FileBytes(u"prints/first.pdf"_s).startsWith("%PDF-"));
    EXPECT_TRUE(FileBytes(u"pages/second.pdf"_s).startsWith("%PDF-"));
}

TEST_F(Files, PrintingGivesTheSheetOfTheCommandLineWhateverTheZoomTheSelectionAndTheGuideLines)
{
    Pick(ID_CONTAINER, CK_BEAKER);
    Drag({600, 100}, {760, 300});
    SaveAs(u"beaker.lbd"_s);
    Command(ID_ZOOM_200);
    Command(ID_VIEW_GUIDE_LINES);
    const ObjectList selected = Selection();
    ASSERT_THAT(selected, SizeIs(1));

    PrintToFile(u"window.pdf"_s);
    EXPECT_EQ(CStelvarionApp::Run({ShellCommand::PrintTo, u"beaker.lbd"_s, u"line.pdf"_s}), EXIT_SUCCESS);
    EXPECT_TRUE(Undated(FileBytes(u"window.pdf"_s)) == Undated(FileBytes(u"line.pdf"_s)));
    EXPECT_EQ(View().GetZoom(), 200);
    EXPECT_EQ(Selection(), selected);
}
