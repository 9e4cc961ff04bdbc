// Every change to the page passes through here, so that it is recorded, can be undone, and marks the page as modified.
#include "app/View.h"
#include "objects/core/CompositeObj.h"

#include <ranges>

namespace {

void SettleAll(const ObjectList& objects)
{
    for (const ObjectPtr& object : objects)
        object->Settle();
}

// Runs an edit of a member of a group on the page, or of the object itself, and settles the object on the page. A
// group's frame holds its members, so a member that moves or changes its size takes the frame along.
void EditMember(const ObjectPtr& owner, const ObjectPtr& member, const std::function<void()>& edit)
{
    const Snapshot geometry = member->CaptureGeometry();
    edit();
    if (auto* group = dynamic_cast<CCompositeObj*>(owner.get()); group && member != owner && geometry.Differs()) {
        group->RecalcBounds();
        group->ResetRotateCenter();
    }
    owner->Settle();
}

// Runs the edit, and returns the number of steps that the member recorded, less those that changed nothing.
int RecordedSteps(const ObjectPtr& owner, const ObjectPtr& member, const std::function<void()>& edit)
{
    const int before = member->GetCommandIndex();
    EditMember(owner, member, edit);
    member->DropUnchangedSince(before);
    return member->GetCommandIndex() - before;
}

// What of objects that have not been on the page shows something: an object that would go at the next leave, such as
// a copy of a figure clicked without a drag, stays off it, and the parts of others that show nothing are taken out.
ObjectList ShownOf(const ObjectList& objects)
{
    ObjectList shown;
    for (const ObjectPtr& object : objects) {
        object->Settle();
        if (object->GetUnseen() == Unseen::Parts) {
            object->DropUnseenParts();
            object->Settle();
        }
        if (object->GetUnseen() == Unseen::Nothing)
            shown.push_back(object);
    }
    return shown;
}

// The object that the record brought onto the page, when it brought just one.
ObjectPtr AddedBy(const tViewRecord& record)
{
    const auto* exchange = std::get_if<tExchange>(&record);
    return exchange && exchange->m_entering.empty() && exchange->m_leaving.size() == 1 ? exchange->m_leaving.front()
                                                                                       : nullptr;
}

bool IsOnlyAbout(const tViewRecord& record, const ObjectPtr& object)
{
    if (const auto* many = std::get_if<tManySteps>(&record))
        return std::ranges::all_of(*many, [&](const tObjectSteps& steps) { return steps.m_pOwner == object; });
    if (const auto* placement = std::get_if<tPlacement>(&record))
        return placement->m_objects == ObjectList{object} && placement->m_joined.m_leaving.empty();
    const auto* steps = std::get_if<tObjectSteps>(&record);
    return steps && steps->m_pOwner == object;
}

// Whether the record names the object at all, alone or with others.
bool Mentions(const tViewRecord& record, const ObjectPtr& object)
{
    const auto names = [&](const ObjectList& objects) { return std::ranges::count(objects, object) != 0; };
    const auto namesSteps = [&](const tObjectSteps& steps) {
        return steps.m_pObject == object || steps.m_pOwner == object;
    };
    if (const auto* exchange = std::get_if<tExchange>(&record))
        return names(exchange->m_leaving) || names(exchange->m_entering);
    if (const auto* placement = std::get_if<tPlacement>(&record))
        return names(placement->m_objects) || names(placement->m_joined.m_leaving) ||
               names(placement->m_joined.m_entering);
    if (const auto* many = std::get_if<tManySteps>(&record))
        return std::ranges::any_of(*many, namesSteps);
    return namesSteps(std::get<tObjectSteps>(record));
}

// Whether the record brought the object onto the page, or takes it away when it is redone, or changed, moved or turned
// it alone: one that showed nothing while the object showed nothing.
bool IsOwnStep(const tViewRecord& record, const ObjectPtr& object)
{
    return AddedBy(record) == object || IsOnlyAbout(record, object);
}

// Whether the later record can become part of the earlier one. An object comes back as it was when it left, so
// bringing it onto the page takes in any later change of it alone; steps of one object add up.
bool Absorbs(tViewRecord& earlier, const tViewRecord& later, bool apply)
{
    if (const ObjectPtr added = AddedBy(earlier))
        return IsOnlyAbout(later, added);
    auto* steps = std::get_if<tObjectSteps>(&earlier);
    const auto* more = std::get_if<tObjectSteps>(&later);
    if (!steps || !more || steps->m_pObject != more->m_pObject || steps->m_pOwner != more->m_pOwner)
        return false;
    if (apply)
        steps->m_nSteps += more->m_nSteps;
    return true;
}

} // namespace

void CStelvarionView::AddObject(const ObjectPtr& object)
{
    if (object != m_pNewObj)
        object->Settle();
    m_document.InsertObjects({object});
    AddCommand(VIEWCMD_ADD, tExchange{.m_leaving = {object}});
}

void CStelvarionView::AddAndSelect(const ObjectPtr& object)
{
    const int before = m_history.Index();
    AddObject(object);
    HoldWhileUnseen(before, object);
    SelectObject(object);
    // No release may follow, as after a pick in a combo.
    UpdateStyleBarFromSelection();
}

ObjectList CStelvarionView::AddObjects(const ObjectList& objects)
{
    ObjectList shown = ShownOf(objects);
    if (!shown.empty())
        Exchange(VIEWCMD_ADD_MANY, {.m_entering = shown});
    return shown;
}

void CStelvarionView::DragOut(std::unique_ptr<CreateGesture> gesture)
{
    m_pNewObj = gesture->GetObject();
    AddObject(m_pNewObj);
    BeginGesture(std::move(gesture));
}

bool CStelvarionView::Change(const ObjectPtr& owner, const ObjectPtr& member, const std::function<void()>& edit)
{
    const int steps = RecordedSteps(owner, member, edit);
    m_document.Refresh({owner});
    if (steps <= 0) {
        UpdateStates();
        return false;
    }
    AddCommand(VIEWCMD_CHANGE, tObjectSteps{member, owner, steps});
    return true;
}

bool CStelvarionView::ChangeEach(const ObjectList& objects, const std::function<void(CLabBaseObj&)>& edit)
{
    if (objects.size() == 1)
        return Change(objects.front(), [&] { edit(*objects.front()); });
    tManySteps changed;
    for (const ObjectPtr& object : objects) {
        if (const int steps = RecordedSteps(object, object, [&] { edit(*object); }); steps > 0)
            changed.push_back({object, object, steps});
    }
    m_document.Refresh(objects);
    if (changed.empty()) {
        UpdateStates();
        return false;
    }
    AddCommand(VIEWCMD_CHANGE, std::move(changed));
    return true;
}

void CStelvarionView::CommitPlacement(ViewCommand kind, tPlacement before)
{
    SettleAll(before.m_objects);
    Apply(before.m_joined);
    m_document.Refresh(before.m_objects);
    AddCommand(kind, std::move(before));
}

void CStelvarionView::Exchange(ViewCommand kind, tExchange exchange)
{
    Apply(exchange);
    AddCommand(kind, std::move(exchange));
}

void CStelvarionView::AddCommand(ViewCommand kind, tViewRecord record)
{
    if (m_nSavedIndex > m_history.Index())
        m_nSavedIndex.reset();
    m_history.Push(kind, std::move(record));
    // Once it shows something, what was held is work like any other, whatever happens to it later. A key or a command
    // that took what was held away filled nothing: that step showed a page of its own, the one before it.
    if (m_unfilled.m_unfilled && !m_unfilled.m_unfilled()) {
        const tUnfilled filled = std::exchange(m_unfilled, {});
        if (!m_bTakingAway)
            JoinRecordsOf(filled.m_pOwner, filled.m_nHistoryIndex);
    }
    OnHistoryMoved();
}

std::optional<std::vector<int>> CStelvarionView::RecordsOf(const ObjectPtr& object, int historyIndex)
{
    std::vector<int> own;
    for (int index = historyIndex; index < m_history.Size(); ++index) {
        const tViewRecord& record = m_history.At(index).m_data;
        if (AddedBy(record) == object || IsOnlyAbout(record, object))
            own.push_back(index);
        else if (Mentions(record, object))
            return std::nullopt;
    }
    return own;
}

void CStelvarionView::JoinRecordsOf(const ObjectPtr& object, int historyIndex)
{
    const auto own = RecordsOf(object, historyIndex);
    // The step that filled it is the newest; the user may have added other objects in between.
    if (!own || own->size() < 2 || own->back() != m_history.Index() - 1)
        return;
    auto& first = m_history.At(own->front()).m_data;
    // An object that stood on the page before showed every other change made to it while a part of it was still
    // empty, a style picked for instance, and that change stays a step of its own.
    if (AddedBy(first) != object && own->size() != 2)
        return;
    for (const bool apply : {false, true}) {
        for (const int later : *own | std::views::drop(1)) {
            if (!Absorbs(first, m_history.At(later).m_data, apply))
                return;
        }
    }
    // The joined step goes where the one that filled it stood, at the end; the records of other objects keep their
    // order, and none of them needs the object, which showed nothing while they were made.
    if (m_nSavedIndex > own->front())
        m_nSavedIndex.reset();
    for (const int later : *own | std::views::drop(1) | std::views::reverse)
        m_history.Take(later);
    auto joined = m_history.Take(own->front());
    m_history.Push(joined.m_nKind, std::move(joined.m_data));
}

bool CStelvarionView::TakeBackRecordsOf(const ObjectPtr& object, int historyIndex)
{
    const auto own = RecordsOf(object, historyIndex);
    if (!own || own->empty())
        return own.has_value();
    // An object that stood on the page before keeps its own history in step with the view's only while no later
    // record of it is taken with the one that began the part.
    if (AddedBy(m_history.At(own->front()).m_data) != object && own->size() != 1)
        return false;
    for (const int index : *own | std::views::reverse) {
        const bool done = index < m_history.Index();
        auto taken = m_history.Take(index);
        if (done)
            Replay(taken.m_data, true);
        // The saved page had nothing of it that shows, so it stands one record nearer.
        if (m_nSavedIndex > index)
            --*m_nSavedIndex;
    }
    OnHistoryMoved();
    return true;
}

void CStelvarionView::OnEditUndo()
{
    if (auto* command = m_history.StepBack())
        Replay(command->m_data, true);
}

void CStelvarionView::OnEditRedo()
{
    if (auto* command = m_history.StepForward())
        Replay(command->m_data, false);
}

void CStelvarionView::Replay(tViewRecord& record, bool undo)
{
    Reapply(record, undo);
    // What was undone or redone is selected whole: no caret stands where the step left the object's editing.
    HideCaret();
    OnHistoryMoved();
}

void CStelvarionView::Reapply(tViewRecord& record, bool undo)
{
    if (auto* exchange = std::get_if<tExchange>(&record)) {
        Apply(*exchange);
    } else if (auto* placement = std::get_if<tPlacement>(&record)) {
        placement->m_geometry.Swap();
        SettleAll(placement->m_objects);
        Apply(placement->m_joined);
        m_document.Refresh(placement->m_objects);
    } else if (auto* many = std::get_if<tManySteps>(&record)) {
        for (const tObjectSteps& steps : *many)
            ReplaySteps(steps, undo);
    } else {
        ReplaySteps(std::get<tObjectSteps>(record), undo);
    }
}

void CStelvarionView::ReplaySteps(const tObjectSteps& record, bool undo)
{
    const auto& [object, owner, steps] = record;
    EditMember(owner, object, [&] {
        for (int step = 0; step < steps; ++step)
            undo ? object->Undo() : object->Redo();
    });
    m_document.Refresh({owner});
}

void CStelvarionView::Apply(tExchange& exchange)
{
    std::vector<DrawingPlace> left = m_document.PlacesOf(exchange.m_leaving);
    m_document.RemoveObjects(exchange.m_leaving);
    m_document.InsertObjects(exchange.m_entering, exchange.m_places);
    if (exchange.m_bSelects && !exchange.m_entering.empty()) {
        Select(exchange.m_entering);
    } else if (!exchange.m_leaving.empty()) {
        CSelLabObj remaining = m_selLabObj;
        remaining.Remove(exchange.m_leaving);
        Select(remaining.Objects());
    }
    std::swap(exchange.m_leaving, exchange.m_entering);
    exchange.m_places = std::move(left);
}

void CStelvarionView::HoldUnfilled(int historyIndex, ObjectPtr owner, std::function<bool()> unfilled)
{
    m_unfilled = {historyIndex, std::move(owner), std::move(unfilled)};
}

void CStelvarionView::HoldWhileUnseen(int historyIndex, const ObjectPtr& object, Unseen unseen)
{
    if (object->GetUnseen() == unseen) {
        // Held parts are filled only once all of the object shows: a step that leaves less of it shown, such as a
        // Backspace that takes all else, showed something new, a page of its own for undo to reach.
        HoldUnfilled(historyIndex, object, [object = std::weak_ptr(object), unseen] {
            const ObjectPtr held = object.lock();
            return held && (unseen == Unseen::Whole ? held->GetUnseen() == Unseen::Whole
                                                    : held->GetUnseen() != Unseen::Nothing);
        });
    }
}

std::optional<CStelvarionView::tLeftover> CStelvarionView::Leftover()
{
    for (const ObjectPtr& object : m_document.Objects()) {
        const Unseen unseen = object->GetUnseen();
        if (unseen == Unseen::Nothing)
            continue;
        // Steps undone that take the object off the page or bring it back whole are replayed by redo whatever it
        // holds: its parts can go before any of them, such as the step that took it away once it was emptied. The
        // object itself can go before steps of its own that leave it unseen, which then have nothing left to do.
        const auto passesOver = [&](int index) {
            const tViewRecord& record = m_history.At(index).m_data;
            if (!Mentions(record, object))
                return true;
            if (index < m_history.Index())
                return false;
            return unseen == Unseen::Parts ? std::holds_alternative<tExchange>(record) : IsOwnStep(record, object);
        };
        int last = m_history.Size() - 1;
        while (last >= 0 && passesOver(last))
            --last;
        if (last < 0 || last >= m_history.Index())
            continue;
        // Parts go as a step of their own, whatever record last named the object: the one that added it, which took
        // in its later changes, a move or a change of several objects. An object goes with the step that left it
        // unseen, which only one of its own steps can become.
        if (unseen == Unseen::Parts || IsOwnStep(m_history.At(last).m_data, object))
            return tLeftover{last, object};
    }
    return std::nullopt;
}

ObjectPtr CStelvarionView::LeftoverOwner()
{
    if (m_unfilled.m_pOwner)
        return m_unfilled.m_pOwner;
    const auto leftover = Leftover();
    return leftover ? leftover->m_pObject : nullptr;
}

void CStelvarionView::DropLeftovers()
{
    // Taking the records back changes the selection, which comes here again.
    const tUnfilled held = std::exchange(m_unfilled, {});
    if (held.m_unfilled && held.m_unfilled() && TakeBackRecordsOf(held.m_pOwner, held.m_nHistoryIndex))
        return;

    const auto leftover = Leftover();
    if (!leftover)
        return;
    const ObjectPtr object = leftover->m_pObject;
    if (object->GetUnseen() == Unseen::Parts) {
        // The parts go as a step of their own, so that undo brings back the page as it showed before the leave, and
        // redo the one after it.
        const int dropped = RecordedSteps(object, object, [&] { object->DropUnseenParts(); });
        m_document.Refresh({object});
        if (dropped > 0) {
            // A page saved among the steps undone held them, and no step leads back there now.
            if (m_nSavedIndex > m_history.Index())
                m_nSavedIndex.reset();
            // The steps undone stay, to be redone after this one, since leaving is no new work that would cut them
            // off: they name other objects, or take this one off the page or bring it back whole.
            m_history.Insert(VIEWCMD_CHANGE, tObjectSteps{object, object, dropped});
        }
    } else {
        TakeAwayUnseen(*leftover);
    }
    OnHistoryMoved();
}

void CStelvarionView::TakeAwayUnseen(const tLeftover& leftover)
{
    const ObjectPtr& object = leftover.m_pObject;
    if (!RedoLeavesUnseen(object))
        return;
    const auto step = StepThatLeftUnseen(object, leftover.m_nRecord);
    if (!step)
        return;
    // The records after that step that name the object showed nothing; those done were undone to find the step.
    for (int index = m_history.Size() - 1; index > *step; --index) {
        if (Mentions(m_history.At(index).m_data, object))
            m_history.Take(index);
    }
    if (std::ranges::count(m_document.Objects(), object) != 0) {
        // In place of the step that left it unseen, among the steps of other objects, comes the one that takes it
        // away as it stood before.
        tExchange deletion{.m_leaving = {object}};
        Apply(deletion);
        m_history.At(*step) = {VIEWCMD_DELETE, std::move(deletion)};
    } else {
        // The step brought it onto the page, showing nothing, and goes whole.
        m_history.Take(*step);
    }
    // The saved page held it, unseen, and no step leads back there.
    if (m_nSavedIndex > *step)
        m_nSavedIndex.reset();
}

bool CStelvarionView::RedoLeavesUnseen(const ObjectPtr& object)
{
    std::vector<int> redone;
    bool unseen = true;
    for (int index = m_history.Index(); index < m_history.Size() && unseen; ++index) {
        tViewRecord& record = m_history.At(index).m_data;
        // A deletion of it, and whatever would follow, has nothing to do once it is gone.
        if (AddedBy(record) == object)
            break;
        if (!Mentions(record, object))
            continue;
        Reapply(record, false);
        redone.push_back(index);
        unseen = object->GetUnseen() == Unseen::Whole;
    }
    for (const int index : redone | std::views::reverse)
        Reapply(m_history.At(index).m_data, true);
    return unseen;
}

std::optional<int> CStelvarionView::StepThatLeftUnseen(const ObjectPtr& object, int newest)
{
    std::vector<int> undone;
    for (int index = newest; index >= 0; --index) {
        tViewRecord& record = m_history.At(index).m_data;
        if (!Mentions(record, object))
            continue;
        if (!IsOwnStep(record, object))
            break;
        const bool added = AddedBy(record) == object;
        Reapply(record, true);
        undone.push_back(index);
        if (added || object->GetUnseen() != Unseen::Whole)
            return index;
    }
    for (const int index : undone | std::views::reverse)
        Reapply(m_history.At(index).m_data, false);
    return std::nullopt;
}

void CStelvarionView::OnHistoryMoved()
{
    m_document.SetModified(m_nSavedIndex != m_history.Index());
    // Undo, redo, a paste or a dialog can change the selected object's styles as well as a pick.
    UpdateStyleBarFromSelection();
    UpdateStates();
}
