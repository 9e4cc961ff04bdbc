// The view's life cycle, its wiring, and its tool and selection.
#include "app/View.h"

#include "app/tools/Tools.h"
#include "objects/core/CompositeObj.h"

namespace {

// Takes away what only a selected object shows.
void Leave(CLabBaseObj& object)
{
    if (auto* text = dynamic_cast<TextEditable*>(&object))
        text->CollapseTextSelection();
    else if (auto* group = dynamic_cast<CCompositeObj*>(&object))
        group->DeactivateChild();
}

// These work on what is selected as it is, and so do not move on from a text that was begun.
constexpr tCommandId kCommandsThatStay[]{
    ID_EDIT_UNDO,       ID_EDIT_REDO, ID_EDIT_CUT,    ID_EDIT_COPY,        ID_EDIT_PASTE,     ID_EDIT_DELETE,
    ID_EDIT_PROPERTIES, ID_FONT_BOLD, ID_FONT_ITALIC, ID_FONT_SUPERSCRIPT, ID_FONT_SUBSCRIPT,
};

} // namespace

CStelvarionView::CStelvarionView(CStelvarionDoc& document, CommandTable& commands, PaletteHub& hub, QWidget* parent)
    : QAbstractScrollArea(parent), m_document(document), m_commands(commands), m_hub(hub)
{
    setAccessibleName(u"页面"_s);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);

    connect(&document, &CStelvarionDoc::AreaChanged, this, [this](const Rect& area) {
        Invalidate(area);
        if (area.right > m_reach.width() || area.bottom > m_reach.height())
            UpdateScrollBars();
    });
    connect(&document, &CStelvarionDoc::ContentsReplaced, this, &CStelvarionView::OnInitialUpdate);
    connect(&document, &CStelvarionDoc::Synchronized, this, [this] { m_nSavedIndex = m_history.Index(); });

    BindViewCommands();
    BindEditCommands();
    BindExchangeCommands();
    BindPaletteMessages();
    WireTools(*this);
    UpdateStyleBarFromSelection();
}

void CStelvarionView::OnInitialUpdate()
{
    m_pGesture.reset();
    m_pNewObj.reset();
    m_dragSet.reset();
    m_selLabObj.RemoveAll();
    m_history.Clear();
    m_unfilled = {};
    HideCaret();
    UpdateScrollBars();
    InvalidateAll();
    UpdateStates();
}

void CStelvarionView::UpdateStates()
{
    UpdateCaret();
    m_commands.Update();
    ShowWhereFillsReach();
}

void CStelvarionView::OnTool(tCommandId tool, std::function<void(int, Point)> press)
{
    m_tools[tool] = std::move(press);
}

void CStelvarionView::OnPick(tPaletteMessage message, std::function<void(int)> handler)
{
    m_picks[message] = std::move(handler);
}

void CStelvarionView::OnPickArm(tPaletteMessage message, tCommandId tool)
{
    OnPick(message, [this, tool](int kind) {
        if (kind != kNoKind)
            ArmTool(tool, kind);
    });
}

void CStelvarionView::OnCommand(tCommandId id, tCommandHandler handler)
{
    handler.run = [this, id, run = std::move(handler.run)] {
        if (std::ranges::count(kCommandsThatStay, id) == 0)
            MoveOn();
        else
            EndGesture();
        run();
    };
    m_commands.Bind(id, std::move(handler));
}

void CStelvarionView::ArmTool(tCommandId tool, int kind)
{
    // Every release disarms the tool, the one that began a text as well.
    if (tool != ID_NONE)
        DropLeftovers();
    m_nToolID = tool;
    m_nToolSubType = kind;
    UpdateStates();
}

ObjectPtr CStelvarionView::ActiveMember() const
{
    const auto* group = SelectedAlone<CCompositeObj>();
    return group ? group->GetActiveChild() : nullptr;
}

void CStelvarionView::Select(const ObjectList& objects)
{
    const CSelLabObj before = std::exchange(m_selLabObj, CSelLabObj(objects));
    ObjectList affected = m_selLabObj.Objects();
    for (const ObjectPtr& object : before) {
        if (!m_selLabObj.Contains(object)) {
            Leave(*object);
            affected.push_back(object);
        }
    }
    m_document.Refresh(affected);
    HideCaret();
    UpdateStates();
}
