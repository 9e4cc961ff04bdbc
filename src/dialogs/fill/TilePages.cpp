// The pattern and texture pages, which offer their tiles in a grid of samples, and the row that names a choice.
#include "dialogs/fill/FillPages.h"
#include "dialogs/fill/Previews.h"
#include "objects/core/Paint.h"
#include "objects/core/Patterns.h"
#include "objects/core/Textures.h"

#include <QLabel>
#include <QScrollBar>

#include <span>

namespace {

constexpr std::array<QStringView, kPatternCount> kPatternNames{
    u"5%",  u"50%", u"浅色下对角线", u"浅色竖线", u"下对角虚线", u"之字形",       u"草皮",     u"小网格",
    u"10%", u"60%", u"浅色上对角线", u"浅色横线", u"上对角虚线", u"波浪线",       u"虚线网格", u"大网格",
    u"20%", u"70%", u"深色下对角线", u"窄竖线",   u"横虚线",     u"对角砖形",     u"点式菱形", u"小棋盘",
    u"25%", u"75%", u"深色上对角线", u"窄横线",   u"竖虚线",     u"横向砖形",     u"瓦形",     u"大棋盘",
    u"30%", u"80%", u"宽下对角线",   u"深色竖线", u"小纸屑",     u"编织物",       u"棚架",     u"轮廓式菱形",
    u"40%", u"90%", u"宽上对角线",   u"深色横线", u"大纸屑",     u"苏格兰方格呢", u"球体",     u"实心菱形",
};

constexpr std::array<QStringView, kTextureCount> kTextureNames{
    u"新闻纸", u"再生纸",     u"羊皮纸",     u"信纸",     u"绿色大理石", u"白色大理石", u"褐色大理石",
    u"花岗岩", u"蓝色面巾纸", u"粉色面巾纸", u"紫色网格", u"花束",       u"纸莎草纸",   u"画布",
    u"斜纹布", u"编织物",     u"水滴",       u"纸袋",     u"鱼类化石",   u"沙滩",       u"软木塞",
    u"胡桃",   u"栎木",       u"深色木质",   u"粒状固体",
};

constexpr Color kTileOutline = Color::Rgb(0, 200, 0);
constexpr SampleGrid::tLayout kPatternGrid{8, 6, {39, 38}, kPatternCount, kTileOutline};
constexpr SampleGrid::tLayout kTextureGrid{4, 4, {73, 73}, kTextureCount, kTileOutline};

void DrawTexture(Canvas& canvas, const Rect& rect, int texture)
{
    FillTextureRect(canvas, rect, texture);
}

QScrollBar* NewRowScroller(SampleGrid* grid, const SampleGrid::tLayout& layout)
{
    auto* bar = new QScrollBar(Qt::Vertical);
    bar->setRange(0, (layout.itemCount - 1) / layout.columns + 1 - layout.rows);
    bar->setPageStep(1);
    QObject::connect(bar, &QScrollBar::valueChanged, grid, &SampleGrid::SetFirstRow);
    return bar;
}

// A tile that the fill already has is shown chosen: framed, named, and with a scroller, in view.
void ShowChosenTile(int tile, SampleGrid* grid, QLabel* name, std::span<const QStringView> names,
                    const SampleGrid::tLayout& layout, QScrollBar* scroller = nullptr)
{
    if (tile < 0 || tile >= std::ssize(names))
        return;
    grid->SetFramedItem(tile);
    name->setText(names[tile].toString());
    if (scroller)
        scroller->setValue(tile / layout.columns - layout.rows + 1);
}

} // namespace

QLabel* FillPage::AddReadout()
{
    auto* readout = new QLabel;
    readout->setTextFormat(Qt::PlainText);
    readout->setAlignment(Qt::AlignCenter);
    readout->setFrameShape(QFrame::StyledPanel);
    readout->setFixedHeight(readout->fontMetrics().height() * 3 / 2);
    Row(readout);
    return readout;
}

CPatternPropertyPage::CPatternPropertyPage(tFillStyle& fill) : FillPage(fill, FILL_PATTERN)
{
    auto* grid = new SampleGrid(kPatternGrid, std::bind_front(&CPatternPropertyPage::DrawPattern, this));
    Group(u"图案");
    Row(grid);
    QLabel* name = AddReadout();
    Row(u"前景", ColorPicker(PatternColor(fill.m_clrPatternFore)));
    Row(u"背景", ColorPicker(PatternColor(fill.m_clrPatternBack)));
    if (MadeTheFill())
        ShowChosenTile(fill.m_nPattern, grid, name, kPatternNames, kPatternGrid);

    Watch([=] { grid->update(); });
    connect(grid, &SampleGrid::Picked, this, [=, this](int pattern) {
        m_fill.m_nFillType = FILL_PATTERN;
        m_fill.m_nPattern = pattern;
        name->setText(kPatternNames[pattern].toString());
        OnEdited();
    });
}

Field<Color> CPatternPropertyPage::PatternColor(Color& color)
{
    const auto set = [this, &color](Color picked) {
        if (picked == color.Opaque() && m_fill.m_nFillType == FILL_PATTERN)
            return;
        color = picked;
        if (m_fill.m_nPattern >= 0 && m_fill.m_nPattern < kPatternCount)
            m_fill.m_nFillType = FILL_PATTERN;
    };
    return {[&color] { return color.Opaque(); }, set};
}

void CPatternPropertyPage::DrawPattern(Canvas& canvas, const Rect& rect, int pattern) const
{
    FillPatternRect(canvas, rect, pattern, m_fill.m_clrPatternFore, m_fill.m_clrPatternBack);
}

void CPatternPropertyPage::DrawPreview(Canvas& canvas, const Rect& rect) const
{
    DrawPattern(canvas, rect, m_fill.m_nPattern);
}

CTexturePropertyPage::CTexturePropertyPage(tFillStyle& fill) : FillPage(fill, FILL_TEXTURE)
{
    auto* grid = new SampleGrid(kTextureGrid, DrawTexture);
    QScrollBar* scroller = NewRowScroller(grid, kTextureGrid);
    Group(u"纹理");
    Row(SideBySide({grid, scroller}));
    QLabel* name = AddReadout();
    if (MadeTheFill())
        ShowChosenTile(fill.m_nTexture, grid, name, kTextureNames, kTextureGrid, scroller);

    connect(grid, &SampleGrid::Picked, this, [=, this](int texture) {
        m_fill.m_nFillType = FILL_TEXTURE;
        m_fill.m_nTexture = texture;
        name->setText(kTextureNames[texture].toString());
        OnEdited();
    });
}

void CTexturePropertyPage::DrawPreview(Canvas& canvas, const Rect& rect) const
{
    DrawTexture(canvas, rect, m_fill.m_nTexture);
}
