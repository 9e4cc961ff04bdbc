// An atom's shell diagram: the nucleus with its charge written in it, and to its right up to four arcs, each broken by
// the number of electrons on that shell. Everything follows from the charge and a few sizes, so the frame is always
// worked out, never set; the view moves a diagram by its nucleus.
#pragma once

#include "objects/core/Capabilities.h"
#include "objects/core/LabBaseObj.h"

constexpr int kLeastCharge = 1;
constexpr int kMostCharge = 36;

// The electrons on each shell, innermost first. A charge of 0 or below shows one shell of that number, one above 36
// none.
std::vector<int> ShellCounts(int charge);

struct tElectronKernelProp
{
    float m_fKernelX = 100;
    float m_fKernelY = 100;
    int m_nCharge = 10;
    int m_nKernelRadius = 12;
    tLineStyle m_KernelLine{.m_fWidth = 2, .m_clrPatternFore = kBlack, .m_clrPatternBack = kBlack};
    tFillStyle m_KernelFill{.m_clrSolid = Color(0xC8000000),
                            .m_clrPatternFore = kBlack,
                            .m_clrPatternBack = kBlack,
                            .m_clrGradient1 = kBlack,
                            .m_clrGradient2 = kBlack};

    bool operator==(const tElectronKernelProp&) const = default;
};

struct tElectronLayerProp
{
    int m_nLayerSpace = 15;
    int m_nLayerAngle = 120; // degrees, centred on the line to the right of the nucleus
    tLineStyle m_LayerLine = tElectronKernelProp{}.m_KernelLine;

    bool operator==(const tElectronLayerProp&) const = default;
};

inline const tFontProp kShellDiagramFont{.m_lf = LogFont{.lfHeight = 16}};

struct tElectronStructProp
{
    tElectronKernelProp m_nucleus{};
    tElectronLayerProp m_shell{};
    tFontProp m_nucleusFont = kShellDiagramFont;
    tFontProp m_shellFont = kShellDiagramFont;

    bool operator==(const tElectronStructProp&) const = default;
};

class CElectronStructObj : public CLabBaseObj, public LineStyled, public FillStyled, public FontStyled
{
public:
    static constexpr std::string_view kClassName = "CElectronStructObj";

    CElectronStructObj() : CLabBaseObj(LABOBJ_ELECTRONSTRUCT) {}
    // A new diagram, whose nucleus is larger; its frame is set by RecalcRect.
    explicit CElectronStructObj(int charge);
    CElectronStructObj(const CElectronStructObj& other);

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(CArchive& ar) override;
    ObjectPtr Clone() const override { return std::make_shared<CElectronStructObj>(*this); }

    const tElectronStructProp& GetProperties() const { return m_prop; }
    // One undo step. The angle is folded into 0 to 360.
    void SetProperties(const tElectronStructProp& properties);
    // Sets a new diagram's nucleus. Records nothing.
    void SetKernelCenter(PointF center);
    // The toolbar reaches the nucleus font only.
    tFontProp GetFontProp() const override { return m_prop.m_nucleusFont; }
    // Its line is the nucleus's and the shells', and its fill the nucleus's; they are its own, and no default.
    tLineStyle GetLineStyle() const override { return m_prop.m_nucleus.m_KernelLine; }
    void SetLineStyle(const tLineStyle& line) override { TakeLineFields(line, LineFields::All()); }
    void TakeLineFields(const tLineStyle& picked, LineFields fields) override;
    bool HasOwnStyles() const override { return true; }
    tFillStyle GetFillStyle() const override { return m_prop.m_nucleus.m_KernelFill; }
    void SetFillStyle(const tFillStyle& fill) override;

    void DrawAt(Canvas& canvas, const RectF& rc) const override;
    void DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const override;
    void DrawSelection(Canvas& canvas) const override { DrawSizeHandles(canvas); }

    Rect GetInvalidRect() const override;
    // Its frame follows from the charge and its sizes, and the nucleus is always drawn.
    Unseen GetUnseen() const override { return Unseen::Nothing; }
    bool HitTest(PointF pt) const override { return m_rcObj.Contains(pt); }
    // No handle can be grabbed: the size follows from the charge.
    std::optional<tHandleHit> HitHandle(PointF) override { return {}; }
    void DragHandle(int, PointF) override {}
    void SetRect(const RectF&) override {}
    void RecalcRect() override;
    void Offset(PointF d) override;
    void FollowGroup(const FrameMap& map) override;
    // The drawing ignores any angle, so a diagram is neither turned nor flipped.
    bool Rotate(double) override { return false; }
    bool FlipHorizontal() override { return false; }
    bool FlipVertical() override { return false; }
    Snapshot CaptureGeometry() override { return CLabBaseObj::CaptureGeometry().With(m_prop.m_nucleus); }

private:
    void ChangeFont(const FontEdit& edit) override;
    int ShellCount() const { return static_cast<int>(ShellCounts(m_prop.m_nucleus.m_nCharge).size()); }
    PointF KernelCenterIn(const RectF& rc) const;
    double ShellRadius(int shell) const;
    Rect CountBox(int shell, const QString& count, PointF center) const;
    Rect KernelBox(PointF center) const;
    QString ChargeText() const;
    LogFont ChargeFont() const;
    void DrawKernel(Canvas& canvas, PointF center) const;
    void DrawLayer(Canvas& canvas, int shell, int count, PointF center) const;

    tElectronStructProp m_prop;
};
