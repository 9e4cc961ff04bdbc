// The gradient page: two colours or a preset, their transparencies, and the families of styles and their variants.
#include "dialogs/fill/FillPages.h"
#include "dialogs/fill/Previews.h"
#include "objects/core/Gradients.h"

namespace {

struct tGradientPreset
{
    QStringView name;
    Color color1;
    Color color2;
};

constexpr tGradientPreset kPresets[] = {
    {u"红日西斜", {0xFFFF5500}, {0xFF000082}},   {u"金乌坠地", {0xFFF89800}, {0xFF000000}},
    {u"暮霭沉沉", {0xFF000000}, {0xFF842D40}},   {u"雨后初晴", {0xFF5E9EFF}, {0xFFF8E9F8}},
    {u"极目远眺", {0xFFDCEBF5}, {0xFFD1BAB4}},   {u"漫漫黄沙", {0xFFDCEBF5}, {0xFFEB9A55}},
    {u"碧海晴天", {0xFF03D4A8}, {0xFF0065C7}},   {u"心如止水", {0xFFCCCCFF}, {0xFFBDA8FF}},
    {u"熊熊火焰", {0xFFFFED00}, {0xFF6C0706}},   {u"薄雾浓云", {0xFF9EB2A2}, {0xFF18D7F1}},
    {u"茵茵绿原", {0xFF156B13}, {0xFFDDEBCF}},   {u"孔雀开屏", {0xFF3399FF}, {0xFF2749DC}},
    {u"麦浪滚滚", {0xFFFEE5E7}, {0xFFFBBD83}},   {u"羊皮纸", {0xFFFEEFD1}, {0xFFD6C9A7}},
    {u"红木", {0xFFD6AF96}, {0xFF6D3415}},       {u"雨后彩虹", {0xFF8C07B8}, {0xFFD41179}},
    {u"雨后彩虹II", {0xFFFF3399}, {0xFF2678FF}}, {u"金色年华", {0xFFE6DA9D}, {0xFFCAB052}},
    {u"金色年华II", {0xFFF3DA9D}, {0xFFD8C18D}}, {u"铜黄色", {0xFFA36B00}, {0xFF9C6700}},
    {u"铬色", {0xFFE7E7E7}, {0xFF565656}},       {u"铬色II", {0xFFBDBDBD}, {0xFFFBFBFB}},
    {u"银波荡漾", {0xFFF3F3F3}, {0xFF818899}},   {u"宝石蓝", {0xFF000992}, {0xFF0042F6}},
};

constexpr int kNoChoice = -1;

// The styles come in families of four variants; the last family has only two.
constexpr int kVariantCount = 4;
constexpr SampleGrid::tLayout kVariantGrid{2, 2, {72, 72}, kVariantCount, kBlue};

constexpr int StyleOf(int family, int variant)
{
    return 1 + family * kVariantCount + variant;
}

// The style that is this variant of another one, if there is any.
std::optional<int> VariantOf(int style, int variant)
{
    if (style < 1 || style > kGradientStyleCount)
        return std::nullopt;
    const int result = StyleOf((style - 1) / kVariantCount, variant);
    return result <= kGradientStyleCount ? std::optional(result) : std::nullopt;
}

QStringList PresetNames()
{
    QStringList names;
    for (const tGradientPreset& preset : kPresets)
        names << preset.name.toString();
    return names;
}

int PresetOfMode(int mode)
{
    const bool known = mode >= GRADIENT_FIRST_PRESET && mode - GRADIENT_FIRST_PRESET < std::ssize(kPresets);
    return known ? mode - GRADIENT_FIRST_PRESET : 0;
}

// Picking the colour that it has leaves its transparency alone.
Field<Color> GradientColor(Color& color)
{
    return {[&color] { return color.Opaque(); },
            [&color](Color picked) { color = picked == color.Opaque() ? color : picked; }};
}

Field<int> Shade(Color& color)
{
    return {[&color] { return color.Red(); }, [&color](int grey) { color = Color::Rgb(grey, grey, grey); }};
}

} // namespace

CGradualPropertyPage::CGradualPropertyPage(tFillStyle& fill) : FillPage(fill, FILL_GRADIENT)
{
    AddColorGroup();
    Group(u"透明度");
    Row(u"从", Transparency(ColorTransparency(fill.m_clrGradient1)));
    Row(u"到", Transparency(ColorTransparency(fill.m_clrGradient2)));
    AddStyleGroups();
}

void CGradualPropertyPage::AddColorGroup()
{
    constexpr int kSettingsWidth = 240;
    const auto inMode = [this](int mode) { return [=, this] { return ColorMode() == mode; }; };
    const auto hasOwnColors = [this] {
        return ColorMode() == GRADIENT_ONE_COLOR || ColorMode() == GRADIENT_TWO_COLORS;
    };
    const Field<int> mode([this] { return ColorMode(); }, [this](int chosen) { SetColorMode(chosen); });
    const Field<int> preset([this] { return PresetOfMode(m_fill.m_nGradientMode); },
                            [this](int chosen) { ApplyPreset(chosen); });

    // Beside the modes stand the settings of the chosen one.
    auto* settings = new Form;
    settings->setFixedWidth(kSettingsWidth);
    settings->layout()->setContentsMargins({});
    settings->Row(u"颜色(1)　", ColorPicker(GradientColor(m_fill.m_clrGradient1)), hasOwnColors);
    settings->Row(u"颜色(2)", ColorPicker(GradientColor(m_fill.m_clrGradient2)), inMode(GRADIENT_TWO_COLORS));
    settings->Row(u"深", SideBySide({Bar(Shade(m_fill.m_clrGradient2), kByteScale), Text(u"浅")}),
                  inMode(GRADIENT_ONE_COLOR));
    settings->Row(u"预设颜色", List(preset, PresetNames()), inMode(GRADIENT_FIRST_PRESET));
    connect(this, &Form::Edited, settings, &Form::OnEdited);

    Group(u"颜色");
    Row(SideBySide(
        {Radios(mode,
                {{u"单色", GRADIENT_ONE_COLOR}, {u"双色", GRADIENT_TWO_COLORS}, {u"预设", GRADIENT_FIRST_PRESET}}),
         settings}));
}

void CGradualPropertyPage::AddStyleGroups()
{
    const auto firstOfFamily = [this] {
        return m_fill.m_nFillType == FILL_GRADIENT ? VariantOf(m_fill.m_nGradientStyle, 0).value_or(1) : kNoChoice;
    };
    const auto chooseFamily = [this](int style) {
        m_fill.m_nFillType = FILL_GRADIENT;
        m_fill.m_nGradientStyle = style;
        m_pVariants->SetFramedItem(0);
    };
    Group(u"底纹样式");
    Row(Radios({firstOfFamily, chooseFamily}, {{u"水平", StyleOf(0, 0)},
                                               {u"垂直", StyleOf(1, 0)},
                                               {u"对角线", StyleOf(2, 0)},
                                               {u"中心对角线", StyleOf(3, 0)},
                                               {u"角部辐射", StyleOf(4, 0)},
                                               {u"中心辐射", StyleOf(5, 0)}}));

    GroupBeside(u"变形");
    m_pVariants = new SampleGrid(kVariantGrid, std::bind_front(&CGradualPropertyPage::DrawVariant, this));
    Row(m_pVariants);
    if (MadeTheFill() && VariantOf(m_fill.m_nGradientStyle, 0))
        m_pVariants->SetFramedItem((m_fill.m_nGradientStyle - 1) % kVariantCount);
    Watch([this] { m_pVariants->update(); });
    connect(m_pVariants, &SampleGrid::Picked, this, [this](int variant) {
        m_fill.m_nGradientStyle = VariantOf(m_fill.m_nGradientStyle, variant).value_or(m_fill.m_nGradientStyle);
        OnEdited();
    });
}

int CGradualPropertyPage::ColorMode() const
{
    if (m_fill.m_nFillType != FILL_GRADIENT)
        return kNoChoice;
    const int mode = m_fill.m_nGradientMode;
    return mode == GRADIENT_ONE_COLOR || mode == GRADIENT_TWO_COLORS ? mode : GRADIENT_FIRST_PRESET;
}

void CGradualPropertyPage::SetColorMode(int mode)
{
    m_fill.m_nFillType = FILL_GRADIENT;
    m_fill.m_nGradientMode = mode;
    if (mode == GRADIENT_FIRST_PRESET)
        ApplyPreset(0);
}

void CGradualPropertyPage::ApplyPreset(int preset)
{
    m_fill.m_nGradientMode = GRADIENT_FIRST_PRESET + preset;
    m_fill.m_clrGradient1 = kPresets[preset].color1;
    m_fill.m_clrGradient2 = kPresets[preset].color2;
}

void CGradualPropertyPage::DrawVariant(Canvas& canvas, const Rect& rect, int variant) const
{
    const auto style = VariantOf(m_fill.m_nGradientStyle, variant);
    if (style && m_fill.m_nFillType == FILL_GRADIENT)
        FillGradient(canvas, rect, m_fill.m_clrGradient1, m_fill.m_clrGradient2, *style);
}

void CGradualPropertyPage::DrawPreview(Canvas& canvas, const Rect& rect) const
{
    FillGradient(canvas, rect, m_fill.m_clrGradient1, m_fill.m_clrGradient2, m_fill.m_nGradientStyle);
}
