// What the toolbars report to the view, and what they show of the selected object.
#include "app/View.h"
#include "objects/core/CompositeObj.h"
#include "palettes/PaletteHub.h"

namespace {

// The others keep their lines to their property dialogs.
constexpr int kTakesToolbarLine = LABOBJ_CONTAINER | LABOBJ_HOBDESK | LABOBJ_PIPE | LABOBJ_ADMINICLE | LABOBJ_LINKER |
                                  LABOBJ_ARROW | LABOBJ_UNIFORM | LABOBJ_UNIFORMORGANIC;

// What the style picks reach and the style buttons show: a group's active member, or else the selected object. A group
// itself takes none.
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

// Whether the target can hold a fill or contents.
bool CanBeFilled(const CStelvarionView& view)
{
    const auto* filled = StyleTarget<FillStyled>(view);
    return filled && filled->CanBeFilled();
}

// Runs edit(T&) as one undo step if the target is a T. A member's step belongs to its group on the page.
template <class T, class Edit>
void ChangeTarget(CStelvarionView& view, Edit edit)
{
    if (T* const object = StyleTarget<T>(view))
        view.Change(view.Selection().GetLast(), StyledObject(view), [&] { edit(*object); });
}

// A font goes to an active member, or else to every selected object that shows text.
template <class Edit>
void ChangeFonts(CStelvarionView& view, Edit edit)
{
    if (view.ActiveMember())
        ChangeTarget<FontStyled>(view, edit);
    else
        view.ChangeEachSelected<FontStyled>(edit);
}

// One of the records of a T that the toolbars set.
template <class T, class Style>
struct tStyleOf
{
    Style (T::*get)() const;
    void (T::*set)(const Style&);
};

constexpr tStyleOf<LineStyled, tLineStyle> kLine{&LineStyled::GetLineStyle, &LineStyled::SetLineStyle};
constexpr tStyleOf<FillStyled, tFillStyle> kFill{&FillStyled::GetFillStyle, &FillStyled::SetFillStyle};
constexpr tStyleOf<ContentsHolder, tFillStyle> kLiquidFill{&ContentsHolder::GetLiquidFill,
                                                           &ContentsHolder::SetLiquidFill};
constexpr tStyleOf<ContentsHolder, tFillStyle> kSolidFill{&ContentsHolder::GetSolidFill, &ContentsHolder::SetSolidFill};

// If the target is a T, gives it the fields that a pick set, and the default too unless that is null. The rest stays
// as each had it: a flame keeps its yellow outline under a new width. The default comes first, since the step that
// records the change shows the defaults on the buttons.
template <class T, class Style>
void TakePick(CStelvarionView& view, tStyleOf<T, Style> style, Style* fallback, const Style& picked,
              StyleFields<Style> fields)
{
    if (!StyleTarget<T>(view))
        return;
    if (fallback)
        *fallback = fields.Merged(*fallback, picked);
    ChangeTarget<T>(view, [&](T& object) { (object.*style.set)(fields.Merged((object.*style.get)(), picked)); });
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
    if (ChangeSelected<TextEditable>([&](TextEditable& object) { object.InsertText(text); })) {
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
        if (TargetIs(*this, kTakesToolbarLine))
            TakePick(*this, kLine, &m_defaults.m_line, line, picked);
    });
    Receive(*this, m_hub, &PaletteHub::FillChanged, [this](const tFillStyle& fill, FillFields picked) {
        // A skeletal structure's fill is no default.
        tFillStyle* fallback = TargetIs(*this, LABOBJ_UNIFORMORGANIC) ? nullptr : &m_defaults.m_fill;
        if (CanBeFilled(*this))
            TakePick(*this, kFill, fallback, fill, picked);
    });
    Receive(*this, m_hub, &PaletteHub::LiquidColorChanged, [this](std::uint32_t argb) {
        if (CanBeFilled(*this) && StyleTarget<ContentsHolder>(*this)) {
            m_defaults.m_liquidLine.m_clrLine = {argb};
            ChangeTarget<ContentsHolder>(*this, [=](ContentsHolder& object) { object.SetLiquidColor({argb}); });
        }
    });
    Receive(*this, m_hub, &PaletteHub::LiquidFillChanged, [this](const tFillStyle& fill, FillFields picked) {
        if (CanBeFilled(*this))
            TakePick(*this, kLiquidFill, &m_defaults.m_liquidFill, fill, picked);
    });
    Receive(*this, m_hub, &PaletteHub::SolidFillChanged, [this](const tFillStyle& fill, FillFields picked) {
        if (CanBeFilled(*this))
            TakePick(*this, kSolidFill, &m_defaults.m_solidFill, fill, picked);
    });
}

// The style buttons show what new objects get: the selected object's styles, unless they are its kind's own.
void CStelvarionView::UpdateStyleBarFromSelection()
{
    const auto* outlined = StyleTarget<LineStyled>(*this);
    emit m_hub.ShowStylesUnshown((outlined && outlined->HasOwnStyles()) || StyleTarget<ContentsHolder>(*this));
    if (outlined && !outlined->HasOwnStyles()) {
        if (TargetIs(*this, kTakesToolbarLine))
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
