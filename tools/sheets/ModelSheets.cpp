#include "Sheet.h"
#include "objects/model/CommonModels.h"
#include "objects/model/ModelObj.h"

namespace {

void AddModels(SheetCells& cells, const std::function<void(tModelProp&)>& edit)
{
    for (int index = 0; index < kCommonModelCount; ++index) {
        auto model = std::make_shared<CModelObj>(index);
        tModelProp properties = model->GetProperties();
        edit(properties);
        model->SetProperties(properties);
        cells.Add(CommonModelName(index), model);
    }
}

void TurnAndMesh(tModelProp& properties)
{
    properties.m_modelSizeRotate = {.m_dRotateAngleX = 0.9, .m_dRotateAngleY = 0.5, .m_dRotateAngleZ = 0.2};
    properties.m_vertexAtom.m_nDisplayMode = ATOM_MESH;
}

constexpr Sheet::Grid kGrid{.columns = 7, .width = 250, .height = 220};
const Sheet kModels{"models", kGrid, [](SheetCells& cells) { AddModels(cells, [](tModelProp&) {}); }};
const Sheet kTurnedModels{"models-turned", kGrid, [](SheetCells& cells) { AddModels(cells, TurnAndMesh); }};

} // namespace
