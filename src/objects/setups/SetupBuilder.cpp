#include "objects/apparatus/AdminicleObj.h"
#include "objects/apparatus/HobDeskObj.h"
#include "objects/formula/OrganicObj.h"
#include "objects/setups/SetupRows.h"
#include "objects/setups/Setups.h"
#include "objects/tubing/LinkerObj.h"
#include "objects/tubing/PipeObj.h"
#include "objects/vessel/ContainerObj.h"

namespace {

// The set-ups' usual styles. They were drawn with these, so they are not the view's defaults.

constexpr tLineStyle kUsualLine{.m_clrPatternFore = kBlack, .m_clrPatternBack = kBlack};

const tFillStyle kUsualFill{.m_clrGradient1 = {0xFFFFC8C8}, .m_clrGradient2 = {0xFFFFC8C8}};

const tFillStyle kUsualLiquidFill{.m_clrSolid = {0xFF0000FF},
                                  .m_nPattern = 5,
                                  .m_clrPatternFore = {0xFFFFFF00},
                                  .m_clrPatternBack = kBlack,
                                  .m_nTexture = 1,
                                  .m_clrGradient1 = {0xFF0000FF},
                                  .m_clrGradient2 = {0xFF0000FF}};

constexpr tLineStyle kUsualLiquidLine{
    .m_fWidth = 10, .m_clrLine = {0xFF00C800}, .m_clrPatternFore = kBlack, .m_clrPatternBack = kBlack};

const tFillStyle kUsualSolidFill{.m_nFillType = FILL_PATTERN,
                                 .m_clrSolid = {0xC8000000},
                                 .m_nPattern = 41,
                                 .m_clrPatternFore = kBlack,
                                 .m_clrPatternBack = {0xFFFFFFFF},
                                 .m_nTexture = 1,
                                 .m_nTransparency = 20,
                                 .m_clrGradient1 = {0xFF0000FF},
                                 .m_clrGradient2 = {0xFF0000FF}};

constexpr int kLabelScriptValue = 18;

tLineStyle Patched(tLineStyle line, const tLinePatch& patch)
{
    line.m_nDashStyle = patch.dash.value_or(line.m_nDashStyle);
    line.m_fWidth = patch.width.value_or(line.m_fWidth);
    line.m_clrLine = Color{patch.colour.value_or(line.m_clrLine.argb)};
    return line;
}

tFillStyle Patched(tFillStyle fill, const tFillPatch& patch)
{
    fill.m_nFillType = patch.type.value_or(fill.m_nFillType);
    fill.m_clrSolid = Color{patch.solid.value_or(fill.m_clrSolid.argb)};
    fill.m_nPattern = patch.pattern.value_or(fill.m_nPattern);
    fill.m_clrPatternFore = Color{patch.fore.value_or(fill.m_clrPatternFore.argb)};
    fill.m_clrPatternBack = Color{patch.back.value_or(fill.m_clrPatternBack.argb)};
    fill.m_nTexture = patch.texture.value_or(fill.m_nTexture);
    fill.m_nTransparency = patch.transparency.value_or(fill.m_nTransparency);
    fill.m_clrGradient1 = Color{patch.gradient1.value_or(fill.m_clrGradient1.argb)};
    fill.m_clrGradient2 = Color{patch.gradient2.value_or(fill.m_clrGradient2.argb)};
    return fill;
}

tSizeRotateProp Geometry(const tMemberRow& row)
{
    return {row.frame, row.centre.value_or(row.frame.Center()), row.angle};
}

tHobDeskRatio StandRatio(const tStandRatios& ratio)
{
    return {.m_fRodWidthRatio = ratio.rod,
            .m_fClampHeightRatio = ratio.clampHeight,
            .m_fClampWidthRatio = ratio.clampWidth,
            .m_fRingHeightRatio = ratio.ringHeight,
            .m_fRingWidthRatio = ratio.ringWidth,
            .m_dShortClampAngle = ratio.shortClampAngle,
            .m_fShortClampTopRatio = ratio.shortClampTop,
            .m_fShortClampBottomRatio = ratio.shortClampBottom};
}

QString ToQString(std::u16string_view text)
{
    return QString(reinterpret_cast<const QChar*>(text.data()), static_cast<qsizetype>(text.size()));
}

ObjectPtr MakeVessel(const tMemberRow& row)
{
    auto vessel = std::make_shared<CContainerObj>(row.kind);
    vessel->ApplyProperties({.m_fill = Patched(kUsualFill, row.fill),
                             .m_line = Patched(kUsualLine, row.line),
                             .m_liquidFill = Patched(kUsualLiquidFill, row.liquidFill),
                             .m_liquidLine = Patched(kUsualLiquidLine, row.liquidLine),
                             .m_solidFill = Patched(kUsualSolidFill, row.solidFill),
                             .m_fLiquidLevel = row.liquid,
                             .m_fSolidLevel = row.solid,
                             .m_sizeRotate = Geometry(row)});
    return vessel;
}

ObjectPtr MakeApparatus(const tMemberRow& row)
{
    auto apparatus = std::make_shared<CAdminicleObj>(row.kind);
    apparatus->ApplyProperties({Patched(kUsualLine, row.line), Patched(kUsualFill, row.fill), Geometry(row)});
    return apparatus;
}

ObjectPtr MakeStand(const tMemberRow& row)
{
    auto stand = std::make_shared<CHobDeskObj>(row.kind);
    stand->ApplyProperties(
        {Patched(kUsualLine, row.line), Patched(kUsualFill, row.fill), StandRatio(row.ratio), Geometry(row)});
    return stand;
}

ObjectPtr MakeTube(const tMemberRow& row)
{
    auto tube = std::make_shared<CPipeObj>(row.kind);
    tube->ApplyProperties({.m_line = Patched(kUsualLine, row.line),
                           .m_fill = Patched(kUsualFill, row.fill),
                           .m_fThicknessRatio = row.thickness,
                           .m_fSecondRatio = 0.5f,
                           .m_sizeRotate = Geometry(row)});
    return tube;
}

ObjectPtr MakeConnector(const tMemberRow& row)
{
    auto connector = std::make_shared<CLinkerObj>(row.kind);
    connector->ApplyProperties({.m_line = Patched(kUsualLine, row.line), .m_sizeRotate = Geometry(row)});
    if (row.ends) {
        connector->AppendPoint(row.ends->start);
        connector->AppendPoint(row.ends->end);
    }
    connector->SetControlPoint(row.control);
    return connector;
}

ObjectPtr MakeLabel(const tMemberRow& row)
{
    auto label = std::make_shared<COrganicObj>();
    tFontProp font = label->GetFontProp();
    font.m_lf.lfHeight = row.fontHeight;
    label->SetFontProp(font);
    label->SetSizeRotateProp(Geometry(row));
    for (const tTextStep& step : row.text) {
        switch (step.kind) {
        case tTextStep::NONE:
            break;
        case tTextStep::TEXT:
            label->AddText(ToQString(step.text));
            break;
        case tTextStep::SCRIPT:
            label->AddSign(ORG_SCRIPT_BASE, ToQString(step.text), kLabelScriptValue, ToQString(step.above),
                           kLabelScriptValue, {});
            break;
        case tTextStep::LINE_BREAK:
            label->AddLineBreak();
            break;
        }
    }
    return label;
}

ObjectPtr MakeMember(const tMemberRow& row)
{
    switch (row.member) {
    case Member::VESSEL:
        return MakeVessel(row);
    case Member::APPARATUS:
        return MakeApparatus(row);
    case Member::STAND:
        return MakeStand(row);
    case Member::TUBE:
        return MakeTube(row);
    case Member::CONNECTOR:
        return MakeConnector(row);
    case Member::TEXT:
        return MakeLabel(row);
    }
    return nullptr;
}

} // namespace

QStringView SetupName(int id)
{
    if (id < 0 || id >= kSetupCount)
        return {};
    return kSetups[id].name;
}

std::shared_ptr<CCompositeObj> BuildSetup(int id)
{
    auto group = std::make_shared<CCompositeObj>();
    if (id >= 0 && id < kSetupCount) {
        for (const tMemberRow& row : kSetups[id].members)
            group->AddChild(MakeMember(row));
    }
    return group;
}
