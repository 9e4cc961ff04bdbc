#include "objects/model/ModelObj.h"

#include "objects/model/CommonModels.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Between the model and a frame that is fitted to it, so that the border can be grabbed without picking a ball.
constexpr float kFitMargin = 6;
constexpr int kInvalidMargin = 20;

// The working directory may be anybody's, so nothing but a regular file is written. A failure is of no concern.
void WriteTrace(const char* fileName, double angle)
{
    const int file = open(fileName, O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (file < 0)
        return;
    struct stat status = {};
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && ftruncate(file, 0) == 0) {
        const QByteArray line = QByteArray::number(angle, 'f') + '\n';
        [[maybe_unused]] const auto written = write(file, line.constData(), line.size());
    }
    close(file);
}

void TurnAxis(double& axisAngle, double step, const char* traceFile)
{
    if (!std::isfinite(step) || step == 0)
        return;
    axisAngle = NormalizeAngle(axisAngle + step);
    WriteTrace(traceFile, axisAngle);
}

} // namespace

CModelObj::CModelObj(int commonModel) : CLabBaseObj(LABOBJ_MODEL), m_molecule(BuildCommonModel(commonModel)) {}

CModelObj::CModelObj(const CModelObj& other)
    : CLabBaseObj(other), LineStyled(other), FillStyled(other), FontStyled(other), m_molecule(other.m_molecule),
      m_look(other.m_look), m_defaults(other.m_defaults), m_bAutoFit(other.m_bAutoFit)
{}

void CModelObj::Serialize(CArchive& ar)
{
    CLabBaseObj::Serialize(ar);
    m_dRotateAngle = 0;
    for (tBondLineProp& bond : m_look.m_bonds) {
        SerializeLineStyle(bond.m_Line, ar);
        ar.Fields(bond.m_fLength);
        ar.Require(bond.m_fLength >= 0 && bond.m_fLength <= kMaxModelBondLength);
    }
    SerializeFontProp(m_look.m_font, ar);
    ar.Fields(m_look.m_dRotateAngleX, m_look.m_dRotateAngleY, m_look.m_dRotateAngleZ, m_look.m_nPlacement, m_bAutoFit);
    SerializeAtomProp(m_defaults.m_center, ar);
    SerializeAtomProp(m_defaults.m_vertex, ar);
    m_molecule.Serialize(ar);
}

bool CModelObj::Attach(PieceFamily family, int number)
{
    const std::optional<tPiece> piece = MakePiece(family, number);
    Snapshot before = CaptureState();
    if (!piece || !m_molecule.Attach(*piece, m_defaults))
        return false;
    HoldBalls();
    return RecordIfChanged(OBJCMD_PROPERTIES, std::move(before));
}

void CModelObj::SelectAttachPoint(PointF pt)
{
    const ModelScene scene = Scene();
    const int ball = scene.BallAt(pt);
    m_molecule.Select(ball, scene.NearestSlot(pt, ball));
}

InnerDeletion CModelObj::DeleteInner()
{
    Snapshot before = CaptureState();
    const bool deleted = m_molecule.DeleteCurrentBall() && RecordIfChanged(OBJCMD_PROPERTIES, std::move(before));
    return deleted ? InnerDeletion::Deleted : InnerDeletion::Nothing;
}

void CModelObj::ForEachBallStyle(const std::function<void(tAtomProp&)>& edit)
{
    std::ranges::for_each(m_molecule.EditBalls(), edit);
    edit(m_defaults.m_center);
    edit(m_defaults.m_vertex);
}

void CModelObj::Scale(float factor)
{
    Snapshot before = CaptureState();
    for (tBondLineProp& bond : m_look.m_bonds)
        bond.m_fLength = std::min(bond.m_fLength * factor, kMaxModelBondLength);
    ForEachBallStyle([=](tAtomProp& ball) {
        if (ball.m_nRadius > 0)
            ball.m_nRadius = std::clamp(qRound(ball.m_nRadius * factor), 1, kMaxBallRadius);
    });
    HoldBalls();
    RecordIfChanged(OBJCMD_RESHAPE, std::move(before));
}

bool CModelObj::PushRotateCommand()
{
    // Only a model that was turned may have outgrown its frame.
    if (m_turnStart.Differs())
        HoldBalls();
    return RecordIfChanged(OBJCMD_RESHAPE, std::exchange(m_turnStart, {}));
}

void CModelObj::RotateX(double angle)
{
    TurnAxis(m_look.m_dRotateAngleX, angle, "FileX.txt");
}

void CModelObj::RotateY(double angle)
{
    TurnAxis(m_look.m_dRotateAngleY, angle, "FileY.txt");
}

void CModelObj::RotateZ(double angle)
{
    TurnAxis(m_look.m_dRotateAngleZ, angle, "FileZ.txt");
}

void CModelObj::DrawAt(Canvas& canvas, const RectF& rc) const
{
    const ModelScene scene(m_molecule, m_look, rc);
    if (m_bShowAxes)
        scene.DrawAxes(canvas);
    scene.Draw(canvas);
}

void CModelObj::DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const
{
    canvas.InvertOutline(ModelScene(m_molecule, m_look, rc).Skeleton().AddRectangle(rc));
}

void CModelObj::DrawSelection(Canvas& canvas) const
{
    canvas.Stroke(Path().AddRectangle(m_rcObj), {kGrey, 1, DASH_DOT});
    DrawSizeHandles(canvas);
    Scene().DrawEditMarks(canvas);
}

// Measured away from the frame, so that the size does not depend on where the model lies.
RectF CModelObj::FittedContent() const
{
    const RectF content = ModelScene(m_molecule, m_look, {}).Bounds().Inflated(kFitMargin);
    return {content.x, content.y, std::ceil(content.w), std::ceil(content.h)};
}

void CModelObj::ResizeFrame(float width, float height)
{
    if (m_rcObj.w == width && m_rcObj.h == height)
        return;
    const RectF old = m_rcObj.Normalized();
    m_rcObj = m_look.m_nPlacement == MODEL_CENTERED ? RectF::Around(old.Center(), width, height)
                                                    : RectF(old.x, old.y, width, height);
    ResetRotateCenter();
}

void CModelObj::Settle()
{
    if (m_bAutoFit && !m_molecule.Balls().empty()) {
        const RectF content = FittedContent();
        ResizeFrame(content.w, content.h);
    }
}

void CModelObj::HoldBalls()
{
    if (m_molecule.Balls().empty())
        return;
    const RectF content = FittedContent();
    const RectF frame = m_rcObj.Normalized();
    // By whole units on both sides, so that a frame on whole units stays there.
    const auto grown = [](float size, float wanted) {
        return size >= wanted ? size : size + 2 * std::ceil((wanted - size) / 2);
    };
    if (frame.w < content.w || frame.h < content.h)
        ResizeFrame(grown(frame.w, content.w), grown(frame.h, content.h));
}

void CModelObj::HoldBallsIfChanged(const RectF& contentBefore)
{
    if (FittedContent() != contentBefore)
        HoldBalls();
}

bool CModelObj::HitTest(PointF pt) const
{
    return m_rcObj.Contains(pt) || HitTestBorder(pt) || Scene().BallAt(pt) != kNoIndex;
}

void CModelObj::FollowGroup(const FrameMap& map)
{
    m_rcObj = map(m_rcObj);
    ResetRotateCenter();
}

RectF CModelObj::GetBounds() const
{
    const ModelScene scene = Scene();
    return m_rcObj.United(m_bShowAxes ? scene.BoundsWithAxes() : scene.Bounds());
}

Rect CModelObj::GetInvalidRect() const
{
    return GetBounds().Truncated().Inflated(kInvalidMargin);
}
