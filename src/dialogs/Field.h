// What a control of a form edits: a member of a record, or a value that is worked out from one. The record must
// outlive the field.
#pragma once

#include "objects/core/Styles.h"

#include <functional>

template <class Value>
struct Field
{
    using Getter = std::function<Value()>;
    using Setter = std::function<void(Value)>;

    Field(Value& member) : get([&member] { return member; }), set([&member](Value value) { member = std::move(value); })
    {}
    // The setter may limit or refuse a value: the control then shows what the getter returns.
    Field(Getter getter, Setter setter) : get(std::move(getter)), set(std::move(setter)) {}

    Getter get;
    Setter set;
};

// A float that is shown truncated.
Field<int> WholeNumber(float& member);

// Transparencies run from 0 (opaque) to 255, and are shown in percent. Every percentage reads back as it was set.
constexpr int kFullTransparency = 255;

Field<int> InPercent(const Field<int>& transparency);
// Kept in the colour's alpha.
Field<int> ColorTransparency(Color& color);
// Kept where the record's type has it: in its colour, in its first gradient colour, or in a member of its own.
Field<int> FillTransparency(tFillStyle& fill);
Field<int> LineTransparency(tLineStyle& line);
