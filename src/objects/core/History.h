// The undo history of an object, and of the view: a list of records and the number of them that are done.
#pragma once

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

template <class Payload>
class History
{
public:
    struct tCommand
    {
        int m_nKind;
        Payload m_data;
    };

    // Drops the records that were undone. They are kept aside until the next undo or redo, since a push that is
    // dropped again as having changed nothing was no step, and must not cut them off.
    void Push(int kind, Payload payload)
    {
        if (CanRedo()) {
            m_arrCutOff.assign(std::make_move_iterator(m_arrCommands.begin() + m_nCommandIndex),
                               std::make_move_iterator(m_arrCommands.end()));
            m_nCutOffAt = m_nCommandIndex;
            m_arrCommands.erase(m_arrCommands.begin() + m_nCommandIndex, m_arrCommands.end());
        }
        m_arrCommands.push_back({kind, std::move(payload)});
        ++m_nCommandIndex;
    }

    // Adds a record as done, but keeps those undone after it, to be redone: for a step that none of them depends on.
    void Insert(int kind, Payload payload)
    {
        ForgetCutOff();
        m_arrCommands.insert(m_arrCommands.begin() + m_nCommandIndex, {kind, std::move(payload)});
        ++m_nCommandIndex;
    }

    // The record to undo or redo, which then counts as undone or done; null when there is none.
    tCommand* StepBack()
    {
        ForgetCutOff();
        return CanUndo() ? &m_arrCommands[--m_nCommandIndex] : nullptr;
    }
    tCommand* StepForward()
    {
        ForgetCutOff();
        return CanRedo() ? &m_arrCommands[m_nCommandIndex++] : nullptr;
    }

    // The record pushed last, while it is done and nothing was undone since; null otherwise.
    tCommand* Newest() { return CanUndo() && !CanRedo() ? &m_arrCommands.back() : nullptr; }
    // Dropping back to where the records undone were cut off brings them back.
    void DropNewest()
    {
        m_arrCommands.pop_back();
        --m_nCommandIndex;
        if (m_nCommandIndex == m_nCutOffAt) {
            std::ranges::move(m_arrCutOff, std::back_inserter(m_arrCommands));
            ForgetCutOff();
        }
    }

    // The record at the index, done or undone.
    tCommand& At(int index) { return m_arrCommands[index]; }
    // Takes the record at the index out, wherever it stands; those after it come one place nearer.
    tCommand Take(int index)
    {
        ForgetCutOff();
        tCommand taken = std::move(m_arrCommands[index]);
        m_arrCommands.erase(m_arrCommands.begin() + index);
        if (index < m_nCommandIndex)
            --m_nCommandIndex;
        return taken;
    }

    bool CanUndo() const { return m_nCommandIndex > 0; }
    bool CanRedo() const { return m_nCommandIndex < std::ssize(m_arrCommands); }
    int Index() const { return m_nCommandIndex; }
    int Size() const { return static_cast<int>(m_arrCommands.size()); }
    void Clear() { *this = {}; }

private:
    void ForgetCutOff()
    {
        m_arrCutOff.clear();
        m_nCutOffAt = -1;
    }

    std::vector<tCommand> m_arrCommands;
    int m_nCommandIndex = 0;
    std::vector<tCommand> m_arrCutOff; // the records undone that the newest push cut off
    int m_nCutOffAt = -1;
};
