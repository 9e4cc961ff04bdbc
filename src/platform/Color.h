// The two colour encodings of documents. They are distinct types so that one is never read as the other.
#pragma once

#include <QColor>

#include <cstdint>

// 0xAARRGGBB: the colour of lines and fills.
struct Color
{
    std::uint32_t argb = 0xFF000000;

    static constexpr Color Rgb(int red, int green, int blue) { return {qRgb(red, green, blue)}; }

    constexpr int Alpha() const { return qAlpha(argb); }
    constexpr int Red() const { return qRed(argb); }
    constexpr int Green() const { return qGreen(argb); }
    constexpr int Blue() const { return qBlue(argb); }
    constexpr Color WithAlpha(int alpha) const { return {qRgba(Red(), Green(), Blue(), alpha)}; }
    constexpr Color Opaque() const { return WithAlpha(255); }
    QColor ToQColor() const { return QColor::fromRgba(argb); }

    bool operator==(const Color&) const = default;
};

// 0x00BBGGRR: the colour of texts and of the colour picker. The high byte may carry a mark, which painting ignores.
struct ColorRef
{
    std::uint32_t bgr = 0;

    static constexpr ColorRef From(Color color)
    {
        return {static_cast<std::uint32_t>(color.Red() | color.Green() << 8 | color.Blue() << 16)};
    }
    constexpr Color ToColor() const { return Color::Rgb(bgr & 0xFF, bgr >> 8 & 0xFF, bgr >> 16 & 0xFF); }

    bool operator==(const ColorRef&) const = default;
};

constexpr Color kBlack{0xFF000000};
constexpr Color kWhite{0xFFFFFFFF};
constexpr Color kGrey{0xFF808080};
constexpr Color kRed{0xFFFF0000};
constexpr Color kGreen{0xFF00FF00};
constexpr Color kBlue{0xFF0000FF};
constexpr Color kYellow{0xFFFFFF00};
constexpr Color kTransparent{0x00000000};
