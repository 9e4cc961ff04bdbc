#include "FuzzPage.h"

#include "platform/Canvas.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kImageSize = 256;

// The corners and the centre of the frame, and a point outside it.
std::array<PointF, 6> PointsOf(const CLabBaseObj& object)
{
    const RectF frame = object.GetRect();
    return {PointF{frame.x, frame.y},
            {frame.x + frame.w, frame.y},
            {frame.x, frame.y + frame.h},
            {frame.x + frame.w, frame.y + frame.h},
            frame.Center(),
            {frame.x - 7, frame.y + frame.h / 3}};
}

void Draw(const ObjectList& objects)
{
    QImage image(kImageSize, kImageSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    Canvas canvas(painter);
    for (const ObjectPtr& object : objects) {
        // As the view does: around the object, so that something is drawn wherever it lies.
        const RectF frame = object->GetRect();
        painter.resetTransform();
        painter.translate(kImageSize / 2.0 - static_cast<double>(frame.Center().x),
                          kImageSize / 2.0 - static_cast<double>(frame.Center().y));
        object->Draw(canvas);
        object->DrawDragOutline(canvas);
        object->DrawSelection(canvas);
        (void)object->GetInvalidRect();
        (void)object->CalcBounds();
    }
}

void HitTest(const ObjectList& objects)
{
    for (const ObjectPtr& object : objects) {
        for (const PointF pt : PointsOf(*object)) {
            (void)object->HitTest(pt);
            (void)object->HitHandle(pt);
            (void)object->HitTestBorder(pt);
            (void)object->SnapToJoint(pt);
        }
    }
}

} // namespace

// Makes the application that fonts and images need, without a display.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: the caches that it clears at its end are static objects that may be gone by then.
    static const auto* application = new QApplication(*argc, *argv);
    (void)application;
    return 0;
}

void Require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

int FuzzOne(const std::uint8_t* data, size_t size, Reader read, Writer write)
{
    ObjectList objects;
    try {
        objects = read(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    } catch (const ArchiveError&) {
        return 0;
    }
    Draw(objects);
    HitTest(objects);

    const QByteArray saved = write(objects);
    ObjectList reopened;
    try {
        reopened = read(saved);
    } catch (const ArchiveError&) {
        Require(false, "what was saved does not open");
    }
    Require(write(reopened) == saved, "what was saved opens differently");
    return 0;
}
