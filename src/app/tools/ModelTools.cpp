#include "app/Cursors.h"
#include "app/tools/Tools.h"
#include "objects/model/CommonModels.h"
#include "objects/model/ModelObj.h"

namespace {

constexpr float kFrameSize = 150;
constexpr RectF kCommonModelFrame(200, 200, kFrameSize, kFrameSize);

struct tPieceTool
{
    tPaletteMessage message;
    tCommandId tool;
    bool (CModelObj::*attach)(int piece);
};

constexpr tPieceTool kPieceTools[] = {
    {WM_PICK_SINGLEBOND, ID_SINGLEBOND, &CModelObj::AttachSingleBondPart},
    {WM_PICK_DOUBLEBOND, ID_DOUBLEBOND, &CModelObj::AttachDoubleBondPart},
    {WM_PICK_THREEBOND, ID_THREEBOND, &CModelObj::AttachThreeBondPart},
    {WM_PICK_RADICELBOND, ID_RADICELBOND, &CModelObj::AttachRadicelBondPart},
    {WM_PICK_BENZENEBOND, ID_BENZENEBOND, &CModelObj::AttachBenzeneBondPart},
};

// Turns a model about one axis, named by its command. A drag across the whole frame is one full turn.
class TurnGesture : public Gesture
{
public:
    TurnGesture(CStelvarionView& view, std::shared_ptr<CModelObj> model, tCommandId axis)
        : Gesture(view, MOUSE_MODEL_ROTATE), m_pModel(std::move(model)), m_nAxis(axis)
    {
        m_pModel->BeginTurn();
    }

    void Move(Point from, Point to) override
    {
        const auto turn = [](int distance, float extent) { return extent == 0 ? 0 : 2 * kPi * distance / extent; };
        const RectF frame = m_pModel->GetRect();
        if (m_nAxis == ID_MODEL_ROTATE_X)
            m_pModel->RotateX(turn(to.y - from.y, frame.h));
        else if (m_nAxis == ID_MODEL_ROTATE_Y)
            m_pModel->RotateY(turn(to.x - from.x, frame.w));
        else
            m_pModel->RotateZ(turn(to.x - from.x, frame.w));
        m_ptLast = to;
    }

    void End() override
    {
        m_view.Change(m_pModel, [this] {
            if (m_pModel->PushRotateCommand())
                m_pModel->SelectAttachPoint(*m_ptLast);
        });
    }

    void DrawOverlay(Canvas& canvas) const override
    {
        if (m_ptLast)
            m_pModel->DrawDragOutline(canvas);
    }

private:
    const std::shared_ptr<CModelObj> m_pModel;
    const tCommandId m_nAxis;
    std::optional<Point> m_ptLast;
};

void AddModel(CStelvarionView& view, const std::shared_ptr<CModelObj>& model, const RectF& frame)
{
    model->SetRect(frame);
    model->HoldBalls();
    model->ResetRotateCenter();
    view.AddAndSelect(model);
}

void WireCreation(CStelvarionView& view)
{
    for (const tPieceTool& row : kPieceTools) {
        view.OnPickInsertOrArm<CModelObj>(row.message, row.tool, row.attach);
        view.OnTool(row.tool, [&view, &row](int piece, Point pt) {
            const auto model = std::make_shared<CModelObj>();
            std::invoke(row.attach, *model, piece);
            AddModel(view, model, RectF::Around(pt, kFrameSize, kFrameSize));
        });
    }
    view.OnTool(ID_MODEL_AREA, [&view](int, Point pt) { view.DragOut(NewObjectAt<CModelObj>(pt)); });
    view.OnPick(WM_PICK_COMMONMODEL, [&view](int index) {
        if (index >= 0 && index < kCommonModelCount) {
            const auto model = std::make_shared<CModelObj>(index);
            AddModel(view, model, kCommonModelFrame);
            view.ShowObjects({model});
        }
    });
}

// The border drags a model. Inside it a press picks a ball, or turns the model while an axis is chosen.
void WireMouse(CStelvarionView& view, const std::shared_ptr<const tCommandId>& axis)
{
    const auto isInside = [](const tHit& hit) { return hit.IsBody() && !hit.m_pObject->HitTestBorder(hit.m_pt); };
    const auto press = [=, &view](const tHit& hit) {
        if (!isInside(hit))
            return false;
        const auto model = std::static_pointer_cast<CModelObj>(hit.m_pObject);
        if (*axis == ID_NONE) {
            model->SelectAttachPoint(hit.m_pt);
        } else {
            view.ShowCursor(MakeCursor(ToolCursor::Rotate));
            view.BeginGesture(std::make_unique<TurnGesture>(view, model, *axis));
        }
        return true;
    };
    const auto hover = [=](const tHit& hit) -> std::optional<QCursor> {
        if (!isInside(hit))
            return {};
        return *axis == ID_NONE ? QCursor() : MakeCursor(ToolCursor::RotateHover);
    };
    view.OnMouse(LABOBJ_MODEL, {press, hover});
}

} // namespace

void WireModels(CStelvarionView& view)
{
    const auto axis = std::make_shared<tCommandId>(ID_NONE);
    WireCreation(view);
    WireMouse(view, axis);

    const auto hasModel = [&view] { return view.Selected<CModelObj>() != nullptr; };
    for (const tCommandId id : {ID_MODEL_ROTATE_X, ID_MODEL_ROTATE_Y, ID_MODEL_ROTATE_Z})
        view.OnCommand(id, {[=] { *axis = *axis == id ? ID_NONE : id; }, hasModel, [=] { return *axis == id; }});

    const auto showsAxes = [=, &view] { return hasModel() && view.Selected<CModelObj>()->ShowsAxes(); };
    const auto toggleAxes = [&view] {
        view.ChangeSelected<CModelObj>([](CModelObj& model) { model.ShowAxes(!model.ShowsAxes()); });
    };
    view.OnCommand(ID_MODEL_AXES, {toggleAxes, hasModel, showsAxes});

    const auto scaleBy = [&view](float factor) {
        return [&view, factor] { view.ChangeSelectedAlone<CModelObj>([=](CModelObj& model) { model.Scale(factor); }); };
    };
    view.OnCommand(ID_MODEL_SHRINK, {scaleBy(0.8f), hasModel});
    view.OnCommand(ID_MODEL_ENLARGE, {scaleBy(1.5f), hasModel});
}
