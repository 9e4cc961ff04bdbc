#include "app/Cursors.h"

#include <QIcon>
#include <QPixmap>

#include <array>

namespace {

struct CursorPicture
{
    const char* name;
    QPoint hotSpot;
};

constexpr int kCursorSize = 32;
constexpr QPoint kTip{1, 1};
constexpr QPoint kCentre{15, 15};

// In the order of ToolCursor.
constexpr std::array<CursorPicture, 10> kPictures{{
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
}};

} // namespace

QCursor MakeCursor(ToolCursor cursor)
{
    const auto& [name, hotSpot] = kPictures[static_cast<size_t>(cursor)];
    // The icon chooses the picture that suits the screen's scale factor.
    const QIcon icon(QStringLiteral(":/cursors/%1.png").arg(QLatin1String(name)));
    return QCursor(icon.pixmap(kCursorSize), hotSpot.x(), hotSpot.y());
}
