// A font as documents store it. Only the height, weight, italic, underline, strike-out and face affect drawing; the
// other fields are kept so that a file is saved as it was read.
#pragma once

#include "platform/Geometry.h"
#include "platform/Strings.h"

#include <cstdint>

constexpr int kBoldWeight = 700;

struct LogFont
{
    int lfHeight = 24; // Positive: the cell (ascent plus descent). Negative: the em. Zero: a default size.
    int lfWidth = 0;
    int lfEscapement = 0;
    int lfOrientation = 0;
    int lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    QString lfFaceName = u"Times New Roman"_s;

    LogFont WithHeight(int height) const
    {
        LogFont font = *this;
        font.lfHeight = height;
        return font;
    }
    // For scripts and conditions. The new height is truncated.
    LogFont Scaled(double factor) const { return WithHeight(Trunc(static_cast<float>(lfHeight * factor))); }

    bool operator==(const LogFont&) const = default;
};
