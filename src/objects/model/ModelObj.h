// A ball-and-stick model in a frame. It grows piece by piece at its open bonds, and turns about three axes; the frame
// itself stays upright.
#pragma once

#include "objects/core/Capabilities.h"
#include "objects/core/LabBaseObj.h"
#include "objects/model/ModelScene.h"

constexpr float kMaxModelBondLength = 1000;

struct tModelSizeRotateProp
{
    double m_dRotateAngleX = 0;
    double m_dRotateAngleY = 0;
    double m_dRotateAngleZ = 0;
    int m_nPlacement = MODEL_CENTERED;
    bool m_bAutoFit = false;
    tSizeRotateProp m_sizeRotate{};

    bool operator==(const tModelSizeRotateProp&) const = default;
};

struct tModelProp
{
    tBondLineProp m_singleBond{};
    tBondLineProp m_doubleBond{};
    tBondLineProp m_tripleBond{};
    tAtomProp m_centerAtom{};
    tAtomProp m_vertexAtom{};
    tModelSizeRotateProp m_modelSizeRotate{};
    tFontProp m_font{};

    bool operator==(const tModelProp&) const = default;
};

class CModelObj : public CLabBaseObj, public LineStyled, public FillStyled, public FontStyled
{
public:
    static constexpr std::string_view kClassName = "CModelObj";

    CModelObj() : CLabBaseObj(LABOBJ_MODEL) {}
    // One of the built-in molecules.
    explicit CModelObj(int commonModel);
    CModelObj(const CModelObj& other);

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(CArchive& ar) override;
    ObjectPtr Clone() const override { return std::make_shared<CModelObj>(*this); }

    const Molecule& GetMolecule() const { return m_molecule; }
    // The model as it lies in its frame.
    ModelScene Scene() const { return {m_molecule, m_look, m_rcObj}; }

    // Each attaches a piece of one palette as an undo step; false when there is no such piece or it does not fit.
    bool AttachSingleBondPart(int piece) { return Attach(PieceFamily::Single, piece); }
    bool AttachDoubleBondPart(int piece) { return Attach(PieceFamily::Double, piece); }
    bool AttachThreeBondPart(int piece) { return Attach(PieceFamily::Triple, piece); }
    bool AttachRadicelBondPart(int piece) { return Attach(PieceFamily::Group, piece); }
    bool AttachBenzeneBondPart(int piece) { return Attach(PieceFamily::Benzene, piece); }
    // Picks the ball at the point, and the open bond nearest to it.
    void SelectAttachPoint(PointF pt);
    InnerDeletion DeleteInner() override;
    // Multiplies the bond lengths and the radii, as an undo step.
    void Scale(float factor);
    // Grows the frame where the model reaches beyond it, so that every ball lies inside, clear of the border. Each
    // change of the model's own (a piece, a turn, a scale, a dialog edit) does this too; resizing the frame does not.
    void HoldBalls();

    // A turn with the mouse: BeginTurn, any number of steps, and PushRotateCommand, which records it unless the angles
    // are as they were. Each step also writes the axis's angle to its trace file in the working directory.
    void BeginTurn() { m_turnStart = CaptureState(); }
    void RotateX(double angle);
    void RotateY(double angle);
    void RotateZ(double angle);
    bool PushRotateCommand();

    // The axes are an aid to turning: neither recorded nor saved.
    bool ShowsAxes() const { return m_bShowAxes; }
    void ShowAxes(bool show) { m_bShowAxes = show; }

    tModelProp GetProperties() const;
    // Of the two ball styles, only the fields that were edited are applied, to the balls that m_nApplyTo names.
    void SetProperties(const tModelProp& properties);
    tFontProp GetFontProp() const override { return m_look.m_font; }
    // Its line is that of its bonds, as in its dialog: the single bond's is shown, and a pick reaches all three, each
    // keeping what the pick leaves. They are its own, and no default.
    tLineStyle GetLineStyle() const override { return m_look.m_bonds.front().m_Line; }
    void SetLineStyle(const tLineStyle& line) override { TakeLineFields(line, LineFields::All()); }
    void TakeLineFields(const tLineStyle& picked, LineFields fields) override;
    bool HasOwnStyles() const override { return true; }
    // Its fill is that of its balls, as on its atom pages: the centre atom's is shown, and a pick reaches every ball,
    // and those of pieces yet to come, each keeping what the pick leaves.
    tFillStyle GetFillStyle() const override { return ShownAtom(ROLE_CENTER).m_fill; }
    void SetFillStyle(const tFillStyle& fill) override { TakeFillFields(fill, FillFields::All()); }
    void TakeFillFields(const tFillStyle& picked, FillFields fields) override;

    void DrawAt(Canvas& canvas, const RectF& rc) const override;
    void DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const override;
    void DrawSelection(Canvas& canvas) const override;
    void Settle() override;
    void SettleWhileSizing() override {}

    Unseen GetUnseen() const override { return m_molecule.Balls().empty() ? Unseen::Whole : Unseen::Nothing; }
    bool HitTest(PointF pt) const override;
    std::optional<tHandleHit> HitHandle(PointF pt) override { return HitSizeHandle(pt); }
    void FollowGroup(const FrameMap& map) override;
    RectF GetBounds() const override;
    Rect GetInvalidRect() const override;

private:
    // The smallest frame that holds the model, measured away from its frame.
    RectF FittedContent() const;
    // Where the placement keeps the model still.
    void ResizeFrame(float width, float height);
    void HoldBallsIfChanged(const RectF& contentBefore);
    Snapshot CaptureState() { return CaptureGeometry().With(m_molecule, m_look, m_defaults, m_bAutoFit); }
    bool Attach(PieceFamily family, int number);
    void ChangeFont(const FontEdit& edit) override;
    void ApplyFont(const tFontProp& font);
    void ApplyAtomEdit(const tAtomProp& shown, const tAtomProp& edited);
    int ShownBall(int role) const;
    tAtomProp ShownAtom(int role) const;
    void ForEachBallStyle(const std::function<void(tAtomProp&)>& edit);

    Molecule m_molecule;
    tModelLook m_look;
    tBallDefaults m_defaults;
    bool m_bAutoFit = false;
    bool m_bShowAxes = false;
    Snapshot m_turnStart;
};
