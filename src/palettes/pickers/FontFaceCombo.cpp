#include "palettes/pickers/FontFaceCombo.h"

#include "palettes/PaintedRows.h"
#include "palettes/pickers/PickerFace.h"

#include <QAbstractItemView>
#include <QFontDatabase>

namespace {

constexpr int kRowHeight = 20;
constexpr int kNameHeight = 18;
constexpr int kNameIndent = 19;
constexpr int kListWidth = 240;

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

void DrawFaceRow(Canvas& canvas, const tCell& cell)
{
    const qsizetype recentCount = s_recentFaces.size();
    const QString face =
        cell.item < recentCount ? s_recentFaces[cell.item] : InstalledFaces().value(cell.item - recentCount);
    const Rect& row = cell.rect;

    DrawNamedIcon(canvas, row.TopLeft() + Point{1, 2}, u"scalable-font");
    canvas.DrawText(row.TopLeft() + Point{kNameIndent, 0}, face, {.lfHeight = kNameHeight, .lfFaceName = face});
    if (cell.item + 1 == recentCount) {
        for (const int y : {row.bottom - 3, row.bottom - 1})
            canvas.DrawLine({row.left, y}, {row.right, y}, {kGrey});
    }
}

} // namespace

CFontStyleCombo::CFontStyleCombo(QWidget* parent) : ValueCombo(parent)
{
    PaintRowsWith(*this, kRowHeight, DrawFaceRow);
    view()->setMinimumWidth(kListWidth);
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
    addItems(s_recentFaces + InstalledFaces());
    setCurrentIndex(findText(shown));
    setEditText(shown);
}

void CFontStyleCombo::ReportPick()
{
    m_strPicked = currentText();
    emit FacePicked(m_strPicked);
}

void CFontStyleCombo::OnCloseUp()
{
    s_recentFaces.removeOne(m_strPicked);
    s_recentFaces.prepend(m_strPicked);
}
