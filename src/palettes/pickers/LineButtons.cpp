#include "palettes/pickers/LineButtons.h"

#include "objects/core/Paint.h"

namespace {

const QString kNoLineText = u"无线条颜色"_s;

// In the order of DashStyle.
constexpr QStringView g_DashStyleNames[] = {u"实线", u"点线", u"方块线", u"点划线", u"双点划线"};
constexpr int kDashStyleCount = std::size(g_DashStyleNames);
constexpr int kWidthCount = 10;

constexpr tGrid SampleList(int rows)
{
    return {.rows = rows, .cols = 1, .cellWidth = 100, .cellHeight = 12, .gap = 4, .margin = 4};
}

void DrawSampleLine(Canvas& canvas, const Rect& rect, const Pen& pen)
{
    const int middle = rect.Center().y;
    canvas.StrokeLine(Point{rect.left + 2, middle}, Point{rect.right - 2, middle}, pen);
}

void DrawDashSample(Canvas& canvas, const tCell& cell)
{
    DrawSampleLine(canvas, cell.rect, {.width = 3, .dash = cell.item});
}

void DrawWidthSample(Canvas& canvas, const tCell& cell)
{
    DrawSampleLine(canvas, cell.rect, {.width = cell.item + 1.0f});
}

void DrawRowOnFace(Canvas& canvas, const Rect& rect, const tPalette& list, int row)
{
    if (list.HasItem(row))
        list.paint(canvas, {rect, row});
}

template <class Popup>
void OpenList(QWidget* owner, const std::function<void(int row)>& pick)
{
    auto* popup = new Popup(Popup::kPalette, owner);
    QObject::connect(popup, &GridPopup::Picked, owner, pick);
    popup->Open();
}

} // namespace

void LineButton::SetLineStyle(const tLineStyle& line)
{
    if (line == m_LineStyle)
        return;
    m_LineStyle = line;
    update();
}

void LineButton::OnFaceClicked()
{
    OnLineChanged();
}

void LineButton::OnLineChanged(LineFields alsoChanged)
{
    update();
    emit LineChanged(tLineStyle(m_LineStyle), FaceFields() | alsoChanged);
}

CLineColorPopup::CLineColorPopup(const tLineStyle& line, QWidget* owner)
    : StyleColorPopup(owner, line.m_clrLine, kNoLineText, u"其他线条颜色..."_s, u"带图案线条..."_s)
{}

CLineColorButton::CLineColorButton(tPickerFace face, StyleEditor<tLineStyle> editPattern, QWidget* parent)
    : LineButton(parent), m_face(face), m_editPattern(std::move(editPattern))
{}

void CLineColorButton::DrawIcon(Canvas& canvas, const Rect& rect, bool)
{
    DrawPickerFace(canvas, rect, m_face, m_LineStyle.m_clrLine, [&](const Rect& box) { DrawLinePreview(canvas, box); });
}

void CLineColorButton::DrawLinePreview(Canvas& canvas, const Rect& box) const
{
    const tLineStyle& line = m_LineStyle;
    if (line.m_nLineType == LINE_NONE)
        DrawCaption(canvas, box.Inflated(-3), kNoLineText);
    else if (line.m_nLineType == LINE_SOLID)
        canvas.FillRect(box, line.m_clrLine);
    else if (line.m_nLineType == LINE_PATTERN)
        FillPatternRect(canvas, box, line.m_nPattern, line.m_clrPatternFore, line.m_clrPatternBack,
                        line.m_nTransparency);
}

void CLineColorButton::OpenPopup()
{
    auto* popup = new CLineColorPopup(m_LineStyle, this);
    connect(popup, &StyleColorPopup::NonePicked, this, [this] { Change(m_LineStyle.m_nLineType, LINE_NONE); });
    connect(popup, &StyleColorPopup::ColorPicked, this, &CLineColorButton::OnColorPicked);
    connect(popup, &StyleColorPopup::EffectsPicked, this, &CLineColorButton::OnPatternPicked);
    popup->Open();
}

void CLineColorButton::OnColorPicked(Color color)
{
    if (PickSolid(m_LineStyle.m_nLineType, LINE_SOLID, m_LineStyle.m_clrLine, color) || m_bReportEveryPick)
        OnLineChanged();
}

void CLineColorButton::OnPatternPicked()
{
    if (const auto changed = PickEdited(m_LineStyle, m_editPattern, this))
        OnLineChanged(*changed);
}

const tPalette CLineStylePopup::kPalette{
    .message = WM_LINE_CHANGED,
    .grid = SampleList(kDashStyleCount),
    .itemCount = kDashStyleCount,
    .nameOf = NameIn<g_DashStyleNames>,
    .paint = DrawDashSample,
};

void CLineStyleButton::DrawIcon(Canvas& canvas, const Rect& rect, bool)
{
    DrawRowOnFace(canvas, rect, CLineStylePopup::kPalette, m_LineStyle.m_nDashStyle);
}

void CLineStyleButton::OpenPopup()
{
    OpenList<CLineStylePopup>(this, [this](int row) { Change(m_LineStyle.m_nDashStyle, row); });
}

const tPalette CLineWidthPopup::kPalette{
    .message = WM_LINE_CHANGED,
    .grid = SampleList(kWidthCount),
    .itemCount = kWidthCount,
    .paint = DrawWidthSample,
};

void CLineWidthButton::DrawIcon(Canvas& canvas, const Rect& rect, bool)
{
    DrawRowOnFace(canvas, rect, CLineWidthPopup::kPalette, Trunc(m_LineStyle.m_fWidth));
}

void CLineWidthButton::OpenPopup()
{
    OpenList<CLineWidthPopup>(this, [this](int row) { Change(m_LineStyle.m_fWidth, static_cast<float>(row)); });
}
