// What the toolbars report to the view, and what they show of the selected object.
#include "app/View.h"
#include "objects/core/CompositeObj.h"
#include "palettes/PaletteHub.h"

#include <algorithm>

namespace {

// What the style buttons show: a group's active member, or else the object chosen last. A group itself shows none.
ObjectPtr StyledObject(const CStelvarionView& view)
{
    const ObjectPtr member = view.ActiveMember();
    return member ? member : view.Selection().GetLast();
}

template <class T>
T* StyleTarget(const CStelvarionView& view)
{
    return dynamic_cast<T*>(StyledObject(view).get());
}

bool TargetIs(const CStelvarionView& view, int classTags)
{
    const auto* object = StyleTarget<CLabBaseObj>(view);
    return object && object->HasObjFlag(classTags);
}

using Takes = bool (*)(const CLabBaseObj& object);

bool TakesAny(const CLabBaseObj&)
{
    return true;
}

// Whether the object can hold a fill or contents.
bool CanBeFilled(const CLabBaseObj& object)
{
    const auto* filled = dynamic_cast<const FillStyled*>(&object);
    return filled && filled->CanBeFilled();
}

// What a pick of a T's style reaches: a group's active member alone, or else every selected object that is a T and
// takes it, whichever was chosen last. A group selected whole takes none.
template <class T>
ObjectList Takers(const CStelvarionView& view, Takes takes = TakesAny)
{
    const ObjectPtr member = view.ActiveMember();
    ObjectList takers;
    for (const ObjectPtr& object : member ? ObjectList{member} : view.Selection().Objects()) {
        if (dynamic_cast<T*>(object.get()) && takes(*object))
            takers.push_back(object);
    }
    return takers;
}

// Runs edit(T&) on each of the takers, as one undo step. A member's step belongs to its group on the page.
template <class T, class Edit>
void ChangeTakers(CStelvarionView& view, const ObjectList& takers, Edit edit)
{
    const auto each = [&](CLabBaseObj& object) { edit(dynamic_cast<T&>(object)); };
    if (takers.empty())
        return;
    if (view.ActiveMember())
        view.Change(view.Selection().GetLast(), takers.front(), [&] { each(*takers.front()); });
    else
        view.ChangeEach(takers, each);
}

// A font goes to an active member, or else to every selected object that shows text.
template <class Edit>
void ChangeFonts(CStelvarionView& view, Edit edit)
{
    ChangeTakers<FontStyled>(view, Takers<FontStyled>(view), edit);
}

// How a T takes the fields of a record that a pick set, keeping the rest: a flame keeps its yellow outline under a new
// width.
template <class T, class Style>
using TakeStyle = void (*)(T& object, const Style& picked, StyleFields<Style> fields);

constexpr TakeStyle<LineStyled, tLineStyle> kLine = [](LineStyled& object, const tLineStyle& picked,
                                                       LineFields fields) { object.TakeLineFields(picked, fields); };
constexpr TakeStyle<FillStyled, tFillStyle> kFill = [](FillStyled& object, const tFillStyle& picked,
                                                       FillFields fields) { object.TakeFillFields(picked, fields); };
constexpr TakeStyle<ContentsHolder, tFillStyle> kLiquidFill = [](ContentsHolder& object, const tFillStyle& picked,
                                                                 FillFields fields) {
    object.SetLiquidFill(fields.Merged(object.GetLiquidFill(), picked));
};
constexpr TakeStyle<ContentsHolder, tFillStyle> kSolidFill = [](ContentsHolder& object, const tFillStyle& picked,
                                                                FillFields fields) {
    object.SetSolidFill(fields.Merged(object.GetSolidFill(), picked));
};

// Gives the takers the fields that a pick set, and the default too unless that is null. The default comes first, since
// the step that records the change shows the defaults on the buttons.
template <class T, class Style>
void TakePick(CStelvarionView& view, const ObjectList& takers, TakeStyle<T, Style> take, Style* fallback,
              const Style& picked, StyleFields<Style> fields)
{
    if (takers.empty())
        return;
    if (fallback)
        *fallback = fields.Merged(*fallback, picked);
    ChangeTakers<T>(view, takers, [&](T& object) { take(object, picked, fields); });
}

// Like a command, a report first ends the gesture in progress.
template <class... Arguments, class Handler>
void Receive(CStelvarionView& view, PaletteHub& hub, void (PaletteHub::*report)(Arguments...), Handler handler)
{
    QObject::connect(&hub, report, &view, [&view, handler](Arguments... arguments) {
        view.EndGesture();
        handler(arguments...);
    });
}

} // namespace

void CStelvarionView::BindPaletteMessages()
{
    Receive(*this, m_hub, &PaletteHub::Picked, [this](tPaletteMessage message, int choice) {
        const ObjectPtr selected = m_selLabObj.GetCount() == 1 ? m_selLabObj.GetLast() : nullptr;
        const bool seenBefore = selected && selected->GetUnseen() == Unseen::Nothing;
        const int before = m_history.Index();
        if (const auto pick = m_picks.find(message); pick != m_picks.end())
            pick->second(choice);
        // A group picked into a formula shows nothing until it is typed into.
        if (seenBefore && m_history.Index() == before + 1)
            HoldWhileUnseen(before, selected, Unseen::Parts);
        setFocus();
    });
    Receive(*this, m_hub, &PaletteHub::TextPicked, [this](const QString& text) { OnCommonTextMsg(text); });
    connect(&m_hub, &PaletteHub::FocusReleased, this, [this] { setFocus(); });
    BindFontMessages();
    BindStyleMessages();
}

void CStelvarionView::OnCommonTextMsg(const QString& text)
{
    // The text goes in as if it were typed.
    const auto insert = [&](TextEditable& object) {
        if (object.InsertText(text))
            GrowWithText(*m_selLabObj.GetLast());
    };
    if (ChangeSelected<TextEditable>(insert)) {
        PlaceCaret();
    } else {
        m_strToolText = text;
        ArmTool(ID_COMMONTEXT);
    }
    setFocus();
}

void CStelvarionView::BindFontMessages()
{
    LogFont& font = m_defaults.m_font.m_lf;
    Receive(*this, m_hub, &PaletteHub::FontColorChanged, [this](std::uint32_t colorRef) {
        m_defaults.m_font.m_clrText = {colorRef};
        ChangeFonts(*this, [=](FontStyled& object) { object.SetTextColor({colorRef}); });
    });
    Receive(*this, m_hub, &PaletteHub::FontSizeChanged, [this, &font](int height) {
        font.lfHeight = height;
        ChangeFonts(*this, [=](FontStyled& object) { object.SetFontHeight(height); });
    });
    Receive(*this, m_hub, &PaletteHub::FontFaceChanged, [this, &font](const QString& face) {
        font.lfFaceName = face;
        ChangeFonts(*this, [&](FontStyled& object) { object.SetFaceName(face); });
    });

    // Bold and italic turn what the buttons show over, for the default and the texts alike.
    const auto toggleBold = [this, &font] {
        font.lfWeight = ShownFont().m_lf.lfWeight == kBoldWeight ? 0 : kBoldWeight;
        ChangeFonts(*this, [&](FontStyled& object) { object.SetFontWeight(font.lfWeight); });
    };
    const auto toggleItalic = [this, &font] {
        font.lfItalic = !ShownFont().m_lf.lfItalic;
        ChangeFonts(*this, [&](FontStyled& object) { object.SetFontItalic(font.lfItalic); });
    };
    OnCommand(ID_FONT_BOLD, {.run = toggleBold, .checked = [this] { return ShownFont().m_lf.lfWeight != 0; }});
    OnCommand(ID_FONT_ITALIC, {.run = toggleItalic, .checked = [this] { return ShownFont().m_lf.lfItalic != 0; }});
}

// A fill pick on objects that hold none, a typed formula or a group selected whole, would change nothing: the button is
// grey there. With nothing selected it stays live, as every palette does.
void CStelvarionView::ShowWhereFillsReach()
{
    const bool selected = ActiveMember() || !m_selLabObj.IsEmpty();
    emit m_hub.ShowFillReached(!selected || !Takers<FillStyled>(*this, CanBeFilled).empty());
}

// What the font bar shows: the font of the text that a font pick reaches, which undo and redo change too, or else the
// default font.
tFontProp CStelvarionView::ShownFont() const
{
    const auto* text = StyleTarget<FontStyled>(*this);
    return text ? text->GetFontProp() : m_defaults.m_font;
}

// A style becomes the default only by way of an object that takes it.
void CStelvarionView::BindStyleMessages()
{
    Receive(*this, m_hub, &PaletteHub::LineChanged, [this](const tLineStyle& line, LineFields picked) {
        TakePick(*this, Takers<LineStyled>(*this), kLine, &m_defaults.m_line, line, picked);
    });
    Receive(*this, m_hub, &PaletteHub::FillChanged, [this](const tFillStyle& fill, FillFields picked) {
        const ObjectList takers = Takers<FillStyled>(*this, CanBeFilled);
        // A skeletal structure's fill is no default.
        const bool handsOn = std::ranges::any_of(
            takers, [](const ObjectPtr& object) { return !object->HasObjFlag(LABOBJ_UNIFORMORGANIC); });
        TakePick(*this, takers, kFill, handsOn ? &m_defaults.m_fill : nullptr, fill, picked);
    });
    Receive(*this, m_hub, &PaletteHub::LiquidColorChanged, [this](std::uint32_t argb) {
        const ObjectList takers = Takers<ContentsHolder>(*this, CanBeFilled);
        if (!takers.empty())
            m_defaults.m_liquidLine.m_clrLine = {argb};
        ChangeTakers<ContentsHolder>(*this, takers, [=](ContentsHolder& object) { object.SetLiquidColor({argb}); });
    });
    Receive(*this, m_hub, &PaletteHub::LiquidFillChanged, [this](const tFillStyle& fill, FillFields picked) {
        TakePick(*this, Takers<ContentsHolder>(*this, CanBeFilled), kLiquidFill, &m_defaults.m_liquidFill, fill,
                 picked);
    });
    Receive(*this, m_hub, &PaletteHub::SolidFillChanged, [this](const tFillStyle& fill, FillFields picked) {
        TakePick(*this, Takers<ContentsHolder>(*this, CanBeFilled), kSolidFill, &m_defaults.m_solidFill, fill, picked);
    });
}

// The style buttons show what new objects get: the selected object's styles, unless they are its kind's own.
void CStelvarionView::UpdateStyleBarFromSelection()
{
    const auto* outlined = StyleTarget<LineStyled>(*this);
    // The buttons show one object's styles at most, which the others selected need not have.
    emit m_hub.ShowStylesUnshown((outlined && outlined->HasOwnStyles()) || StyleTarget<ContentsHolder>(*this) ||
                                 m_selLabObj.GetCount() > 1);
    if (outlined && !outlined->HasOwnStyles()) {
        m_defaults.m_line = outlined->GetLineStyle();
        if (const auto* filled = StyleTarget<FillStyled>(*this))
            m_defaults.m_fill = filled->GetFillStyle();
        // Of what a vessel holds, only the liquid's fill is handed on; the liquid's colour and the solid are its own,
        // and so is all that a free shape holds.
        if (const auto* holder = StyleTarget<ContentsHolder>(*this); holder && TargetIs(*this, LABOBJ_CONTAINER))
            m_defaults.m_liquidFill = holder->GetLiquidFill();
    }
    emit m_hub.ShowLine(m_defaults.m_line);
    emit m_hub.ShowFill(m_defaults.m_fill);
    emit m_hub.ShowLiquidColor(m_defaults.m_liquidLine.m_clrLine.argb);
    emit m_hub.ShowSolidFill(m_defaults.m_solidFill);
    // A formula's or a skeletal structure's font is the next text's too.
    if (const auto* text = StyleTarget<FontStyled>(*this);
        text && TargetIs(*this, LABOBJ_ORGANIC | LABOBJ_UNIFORMORGANIC))
        m_defaults.m_font = text->GetFontProp();
    emit m_hub.ShowFont(ShownFont());
}
