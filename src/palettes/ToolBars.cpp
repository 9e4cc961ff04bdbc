#include "palettes/ToolBars.h"

#include "palettes/Controls.h"
#include "palettes/pickers/ValueCombos.h"
#include "platform/Strings.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QToolButton>

namespace {

using tPlace = LabToolBar::tPlace;

constexpr int kButtonWidth = 24;
constexpr int kButtonHeight = 28;
constexpr int kComboHeight = 24;
constexpr int kIconSize = 16;
constexpr int kSeparatorWidth = 7;
constexpr tPlace kSeparator;

constexpr tPlace kMainPlaces[] = {
    {ID_FILE_NEW},        {ID_FILE_OPEN},  {ID_FILE_SAVE},   kSeparator,          {ID_EDIT_CUT},
    {ID_EDIT_COPY},       {ID_EDIT_PASTE}, kSeparator,       {ID_FILE_PRINT},     kSeparator,
    {ID_EDIT_UNDO},       {ID_EDIT_REDO},  {ID_EDIT_DELETE}, {ID_EDIT_GROUP},     {ID_EDIT_UNGROUP},
    {ID_EDIT_PROPERTIES}, {ID_APP_ABOUT},  {ID_INSERT_WORD}, {ID_ZOOMFACTOR, 50},
};

constexpr tPlace kFontPlaces[] = {
    {ID_FONTSTYLE, 120}, {ID_FONTSIZE, 50},     {ID_FONTCOLOR, 35},  {ID_FONT_BOLD},
    {ID_FONT_ITALIC},    {ID_FONT_SUPERSCRIPT}, {ID_FONT_SUBSCRIPT},
};

constexpr tPlace kOrganicPlaces[] = {
    {ID_FORMULA, 120}, {ID_COMMONTEXT, 45},     {ID_CSINGLE, 35},       {ID_CDOUBLE, 35},
    {ID_CTHREE, 35},   {ID_RADICEL, 48},        {ID_FUNCTIONGROUP, 50}, {ID_BENZENE, 48},
    {ID_REACTION, 48}, {ID_UNIFORMORGANIC, 50}, {ID_ORGANIC_POINTER},
};

constexpr tPlace kVesselPlaces[] = {
    {ID_COMPOSITELABS, 120}, {ID_CONTAINER, 35},  {ID_HOBDESK, 35},    {ID_PIPE, 35},      {ID_ADMINICLE, 35},
    {ID_UNIFORM, 35},        {ID_LINESTYLE, 50},  {ID_LINEWIDTH, 50},  {ID_LINECOLOR, 35}, {ID_BRUSHCOLOR, 35},
    {ID_LIQUIDCOLOR, 35},    {ID_SOLIDCOLOR, 35}, {ID_VESSEL_POINTER},
};

constexpr tPlace kModelPlaces[] = {
    {ID_COMMONMODEL, 120}, {ID_SINGLEBOND, 45},  {ID_DOUBLEBOND, 45}, {ID_THREEBOND, 45},
    {ID_RADICELBOND, 45},  {ID_BENZENEBOND, 45}, {ID_MODEL_AXES},     {ID_MODEL_ROTATE_X},
    {ID_MODEL_ROTATE_Y},   {ID_MODEL_ROTATE_Z},  {ID_MODEL_SHRINK},   {ID_MODEL_ENLARGE},
};

constexpr tPlace kElectronPlaces[] = {
    {ID_ECOMMON, 50}, {ID_ESTYLE, 40}, {ID_EPART, 40},         {ID_ELECTRON_STRUCT},
    {ID_LINKER, 50},  {ID_ARROW, 50},  {ID_REVERREACTION, 50},
};

QWidget* CreateSeparator()
{
    auto* line = new QFrame;
    line->setFrameStyle(QFrame::VLine | QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);
    line->setFixedSize(kSeparatorWidth, kIconSize + 2);
    return line;
}

QWidget* CreateCommandButton(QAction* action)
{
    if (!action)
        return nullptr;
    auto* button = new QToolButton;
    button->setDefaultAction(action);
    button->setAccessibleName(action->toolTip());
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize({kIconSize, kIconSize});
    button->setFixedSize(kButtonWidth, kButtonHeight);
    return button;
}

QWidget* CreateSizedControl(const tPlace& place, PaletteHub& hub)
{
    QWidget* control = CreateControl(place.id, hub);
    if (const auto* combo = qobject_cast<QComboBox*>(control)) {
        // A caption, or the widest value that the box shows, is never cut short, however large the desktop's font.
        const auto* values = qobject_cast<const ValueCombo*>(combo);
        const QString widest = values ? values->WidestText() : combo->placeholderText();
        const int textWidth = combo->fontMetrics().horizontalAdvance(widest) + kComboHeight;
        control->setFixedSize(std::max(place.width, textWidth), kComboHeight);
    } else if (control) {
        control->setFixedSize(place.width, kButtonHeight);
    }
    return control;
}

QWidget* CreateWidget(const tPlace& place, const tToolBarSources& sources)
{
    if (place.id == ID_NONE)
        return CreateSeparator();
    if (place.width == 0)
        return CreateCommandButton(sources.findAction(place.id));
    return CreateSizedControl(place, sources.hub);
}

} // namespace

QString ControlName(tCommandId id)
{
    return u"control%1"_s.arg(id);
}

LabToolBar::LabToolBar(const QString& title, std::span<const tPlace> places, const tToolBarSources& sources)
{
    setAccessibleName(title);
    setFixedHeight(kButtonHeight);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(CreateSeparator());
    for (const tPlace& place : places) {
        if (QWidget* widget = CreateWidget(place, sources)) {
            widget->setObjectName(ControlName(place.id));
            row->addWidget(widget);
        }
    }
}

CMainToolBar::CMainToolBar(const tToolBarSources& sources) : LabToolBar(u"常用"_s, kMainPlaces, sources) {}

CMiniFontToolBar::CMiniFontToolBar(const tToolBarSources& sources) : LabToolBar(u"字体"_s, kFontPlaces, sources) {}

COrganicObjToolBar::COrganicObjToolBar(const tToolBarSources& sources)
    : LabToolBar(u"结构式"_s, kOrganicPlaces, sources)
{}

CVesselObjToolBar::CVesselObjToolBar(const tToolBarSources& sources) : LabToolBar(u"实验仪器"_s, kVesselPlaces, sources)
{}

CModelObjToolBar::CModelObjToolBar(const tToolBarSources& sources) : LabToolBar(u"分子模型"_s, kModelPlaces, sources) {}

CElectronObjToolBar::CElectronObjToolBar(const tToolBarSources& sources)
    : LabToolBar(u"电子式"_s, kElectronPlaces, sources)
{}
