// A white image to draw on, and questions about what was drawn.
#pragma once

#include "platform/Canvas.h"
#include "support/Printers.h"

// An item of a palette, the pixels that its picture must ink, and those that it must leave white.
struct tInkCase
{
    int item;
    std::vector<Point> ink;
    std::vector<Point> blank;
};

class Picture
{
public:
    Picture(int width, int height, const std::function<void(Canvas&)>& draw, double scale = 1);
    // What something else drew.
    explicit Picture(QImage image) : m_image(std::move(image)) {}

    Color At(int x, int y) const { return {m_image.pixel(x, y)}; }
    // The pixels that are not white, and their bounds.
    std::vector<Point> Ink() const;
    Rect InkBounds() const;
    bool IsBlank() const { return Ink().empty(); }
    // A failure, named by the item, for each point (from the origin) that is white where ink is due, or the other way.
    void ExpectInk(const tInkCase& expected, Point origin = {0, 0}) const;
    const QImage& Image() const { return m_image; }

    bool operator==(const Picture&) const = default;

private:
    QImage m_image;
};
