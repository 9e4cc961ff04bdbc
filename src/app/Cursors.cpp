#include "app/Cursors.h"

#include "platform/Strings.h"

#include <QIcon>
#include <QPixmap>

namespace {

struct tCursorPicture
{
    const char* name;
    QPoint hotSpot;
};

constexpr int kCursorSize = 32;
constexpr QPoint kTip{1, 1};
constexpr QPoint kCentre{15, 15};

// In the order of ToolCursor.
constexpr tCursorPicture kPictures[]{
    {"select", kTip},
    {"rotate-hover", kTip},
    {"rotate", kTip},
    {"adjust-vertical", kCentre},
    {"adjust-horizontal", kCentre},
    {"add-node", kTip},
    {"delete-node", kTip},
    {"angle", kTip},
    {"join", kTip},
    {"ring", kTip},
};

} // namespace

QCursor MakeCursor(ToolCursor cursor)
{
    const auto& [name, hotSpot] = kPictures[static_cast<size_t>(cursor)];
    // The icon chooses the picture that suits the screen's scale factor.
    const QIcon icon(u":/cursors/%1.png"_s.arg(QLatin1String(name)));
    return QCursor(icon.pixmap(kCursorSize), hotSpot.x(), hotSpot.y());
}
