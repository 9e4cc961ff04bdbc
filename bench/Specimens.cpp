#include "Specimens.h"

#include "objects/apparatus/AdminicleObj.h"
#include "objects/apparatus/HobDeskObj.h"
#include "objects/library/Library.h"
#include "objects/model/CommonModels.h"
#include "objects/model/ModelObj.h"
#include "objects/setups/Setups.h"
#include "objects/shapes/ArrowObj.h"
#include "objects/shapes/ReverReactionObj.h"
#include "objects/shapes/UniformObj.h"
#include "objects/skeletal/Tools.h"
#include "objects/skeletal/UniformOrganicObj.h"
#include "objects/tubing/LinkerObj.h"
#include "objects/tubing/PipeObj.h"
#include "objects/vessel/ContainerObj.h"

#include <ranges>

namespace {

const RectF kUpright(0, 0, 60, 110);
const RectF kWide(0, 0, 110, 60);

template <class Object>
ObjectPtr Framed(int kind, const RectF& frame)
{
    auto object = std::make_shared<Object>(kind);
    auto properties = object->GetProperties();
    properties.m_sizeRotate = {frame, frame.Center()};
    object->ApplyProperties(properties);
    return object;
}

ObjectPtr Vessel(int variant)
{
    return Framed<CContainerObj>(variant % CK_COUNT, kUpright);
}

ObjectPtr Equipment(int variant)
{
    const int kind = variant % AK_COUNT;
    return Framed<CAdminicleObj>(kind, AdminicleProportions(kind).width.Applied(kUpright));
}

ObjectPtr Stand(int variant)
{
    return Framed<CHobDeskObj>(variant % HK_COUNT, RectF(0, 0, 110, 150));
}

ObjectPtr Tube(int variant)
{
    return Framed<CPipeObj>(variant % PK_COUNT, variant % 2 ? kUpright : kWide);
}

ObjectPtr Connector(int variant)
{
    static const std::vector<int> kinds = [] {
        std::vector<int> found;
        for (int kind = 0; kind <= LK_FREEHAND; ++kind) {
            if (LinkerKindInfo(kind).shape != LinkerShape::None)
                found.push_back(kind);
        }
        return found;
    }();
    const int kind = kinds[variant % kinds.size()];
    auto linker = std::make_shared<CLinkerObj>(kind);
    linker->StartAt({});
    linker->StretchTo({90, 70});
    if (kind >= LK_CURVE) {
        for (const PointF point : {PointF(100, 20), PointF(50, 0), PointF(20, 80)})
            linker->AppendPoint(point);
    }
    return linker;
}

ObjectPtr Arrow(int variant)
{
    return Framed<CArrowObj>(variant % ARK_COUNT, kWide);
}

ObjectPtr Graph(int variant)
{
    return Framed<CReverReactionObj>(variant % RRK_COUNT, kWide);
}

ObjectPtr FreeShape(int variant)
{
    auto shape = std::make_shared<CUniformObj>(USK_LINE + variant % (USK_STAR - USK_LINE + 1));
    shape->SetRect(kWide);
    shape->BuildShapeNodes();
    return shape;
}

ObjectPtr Model(int variant)
{
    auto model = std::make_shared<CModelObj>(variant % kCommonModelCount);
    model->SetRect({0, 0, 140, 140});
    model->ResetRotateCenter();
    return model;
}

// The library's equations and structures, and a typed formula among them.
ObjectPtr Formula(int variant)
{
    static const std::vector<int> items = [] {
        std::vector<int> found;
        for (int index = 0; index < kLibraryItemCount; ++index) {
            if (FindLibraryItem(index)->kind != LibraryItemKind::Header)
                found.push_back(index);
        }
        return found;
    }();
    const auto formula = variant % 4 == 0 ? std::make_shared<COrganicObj>(u"2H2 + O2 = 2H2O"_s)
                                          : MakeLibraryItem(items[variant % items.size()]);
    formula->SetRect(formula->CalcBounds());
    return formula;
}

// A bond, and at its end a ring or a text.
ObjectPtr Structure(int variant)
{
    const int ring = UO_TOOL_RING3 + variant % (UO_TOOL_BENZENE - UO_TOOL_RING3 + 2);
    auto structure = std::make_shared<CUniformOrganicObj>();
    structure->AddAtJoint({}, BOND_SINGLE + variant % (BOND_QUADRUPLE - BOND_SINGLE + 1));
    structure->DragHandle(HANDLE_JOINT_BASE + JOINT_END, {40, 20});
    if (ring <= UO_TOOL_BENZENE) {
        structure->AddAtJoint({40, 20}, ring);
    } else {
        structure->AddAtJoint({40, 20}, UO_TOOL_TEXT);
        structure->InsertText(u"CH2OH"_s);
    }
    return structure;
}

ObjectPtr Setup(int variant)
{
    const auto group = BuildSetup(variant % kSetupCount);
    group->RecalcBounds();
    group->ResetRotateCenter();
    return group;
}

// One row for each class that a page can hold.
constexpr ObjectPtr (*kClasses[])(int variant) = {
    Vessel, Equipment, Stand, Tube, Connector, Arrow, Graph, FreeShape, Model, Formula, Structure, Setup,
};
constexpr int kClassCount = std::ssize(kClasses);

// Nearest first.
std::vector<int> CellsAround(int centre)
{
    constexpr int kReach = 2;
    std::vector<int> cells;
    for (int row = -kReach; row <= kReach; ++row) {
        for (int column = -kReach; column <= kReach; ++column)
            cells.push_back(centre + row * kColumns + column);
    }
    const auto distance = [centre](int cell) { return Distance(CellCentre(cell), CellCentre(centre)); };
    std::ranges::stable_sort(cells, {}, distance);
    return cells;
}

} // namespace

PointF CellCentre(int index)
{
    return PointF(index % kColumns + 0.5f, index / kColumns + 0.5f) * kCellSize;
}

ObjectPtr MakeSpecimen(int index)
{
    ObjectPtr object = kClasses[index % kClassCount](index / kClassCount);
    object->Settle();
    object->Offset((CellCentre(index) - object->CalcBounds().Center()).Truncated());
    return object;
}

ObjectList MakePage(int count)
{
    ObjectList page;
    for (int index = 0; index < count; ++index)
        page.push_back(MakeSpecimen(index));
    return page;
}

ObjectList MakeNeighbourhood(int centre, int count)
{
    ObjectList page;
    for (const int cell : CellsAround(centre) | std::views::take(count))
        page.push_back(MakeSpecimen(cell));
    return page;
}

int NearestCell(int centre, ObjFlag classTag)
{
    for (const int cell : CellsAround(centre)) {
        if (MakeSpecimen(cell)->HasObjFlag(classTag))
            return cell;
    }
    return centre;
}

ObjectList MakeCatalogue()
{
    ObjectList catalogue;
    for (int id = 0; id < kSetupCount; ++id)
        catalogue.push_back(Setup(id));
    for (int index = 0; index < kLibraryItemCount; ++index) {
        if (auto formula = MakeLibraryItem(index)) {
            formula->SetRect(formula->CalcBounds());
            catalogue.push_back(formula);
        }
    }
    for (const ObjectPtr& object : catalogue) {
        object->Settle();
        object->Offset(-object->CalcBounds().TopLeft());
    }
    return catalogue;
}
