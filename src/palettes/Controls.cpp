#include "palettes/Controls.h"

#include "palettes/PaletteHub.h"
#include "palettes/apparatus/AdminiclePalette.h"
#include "palettes/apparatus/CompositeLabsCombo.h"
#include "palettes/apparatus/ContainerPalette.h"
#include "palettes/apparatus/HobDeskPalette.h"
#include "palettes/apparatus/LinkerPalette.h"
#include "palettes/apparatus/PipePalette.h"
#include "palettes/electron/ElectronPalettes.h"
#include "palettes/formula/CommonTextPalette.h"
#include "palettes/library/EquationCombo.h"
#include "palettes/library/ReactionPalette.h"
#include "palettes/library/TemplatePalettes.h"
#include "palettes/model/ModelPalettes.h"
#include "palettes/pickers/ToolBarPickers.h"
#include "palettes/shapes/ArrowPalette.h"
#include "palettes/shapes/ReverReactionPalette.h"
#include "palettes/shapes/UniformPalette.h"
#include "palettes/skeletal/UniformOrganicPalette.h"

#include <algorithm>

namespace {

struct tControl
{
    tCommandId id;
    QWidget* (*create)(PaletteHub& hub);
};

// A palette button or an inserting combo, whose picks go to the view as they are.
template <class Control>
QWidget* Picking(PaletteHub& hub)
{
    auto* control = new Control;
    QObject::connect(control, &Control::Picked, &hub, &PaletteHub::Picked);
    return control;
}

QWidget* PickingText(PaletteHub& hub)
{
    auto* button = new CCommonTextButton;
    QObject::connect(button, &CCommonTextButton::Picked, &hub,
                     [&hub](tPaletteMessage, int item) { emit hub.TextPicked(CCommonTextPopup::GetPickText(item)); });
    return button;
}

// In any order: ToolBars.cpp says where each stands.
constexpr tControl kControls[] = {
    {ID_ADMINICLE, Picking<CAdminicleButton>},
    {ID_HOBDESK, Picking<CHobDeskButton>},
    {ID_ZOOMFACTOR, CreateZoomCombo},
    {ID_FONTSTYLE, CreateFontFaceCombo},
    {ID_FONTSIZE, CreateFontSizeCombo},
    {ID_FONTCOLOR, CreateFontColorButton},
    {ID_LINESTYLE, CreateLineStyleButton},
    {ID_LINEWIDTH, CreateLineWidthButton},
    {ID_LINECOLOR, CreateLineColorButton},
    {ID_BRUSHCOLOR, CreateFillButton},
    {ID_LIQUIDCOLOR, CreateLiquidColorButton},
    {ID_SOLIDCOLOR, CreateSolidFillButton},
    {ID_ARROW, Picking<CArrowButton>},
    {ID_REVERREACTION, Picking<CReverReactionButton>},
    {ID_UNIFORM, Picking<CUniformButton>},
    {ID_UNIFORMORGANIC, Picking<CUniformOrganicButton>},
    {ID_CONTAINER, Picking<CContainerButton>},
    {ID_PIPE, Picking<CPipeButton>},
    {ID_LINKER, Picking<CLinkerButton>},
    {ID_COMMONTEXT, PickingText},
    {ID_FORMULA, Picking<CFormulaCombo>},
    {ID_CSINGLE, Picking<CCSingleButton>},
    {ID_CDOUBLE, Picking<CCDoubleButton>},
    {ID_CTHREE, Picking<CCThreeButton>},
    {ID_RADICEL, Picking<CRadicelButton>},
    {ID_FUNCTIONGROUP, Picking<CFunctionGroupButton>},
    {ID_BENZENE, Picking<CBenzeneButton>},
    {ID_REACTION, Picking<CReactionButton>},
    {ID_COMMONMODEL, Picking<CCommonModelCombo>},
    {ID_COMPOSITELABS, Picking<CCompositeLabsCombo>},
    {ID_SINGLEBOND, Picking<CSingleBondButton>},
    {ID_DOUBLEBOND, Picking<CDoubleBondButton>},
    {ID_THREEBOND, Picking<CThreeBondButton>},
    {ID_RADICELBOND, Picking<CRadicelBondButton>},
    {ID_BENZENEBOND, Picking<CBenzeneBondButton>},
    {ID_ECOMMON, Picking<CECommonButton>},
    {ID_ESTYLE, Picking<CEStyleButton>},
    {ID_EPART, Picking<CEPartButton>},
};

} // namespace

QWidget* CreateControl(tCommandId id, PaletteHub& hub)
{
    const auto* control = std::ranges::find(kControls, id, &tControl::id);
    return control != std::end(kControls) ? control->create(hub) : nullptr;
}
