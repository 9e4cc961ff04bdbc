// The values that some fields had at one moment: the payload of every object's undo records.
//
//     Snapshot before(m_line, m_fill);
//
// Swapping it with the present state undoes a change, and swapping it again redoes it. It refers to the fields, so
// they must be members that stay where they are (a whole vector, not one of its elements), and have operator==.
#pragma once

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

class Snapshot
{
public:
    Snapshot() = default;

    template <class First, class... Rest>
    requires(!std::is_same_v<First, Snapshot>) explicit Snapshot(First& first, Rest&... rest)
    {
        m_parts.push_back(std::make_unique<Values<First, Rest...>>(first, rest...));
    }

    // Takes in the fields of another snapshot, which must not overlap with these.
    void Add(Snapshot other) { std::ranges::move(other.m_parts, std::back_inserter(m_parts)); }

    // The same snapshot with further fields.
    template <class... Fields>
    Snapshot With(Fields&... fields) &&
    {
        Add(Snapshot(fields...));
        return std::move(*this);
    }

    // The same snapshot with a field that also changes between records, as a caret does. Wherever it has gone by
    // then, undo sets it to the given value and redo to its present one.
    template <class Field>
    Snapshot WithPlace(Field& field, Field before) &&
    {
        m_parts.push_back(std::make_unique<Place<Field>>(field, std::move(before)));
        return std::move(*this);
    }

    bool IsEmpty() const { return m_parts.empty(); }

    // Whether any of the fields has changed since.
    bool Differs() const
    {
        return std::ranges::any_of(m_parts, [](const auto& part) { return part->Differs(); });
    }

    // Forgets the groups of fields that have not changed since, so that a small edit of a large object costs little.
    void DropUnchanged()
    {
        std::erase_if(m_parts, [](const auto& part) { return !part->Differs(); });
    }

    void Swap()
    {
        for (const auto& part : m_parts)
            part->Swap();
    }

    // Puts the values back and keeps them, so that each step of a drag can start from the state at its press.
    void Restore() const
    {
        for (const auto& part : m_parts)
            part->Restore();
    }

private:
    struct Part
    {
        virtual ~Part() = default;
        virtual bool Differs() const = 0;
        virtual void Swap() = 0;
        virtual void Restore() = 0;
    };

    template <class... Fields>
    struct Values final : Part
    {
        explicit Values(Fields&... fields) : present(fields...), kept(fields...) {}

        bool Differs() const override { return present != kept; }
        void Restore() override { present = kept; }
        void Swap() override
        {
            std::apply(
                [this](Fields&... values) {
                    auto others = std::tie(values...);
                    present.swap(others);
                },
                kept);
        }

        std::tuple<Fields&...> present;
        std::tuple<Fields...> kept;
    };

    template <class Field>
    struct Place final : Part
    {
        Place(Field& field, Field before) : present(field), next(std::move(before)), afterNext(field) {}

        bool Differs() const override { return false; }
        void Restore() override { present = next; }
        void Swap() override
        {
            present = next;
            std::swap(next, afterNext);
        }

        Field& present;
        Field next;
        Field afterNext;
    };

    std::vector<std::unique_ptr<Part>> m_parts;
};
