// Some of the fields of a line or a fill record: those that a pick on the toolbars sets. A pick reports a whole record
// and names these, so that an object with styles of its own takes the pick and keeps the rest of them.
#pragma once

#include "objects/core/Styles.h"

#include <cstdint>
#include <tuple>
#include <type_traits>

// The members of each record, in its order.
constexpr auto StyleMembers(std::type_identity<tLineStyle>)
{
    using L = tLineStyle;
    return std::tuple{&L::m_nDashStyle, &L::m_fWidth,         &L::m_nLineType,      &L::m_clrLine,
                      &L::m_nPattern,   &L::m_clrPatternFore, &L::m_clrPatternBack, &L::m_nTransparency};
}

constexpr auto StyleMembers(std::type_identity<tFillStyle>)
{
    using F = tFillStyle;
    return std::tuple{&F::m_nFillType,      &F::m_clrSolid,     &F::m_nPattern,      &F::m_clrPatternFore,
                      &F::m_clrPatternBack, &F::m_nTexture,     &F::m_nTransparency, &F::m_nGradientMode,
                      &F::m_nGradientStyle, &F::m_clrGradient1, &F::m_clrGradient2,  &F::m_strPicture};
}

template <class Style>
class StyleFields
{
public:
    constexpr StyleFields() = default;

    template <class... Types>
    static constexpr StyleFields Of(Types Style::*... members)
    {
        StyleFields fields;
        ForEachMember([&](Bits bit, auto member) {
            if ((Same(member, members) || ...))
                fields.m_bits |= bit;
        });
        return fields;
    }
    // The whole record.
    static constexpr StyleFields All() { return StyleFields(~Bits{}); }
    static StyleFields Differing(const Style& a, const Style& b)
    {
        StyleFields fields;
        ForEachMember([&](Bits bit, auto member) {
            if (a.*member != b.*member)
                fields.m_bits |= bit;
        });
        return fields;
    }

    constexpr StyleFields operator|(StyleFields other) const { return StyleFields(m_bits | other.m_bits); }
    constexpr bool operator==(const StyleFields&) const = default;

    // The record `own` with these fields as `picked` has them.
    Style Merged(Style own, const Style& picked) const
    {
        ForEachMember([&](Bits bit, auto member) {
            if (m_bits & bit)
                own.*member = picked.*member;
        });
        return own;
    }

private:
    // A member's bit is its place in the record.
    using Bits = std::uint32_t;

    constexpr explicit StyleFields(Bits bits) : m_bits(bits) {}

    template <class Visit>
    static constexpr void ForEachMember(Visit visit)
    {
        std::apply(
            [&](auto... members) {
                Bits bit = 1;
                ((visit(bit, members), bit <<= 1), ...);
            },
            StyleMembers(std::type_identity<Style>()));
    }

    template <class A, class B>
    static constexpr bool Same(A a, B b)
    {
        if constexpr (std::is_same_v<A, B>)
            return a == b;
        else
            return false;
    }

    Bits m_bits = 0;
};

using LineFields = StyleFields<tLineStyle>;
using FillFields = StyleFields<tFillStyle>;
