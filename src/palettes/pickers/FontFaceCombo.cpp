#include "palettes/pickers/FontFaceCombo.h"

#include "palettes/PaintedRows.h"
#include "palettes/pickers/PickerFace.h"
#include "platform/TextMetrics.h"

#include <QAbstractItemView>
#include <QFontDatabase>
#include <QScrollBar>

namespace {

constexpr int kRowHeight = 20;
constexpr int kNameHeight = 18;
constexpr int kNameIndent = 19;
constexpr int kListWidth = 200;

// Newest first.
QStringList s_recentFaces;

// Asking for the families is slow, so it waits for the first drop-down.
const QStringList& InstalledFaces()
{
    static const QStringList faces = [] {
        QStringList families = QFontDatabase::families();
        families.removeIf([](const QString& family) {
            return QFontDatabase::isPrivateFamily(family) || !QFontDatabase::isSmoothlyScalable(family);
        });
        return families;
    }();
    return faces;
}

LogFont NameFont(const QString& face)
{
    return {.lfHeight = kNameHeight, .lfFaceName = face};
}

void DrawFaceRow(Canvas& canvas, const tCell& cell)
{
    const qsizetype recentCount = s_recentFaces.size();
    const QString face =
        cell.item < recentCount ? s_recentFaces[cell.item] : InstalledFaces().value(cell.item - recentCount);
    const Rect& row = cell.rect;

    DrawNamedIcon(canvas, row.TopLeft() + Point{1, 2}, u"scalable-font");
    canvas.DrawText(row.TopLeft() + Point{kNameIndent, 0}, face, NameFont(face));
    if (cell.item + 1 == recentCount) {
        for (const int y : {row.bottom - 3, row.bottom - 1})
            canvas.DrawLine({row.left, y}, {row.right, y}, {kGrey});
    }
}

} // namespace

CFontStyleCombo::CFontStyleCombo(QWidget* parent) : ValueCombo(parent)
{
    PaintRowsWith(*this, kRowHeight, DrawFaceRow);
    SetFace(LogFont().lfFaceName);
    connect(this, &ValueCombo::ClosedUp, this, &CFontStyleCombo::OnCloseUp);
}

void CFontStyleCombo::SetFace(const QString& face)
{
    ShowInEffect(findText(face), face);
}

void CFontStyleCombo::showPopup()
{
    FillFonts();
    ValueCombo::showPopup();
}

void CFontStyleCombo::FillFonts()
{
    // What is shown may have been typed, and stays so.
    const QString shown = currentText();
    clear();
    const QStringList faces = s_recentFaces + InstalledFaces();
    addItems(faces);
    setCurrentIndex(findText(shown));
    setEditText(shown);

    // As wide as the list usually is, and wider where a face's name would be cut.
    int widest = 0;
    for (const QString& face : faces)
        widest = std::max(widest, TextMetrics(NameFont(face)).Width(face));
    const int frame = 2 * view()->frameWidth() + view()->verticalScrollBar()->sizeHint().width();
    view()->setMinimumWidth(std::max(kListWidth, kNameIndent + widest + frame));
}

void CFontStyleCombo::ReportPick()
{
    m_strPicked = currentText();
    emit FacePicked(m_strPicked);
}

// Only a face that the list offers, written as the list has it.
bool CFontStyleCombo::TakeTyped()
{
    const QString typed = currentText().trimmed();
    for (const QString& face : InstalledFaces()) {
        if (face.compare(typed, Qt::CaseInsensitive) == 0) {
            SetFace(face);
            return true;
        }
    }
    return false;
}

void CFontStyleCombo::OnCloseUp()
{
    s_recentFaces.removeOne(m_strPicked);
    s_recentFaces.prepend(m_strPicked);
}
