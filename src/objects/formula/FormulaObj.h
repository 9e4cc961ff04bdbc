// The base of the formulas that are typed into a frame. The content starts at the frame's top-left corner and is
// neither scaled nor turned; a press on the border drags the object, and one inside it places the caret. The frame
// can fit the content closely, so the border and the handles give way to what the content places there.
#pragma once

#include "objects/core/Capabilities.h"
#include "objects/core/LabBaseObj.h"

#include <optional>
#include <vector>

class CFormulaObj : public CLabBaseObj, public FontStyled, public TextEditable
{
public:
    tFontProp GetFontProp() const override { return m_font; }
    // Sets a new formula up. Records nothing.
    void SetFontProp(const tFontProp& font) { m_font = font; }

    void DrawDragOutlineAt(Canvas& canvas, const RectF& rc) const override;
    // The border is hit on either side of the frame's edge.
    bool HitTest(PointF pt) const override { return m_rcObj.Contains(pt) || HitTestBorder(pt); }
    std::optional<tHandleHit> HitHandle(PointF pt) override;
    bool IsTextAt(PointF pt) const override { return IsOnContent(pt) || !HitTestBorder(pt); }

protected:
    using CLabBaseObj::CLabBaseObj;

    void ChangeFont(const FontEdit& edit) override;

    // Whether the point lies on what the layout placed: a text, a sign, a mark, a bond.
    virtual bool IsOnContent(PointF pt) const = 0;
    // Where the content starts in a frame, whichever way that was dragged.
    static Point OriginIn(const RectF& frame) { return frame.Normalized().TopLeft().Truncated(); }
    // Steps the caret until it stands, settled, somewhere else than it started, so that Left and Right pass over a
    // stop drawn where the caret is already; without such a stop it is left where it started.
    template <class EditState, class Step, class Settle>
    static bool StepToAnotherStop(EditState& edit, Step step, Settle settle)
    {
        const EditState start = edit;
        while (step()) {
            const EditState stepped = edit;
            settle();
            if (edit != start)
                return true;
            edit = stepped;
        }
        edit = start;
        return false;
    }
    // The places that Left or Right went through, from where the key was first pressed, while the content stays as it
    // was: the other arrow leads back the same way, also where the stops in reading order would lead elsewhere.
    template <class Content, class EditState>
    struct tArrowTrail
    {
        Content m_content;
        ArrowKey m_key;
        std::vector<EditState> m_places;
    };
    // Steps as StepToAnotherStop does, or back along the trail with the other arrow.
    template <class Content, class EditState, class Step, class Settle>
    static bool StepAlongTrail(std::optional<tArrowTrail<Content, EditState>>& trail, const Content& content,
                               EditState& edit, ArrowKey key, Step step, Settle settle)
    {
        const bool onTrail = trail && trail->m_places.back() == edit && trail->m_content == content;
        if (onTrail && key != trail->m_key && trail->m_places.size() > 1) {
            trail->m_places.pop_back();
            edit = trail->m_places.back();
            return true;
        }
        const EditState from = edit;
        if (!StepToAnotherStop(edit, step, settle))
            return false;
        if (!onTrail || key != trail->m_key)
            trail = tArrowTrail<Content, EditState>{content, key, {from}};
        trail->m_places.push_back(edit);
        return true;
    }
    // What a top-level element of the content covers, with all that hangs on it, on its line.
    struct tElementExtent
    {
        int element;
        int line;
        Rect box;
    };
    // The element that a drag from the element `from` reaches at the point: on the line nearest to it, the first that
    // reaches past it, or else the last; as a character is, one is reached once the point has passed its middle, seen
    // from where the drag began. `from` where no element is laid out.
    static int ElementReached(const std::vector<tElementExtent>& extents, int from, Point at);
    // Lets the frame take in the content, which can be clicked only inside it, with room to spare beyond it. It never
    // shrinks.
    void GrowFrame(float spare = 0);
    // After a change of the font or the style, which can make the content smaller as well as larger: the frame keeps
    // the room that it had beyond the content before, so that one fitted to its text stays fitted, as after typing.
    void RefitFrame(const RectF& contentBefore);
    // A dialog that left the frame as it was refits it to what its other pages changed.
    void RefitFrameUnlessEdited(const RectF& frameBefore, const RectF& contentBefore, const tSizeRotateProp& edited);
    // The eight handles of the unturned frame.
    void DrawUprightHandles(Canvas& canvas) const;
    // Both kinds of formula store these first, after the base part. Not in the order of other classes' fonts:
    // existing files depend on it.
    void SerializeBorderAndFont(CArchive& ar);

    tFontProp m_font;
    Color m_clrBorder = kBlack; // Nothing draws with these two, but files hold them.
    float m_fBorderWidth = 6;
};

// A formula's layout, made again only when its content, style or font differ from those it was made of.
template <class Content, class Style, class Layout>
class LayoutCache
{
public:
    using LayOut = Layout (*)(const Content&, const Style&, const LogFont&);

    const Layout& Get(const Content& content, const Style& style, const LogFont& lf, LayOut layOut)
    {
        if (!m_entry || m_entry->m_content != content || m_entry->m_style != style || m_entry->m_lf != lf)
            m_entry = {content, style, lf, layOut(content, style, lf)};
        return m_entry->m_layout;
    }

private:
    struct tEntry
    {
        Content m_content;
        Style m_style;
        LogFont m_lf;
        Layout m_layout;
    };

    std::optional<tEntry> m_entry;
};

// One of the dotted rectangles that show what is being edited.
void DrawEditMark(Canvas& canvas, const Rect& rc);
