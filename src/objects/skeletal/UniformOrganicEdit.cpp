#include "objects/skeletal/UniformOrganicObj.h"

bool CUniformOrganicObj::TryChange(Command kind, const std::function<bool()>& edit)
{
    Settle();
    Snapshot before = CLabBaseObj::CaptureGeometry().With(m_properties).With(m_arrChildren, m_pSelChild);
    for (const auto& child : m_arrChildren)
        before.Add(child->CaptureState());
    if (!edit())
        return false;
    Settle();
    before.DropUnchanged();
    Push(kind, std::move(before));
    return true;
}

void CUniformOrganicObj::Change(Command kind, const std::function<void()>& edit)
{
    TryChange(kind, [&] {
        edit();
        return true;
    });
}

void CUniformOrganicObj::Select(std::shared_ptr<CJointedObj> child)
{
    if (child != m_pSelChild)
        CollapseTextSelection();
    m_pSelChild = std::move(child);
}

void CUniformOrganicObj::SelectChildAt(PointF pt)
{
    const auto onText = [=](const auto& child) {
        const auto* text = dynamic_cast<const CTextObj*>(child.get());
        return text && text->IsOverCharacters(pt);
    };
    auto hit = std::ranges::find_if(m_arrChildren, onText);
    if (hit == m_arrChildren.end())
        hit = std::ranges::find_if(m_arrChildren, [=](const auto& child) { return child->HitHandle(pt).has_value(); });
    if (hit == m_arrChildren.end())
        hit = std::ranges::find_if(m_arrChildren, [=](const auto& child) { return child->HitTest(pt); });
    if (hit != m_arrChildren.end())
        Select(*hit);
}

std::vector<CUniformOrganicObj::tAttachment> CUniformOrganicObj::Attachments(const CTextObj& text) const
{
    std::vector<tAttachment> attachments;
    for (CBondObj* bond : All<CBondObj>()) {
        for (const Joint end : bond->GetJoints()) {
            if (const auto joint = text.HitJoint(bond->GetJointPoint(end), kJointRadius))
                attachments.push_back({bond, end, *joint});
        }
    }
    return attachments;
}

void CUniformOrganicObj::KeepJoints(CTextObj& text, const std::function<void()>& edit)
{
    const std::vector attachments = Attachments(text);
    const CTextObj before = text;
    edit();
    text.Settle();
    for (const auto [bond, end, joint] : attachments) {
        if (text.GetJointPoint(joint) != before.GetJointPoint(joint))
            bond->DragHandle(end, text.GetJointPoint(joint));
    }
}

void CUniformOrganicObj::DragHandle(int handle, PointF pt)
{
    if (!m_pSelChild || std::ranges::count(m_pSelChild->GetJoints(), handle - HANDLE_JOINT_BASE) == 0)
        return;
    // Each step starts from the press, so the drag does not pick up the joints that it passes over.
    RestoreDragStart();
    const PointF from = m_pSelChild->GetJointPoint(handle - HANDLE_JOINT_BASE);
    if (pt == from)
        return;

    struct tMove
    {
        CJointedObj* child;
        int joint;
        PointF to;
    };
    std::vector<tMove> moves;
    const auto carry = [&](CTextObj& text, int joint) {
        moves.push_back({&text, joint, pt});
        for (const tAttachment& attached : Attachments(text))
            moves.push_back({attached.bond, attached.end, attached.bond->GetJointPoint(attached.end) + (pt - from)});
    };
    if (CTextObj* selected = GetSelectedText()) {
        carry(*selected, handle - HANDLE_JOINT_BASE);
    } else {
        for (CTextObj* text : All<CTextObj>()) {
            if (const auto joint = text->HitJoint(from, kJointRadius))
                carry(*text, *joint);
        }
        for (CBondObj* bond : All<CBondObj>()) {
            if (const auto end = bond->HitJoint(from, kJointRadius))
                moves.push_back({bond, *end, pt});
        }
    }
    for (const auto [child, joint, to] : moves)
        child->DragHandle(joint, to);
    Settle();
}

bool CUniformOrganicObj::EditSelectedText(Command kind, const std::function<bool(CTextObj&)>& edit)
{
    return EditText(GetSelectedText(), kind, edit);
}

bool CUniformOrganicObj::EditText(CTextObj* text, Command kind, const std::function<bool(CTextObj&)>& edit)
{
    return text && TryChange(kind, [&] {
               bool changed = false;
               KeepJoints(*text, [&] { changed = edit(*text); });
               return changed;
           });
}

// Selected whole, the structure shows the edit marks of all its texts, even with a bond chosen for the styles; what is
// typed then goes into the text typed into last. In part mode only the chosen part is marked.
CTextObj* CUniformOrganicObj::TypingText() const
{
    if (CTextObj* selected = GetSelectedText())
        return selected;
    if (IsPartMode())
        return nullptr;
    const std::vector texts = All<CTextObj>();
    const auto edited = std::ranges::find_if(texts | std::views::reverse, &CTextObj::IsEditing);
    if (edited != texts.rend())
        return *edited;
    return texts.empty() ? nullptr : texts.back();
}

bool CUniformOrganicObj::IsTextAt(PointF pt) const
{
    return std::ranges::any_of(All<CTextObj>(), [=](const CTextObj* text) { return text->HitInterior(pt); });
}

void CUniformOrganicObj::SetCaretFromPoint(Point pt)
{
    SelectChildAt(pt);
    if (CTextObj* text = GetSelectedText())
        text->SetCaretFromPoint(pt);
}

std::optional<tCaret> CUniformOrganicObj::GetCaret() const
{
    const CTextObj* text = GetSelectedText();
    return text ? text->GetCaret() : std::nullopt;
}

bool CUniformOrganicObj::MoveCaret(ArrowKey key)
{
    CTextObj* text = GetSelectedText();
    if (text)
        text->MoveCaret(key);
    return text != nullptr;
}

bool CUniformOrganicObj::JumpCaret(CaretJump jump)
{
    CTextObj* text = GetSelectedText();
    return text && text->JumpCaret(jump);
}

void CUniformOrganicObj::DragTextSelection(Point pt)
{
    if (CTextObj* text = GetSelectedText())
        text->ExtendSelectionTo(pt);
}

bool CUniformOrganicObj::HasTextSelection() const
{
    const CTextObj* text = GetSelectedText();
    return text && text->HasSelection();
}

QString CUniformOrganicObj::SelectedCharacters() const
{
    const CTextObj* text = GetSelectedText();
    return text ? text->SelectedCharacters() : QString();
}

void CUniformOrganicObj::CollapseTextSelection()
{
    for (CTextObj* text : All<CTextObj>())
        text->CollapseSelection();
}

bool CUniformOrganicObj::CanInputChar(QChar character) const
{
    // A text that no click has opened yet takes letters where its caret stands; its keys wait for a caret that shows.
    const CTextObj* text = TypingText();
    return text && (text->IsEditing() ? text->AcceptsChar(character) : character >= u' ');
}

void CUniformOrganicObj::InputChar(QChar character)
{
    if (CanInputChar(character))
        EditTypingText([=](CTextObj& text) { return text.InputChar(character); });
}

bool CUniformOrganicObj::InsertText(const QString& inserted)
{
    return EditTypingText([&](CTextObj& text) {
        text.InsertText(inserted);
        return true;
    });
}

// From now on the text is what the keys and the styles reach, and its caret shows. Its caret is placed before the
// edit, so that undo leaves it where the edit was made.
bool CUniformOrganicObj::EditTypingText(const std::function<bool(CTextObj&)>& edit)
{
    CTextObj* text = TypingText();
    if (text)
        text->BeginEditing();
    return EditText(text, UOCMD_TEXT_EDIT, [&](CTextObj& typed) {
        Select(*std::ranges::find(m_arrChildren, &typed, &std::shared_ptr<CJointedObj>::get));
        return edit(typed);
    });
}

bool CUniformOrganicObj::CanSetScript() const
{
    const CTextObj* text = GetSelectedText();
    return text && text->CanSetScript();
}

bool CUniformOrganicObj::SetScript(TextNodeType level)
{
    return EditSelectedText(UOCMD_SCRIPT, [=](CTextObj& text) { return text.SetScript(level); });
}

Unseen CUniformOrganicObj::GetUnseen() const
{
    const std::vector texts = All<CTextObj>();
    const auto empty = std::ranges::count_if(texts, [](const CTextObj* text) { return text->GetText().Count() == 0; });
    if (empty == std::ssize(m_arrChildren))
        return Unseen::Whole;
    return empty > 0 ? Unseen::Parts : Unseen::Nothing;
}

void CUniformOrganicObj::DropUnseenParts()
{
    const auto isEmptyText = [](const std::shared_ptr<CJointedObj>& child) {
        const auto* text = dynamic_cast<const CTextObj*>(child.get());
        return text && text->GetText().Count() == 0;
    };
    TryChange(UOCMD_REMOVE_CHILD, [&] {
        if (m_pSelChild && isEmptyText(m_pSelChild))
            m_pSelChild = nullptr;
        return std::erase_if(m_arrChildren, isEmptyText) > 0;
    });
}

InnerDeletion CUniformOrganicObj::DeleteInner()
{
    InnerDeletion inText = InnerDeletion::Nothing;
    const auto deleteInText = [&](CTextObj& text) {
        inText = text.DeleteInner();
        return inText == InnerDeletion::Deleted;
    };
    if (EditSelectedText(UOCMD_TEXT_EDIT, deleteInText))
        return InnerDeletion::Deleted;
    // A caret at the end of a text has nothing to delete. Only an empty text goes: as a child in part mode; the last
    // one stays against the key, as any text with a caret does, and the command takes the structure with it.
    if (inText == InnerDeletion::NothingAtCaret &&
        (GetSelectedText()->GetText().Count() > 0 || !IsPartMode() || m_arrChildren.size() == 1))
        return InnerDeletion::NothingAtCaret;
    // Without its last child the structure would stay on the page unseen; the view deletes it whole instead.
    if (!IsPartMode() || !m_pSelChild || m_arrChildren.size() == 1)
        return InnerDeletion::Nothing;
    Change(UOCMD_REMOVE_CHILD, [this] { std::erase(m_arrChildren, std::exchange(m_pSelChild, nullptr)); });
    return InnerDeletion::Deleted;
}
