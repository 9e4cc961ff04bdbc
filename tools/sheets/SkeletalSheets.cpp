#include "Sheet.h"
#include "objects/skeletal/UniformOrganicObj.h"

namespace {

// One bond along the angle, and whatever the further steps add.
std::shared_ptr<CUniformOrganicObj> Bond(int tool, double angle)
{
    auto structure = std::make_shared<CUniformOrganicObj>();
    structure->AddAtJoint({}, tool);
    structure->DragHandle(HANDLE_JOINT_BASE + JOINT_END, Polar({}, 40, angle));
    return structure;
}

void AddBonds(SheetCells& cells)
{
    for (int tool = BOND_SINGLE; tool <= BOND_QUADRUPLE; ++tool) {
        for (int variant = 0; variant < 4; ++variant) {
            const auto structure = Bond(tool, -variant * kPi / 4);
            for (int i = 0; i < variant; ++i)
                structure->ModifySelectedChild(tool);
            cells.Add(QString::number(tool), structure);
        }
    }
}

void AddRings(SheetCells& cells)
{
    for (int tool = UO_TOOL_RING3; tool <= UO_TOOL_BENZENE; ++tool) {
        for (const double angle : {-kPi / 2, 2.5}) {
            const auto grown = Bond(BOND_SINGLE, angle);
            grown->AddAtJoint(Polar({}, 40, angle), tool);
            cells.Add(u"%1 at a joint"_s.arg(tool), grown);

            const auto fused = Bond(BOND_WEDGE, angle);
            fused->ModifySelectedChild(tool);
            cells.Add(u"%1 fused"_s.arg(tool), fused);
        }
    }
    for (int quarter = 0; quarter < 8; ++quarter) {
        const auto labelled = Bond(BOND_SINGLE, quarter * kPi / 4);
        labelled->AddAtJoint(Polar({}, 40, quarter * kPi / 4), UO_TOOL_TEXT);
        labelled->InsertText(u"CH2OH"_s);
        cells.Add(u"text"_s, labelled, quarter % 2 == 0);
    }
}

const Sheet kBonds{"bonds", {.columns = 12, .width = 70, .height = 70}, AddBonds};
const Sheet kRings{"rings", {.columns = 8, .width = 170, .height = 170}, AddRings};

} // namespace
