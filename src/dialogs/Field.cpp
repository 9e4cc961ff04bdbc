#include "dialogs/Field.h"

namespace {

// A field that stands for whichever one the function names at the time.
Field<int> Chosen(const std::function<Field<int>()>& choose)
{
    return {[=] { return choose().get(); }, [=](int value) { choose().set(value); }};
}

// A document may hold any number there.
Field<int> StoredTransparency(int& member)
{
    return {[&member] { return std::clamp(member, 0, kFullTransparency); }, Field<int>(member).set};
}

Field<int> ReadOnly(const Field<int>& field)
{
    return {field.get, [](int) {}};
}

} // namespace

Field<int> WholeNumber(float& member)
{
    return {[&member] { return Trunc(member); }, [&member](int value) { member = static_cast<float>(value); }};
}

Field<int> InPercent(const Field<int>& transparency)
{
    return {[=] { return (transparency.get() * 100 + kFullTransparency / 2) / kFullTransparency; },
            [=](int percent) { transparency.set(percent * kFullTransparency / 100); }};
}

Field<int> ColorTransparency(Color& color)
{
    return {[&color] { return kFullTransparency - color.Alpha(); },
            [&color](int transparency) { color = color.WithAlpha(kFullTransparency - transparency); }};
}

Field<int> FillTransparency(tFillStyle& fill)
{
    return Chosen([&fill] {
        switch (fill.m_nFillType) {
        case FILL_SOLID:
            return ColorTransparency(fill.m_clrSolid);
        case FILL_GRADIENT:
            return ColorTransparency(fill.m_clrGradient1);
        case FILL_PATTERN:
        case FILL_TEXTURE:
        case FILL_PICTURE:
            return StoredTransparency(fill.m_nTransparency);
        default:
            return ReadOnly(ColorTransparency(fill.m_clrSolid));
        }
    });
}

Field<int> LineTransparency(tLineStyle& line)
{
    return Chosen([&line] {
        switch (line.m_nLineType) {
        case LINE_SOLID:
            return ColorTransparency(line.m_clrLine);
        case LINE_PATTERN:
            return StoredTransparency(line.m_nTransparency);
        default:
            return ReadOnly(ColorTransparency(line.m_clrLine));
        }
    });
}
