// The base of the formulas that are typed into a frame. The content starts at the frame's top-left corner and is
// neither scaled nor turned; a press on the border drags the object, and one inside it places the caret.
#pragma once

#include "objects/core/Capabilities.h"
#include "objects/core/LabBaseObj.h"

class CFormulaObj : public CLabBaseObj, public FontStyled, public TextEditable
{
public:
    tFontProp GetFontProp() const override { return m_font; }
    // Sets a new formula up. Records nothing.
    void SetFontProp(const tFontProp& font) { m_font = font; }

    void DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const override;
    bool HitTest(PointF pt) const override { return m_rcObj.Contains(pt); }
    std::optional<tHandleHit> HitHandle(PointF pt) override;
    bool IsTextAt(PointF pt) const override { return !HitTestBorder(pt); }

protected:
    using CLabBaseObj::CLabBaseObj;

    void ChangeFont(const FontEdit& edit) override;

    // Where the content starts in a frame, whichever way that was dragged.
    static Point OriginIn(const RectF& frame) { return frame.Normalized().TopLeft().Truncated(); }
    // Lets the frame take in the content, which can be clicked only inside it, with room to spare beyond it. It never
    // shrinks.
    void GrowFrame(float spare = 0);
    // The eight handles of the unturned frame.
    void DrawUprightHandles(Canvas& canvas) const;
    // Both kinds of formula store these first, after the base part. Not in the order of other classes' fonts:
    // existing files depend on it.
    void SerializeBorderAndFont(CArchive& ar);

    tFontProp m_font;
    Color m_clrBorder = kBlack; // Nothing draws with these two, but files hold them.
    float m_fBorderWidth = 6;
};

// One of the dotted rectangles that show what is being edited.
void DrawEditMark(Canvas& canvas, const Rect& rc);
