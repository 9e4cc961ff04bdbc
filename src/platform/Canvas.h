// What objects, icons and previews draw on: a thin layer over a QPainter that gives the editor's own picture
// (no anti-aliased shapes, our dashes and joins, text by its cell). It has no state but the clip and, when it prints,
// where it notes the characters that its glyphs stand for; every call names its pen or colour. Coordinates are logical
// units, mapped by the transform that the painter has when it is wrapped.
#pragma once

#include "platform/LogFont.h"
#include "platform/Path.h"
#include "platform/Pen.h"

#include <QPainter>

class PrintedText;

class Canvas
{
public:
    explicit Canvas(QPainter& painter, PrintedText* printed = nullptr);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Limits drawing to an area while it lives. Scopes nest, and their areas intersect.
    class Clip
    {
    public:
        Clip(Canvas& canvas, const Path& area);
        Clip(Canvas& canvas, const RectF& area);
        ~Clip();
        Clip(const Clip&) = delete;
        Clip& operator=(const Clip&) = delete;

    private:
        QPainter& m_painter;
    };

    // Device pixels for each logical unit.
    double Scale() const { return m_dScale; }
    // Nothing outside this rectangle can be seen, so long rows of marks may stop there.
    RectF VisibleArea() const;

    // Figures.
    void Stroke(const Path& path, const Pen& pen);
    void StrokeLine(PointF from, PointF to, const Pen& pen);
    void Fill(const Path& path, Color color);
    void Fill(const Path& path, const QBrush& brush);
    void FillRect(const RectF& rect, Color color);
    // Repeats the tile from the origin, one logical unit for each of its pixels.
    void FillTiled(const Path& path, const QImage& tile, PointF origin, double opacity = 1);
    void DrawImage(const QImage& image, const RectF& target);

    // Icons and marks, on whole pixels. A line leaves out its last pixel, and a rectangle or an ellipse its right and
    // bottom edge. Pass kTransparent for no brush, and a Truncated() path unless it holds arcs.
    void DrawLine(Point from, Point to, const PixelPen& pen = {});
    void DrawPath(const Path& path, const PixelPen& pen = {}, Color brush = kTransparent);
    void DrawPolygon(Points points, const PixelPen& pen = {}, Color brush = kWhite);
    // A polygon on whole pixels with every corner drawn, which the stroke alone leaves out where it turns sharply.
    // For the outlines that are given point by point.
    void DrawCorneredPolygon(Points points, const PixelPen& pen = {}, Color brush = kTransparent);
    void DrawRectangle(const Rect& rect, const PixelPen& pen = {}, Color brush = kWhite);
    void DrawEllipse(const Rect& box, const PixelPen& pen = {}, Color brush = kWhite);
    // Anticlockwise from the ray through one point to the ray through the other.
    void DrawArc(const Rect& box, Point from, Point to, const PixelPen& pen = {});

    // The origin is the top-left corner of the text's cell. Returns the text's width.
    int DrawText(PointF origin, QStringView text, const LogFont& font, Color color = kBlack);
    // One line centred both ways in a box of whole units.
    void DrawTextCentred(const Rect& box, QStringView text, const LogFont& font, Color color = kBlack);
    // All that it covers: the cell, and what letters reach out of it.
    static Rect CentredTextArea(const Rect& box, QStringView text, const LogFont& font);

    // A drag outline: one pixel wide, dotted, and inverting what lies under it.
    void InvertOutline(const Path& path);

private:
    QPainter& m_painter;
    double m_dScale;
    PrintedText* m_pPrinted;
};
