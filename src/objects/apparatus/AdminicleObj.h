// One of the 42 small pieces of equipment and material that stand beside the vessels: a stopper, a flame, a battery.
#pragma once

#include "objects/apparatus/AdminicleKinds.h"
#include "objects/apparatus/PiecedObj.h"

class CAdminicleObj : public CPiecedObj
{
public:
    static constexpr std::string_view kClassName = "CAdminicleObj";

    explicit CAdminicleObj(int kind = AK_JET_TUBE) : CPiecedObj(LABOBJ_ADMINICLE), m_nKind(kind) {}

    std::string_view ClassName() const override { return kClassName; }
    void Serialize(CArchive& ar) override;
    ObjectPtr Clone() const override { return std::make_shared<CAdminicleObj>(*this); }

    int GetKind() const { return m_nKind; }

    tShapeProp GetProperties() const { return {m_line, m_fill, GetSizeRotateProp()}; }
    void SetProperties(const tShapeProp& properties) { ApplyEdited(properties); }
    // Sets a new object up. Its kind's own styles override the record's. Records nothing.
    void ApplyProperties(const tShapeProp& properties);
    bool HasOwnStyles() const override { return AdminicleHasOwnStyles(m_nKind); }

    void DrawAt(Canvas& canvas, const RectF& rc) const override;
    void DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const override;

    void Settle() override;
    void SettleWhileSizing() override;
    bool EndReshape() override;

private:
    Pieces PiecesAt(const RectF& rc) const override;
    Pieces PickedPieces() const override;
    void DrawMeterLetter(Canvas& canvas, const RectF& rc) const;

    // The frame as it will be once it has settled.
    RectF Settled(const RectF& rc) const;
    void CorrectDraggedFrame(const RectF& corrected);

    int m_nKind;
};
