// Figures as data: a table of steps whose points are fractions of a frame. One table serves an object's drawing, its
// drag outline, its hit test and its icon.
//
//     constexpr std::array kBowl{Start(0, 0), Line(0, 0.9), Curve({0, 1}, {0.1, 1}, {0.5, 1}), MirrorBack()};
#pragma once

#include "platform/Path.h"

// Fractions of a frame's width and height. Doubles, so that 5./12 of 48 is exactly 20 once it is a float.
struct Fraction
{
    double u = 0;
    double v = 0;
};

struct FigureStep
{
    enum class Op
    {
        Start,
        Line,
        Curve,
        MirrorBack,
        Close,
        Box,
        Oval,
    };

    Op op;
    Fraction end{};
    Fraction control1{};
    Fraction control2{};
};

using Figure = std::span<const FigureStep>;

// Begins a new figure. A table that begins with Line instead joins whatever the path already holds.
constexpr FigureStep Start(double u, double v)
{
    return {FigureStep::Op::Start, {u, v}};
}

constexpr FigureStep Line(double u, double v)
{
    return {FigureStep::Op::Line, {u, v}};
}

constexpr FigureStep Curve(Fraction control1, Fraction control2, Fraction end)
{
    return {FigureStep::Op::Curve, end, control1, control2};
}

// Rounds the corner between the present point and the end, with the controls halfway to it.
constexpr FigureStep Corner(Fraction from, Fraction corner, Fraction end)
{
    return Curve({(from.u + corner.u) / 2, (from.v + corner.v) / 2}, {(corner.u + end.u) / 2, (corner.v + end.v) / 2},
                 end);
}

// For symmetric figures: crosses to the other side of the frame's upright axis, and retraces there, backwards, the
// lines and curves since the last Start.
constexpr FigureStep MirrorBack()
{
    return {FigureStep::Op::MirrorBack};
}

constexpr FigureStep Close()
{
    return {FigureStep::Op::Close};
}

// A rectangle, and the ellipse in it, as closed figures of their own.
constexpr FigureStep Box(Fraction from, Fraction to)
{
    return {FigureStep::Op::Box, to, from};
}

constexpr FigureStep Oval(Fraction from, Fraction to)
{
    return {FigureStep::Op::Oval, to, from};
}

void AddFigure(Path& path, Figure figure, const RectF& frame);
Path PlaceFigure(Figure figure, const RectF& frame);
Path PlacePolygon(std::initializer_list<Fraction> vertices, const RectF& frame);
