#include "objects/core/Patterns.h"

#include <array>
#include <map>

namespace {

// A byte for each row, from the top; the high bit is the left pixel, and a set bit is foreground.
constexpr std::array<std::uint64_t, kPatternCount> kTiles{
    0x8000000008000000, 0xAA55AA55AA55AA55, 0x8844221188442211, 0x8888888888888888, 0x0000884422110000,
    0x0384483003844830, 0x1008100080018000, 0xFF888888FF888888, 0x0100100001001000, 0xEE55BB55EE55BB55,
    0x1122448811224488, 0xFF000000FF000000, 0x1122448800000000, 0x001825C0001825C0, 0xAA00800080008000,
    0xFF80808080808080, 0x8800220088002200, 0x77DD77DD77DD77DD, 0xCC663399CC663399, 0x5555555555555555,
    0xF00000000F000000, 0x0102040818244281, 0x8000220008002200, 0xCCCC3333CCCC3333, 0x1144114411441144,
    0x77FFDDFF77FFDDFF, 0x3366CC993366CC99, 0xFF00FF00FF00FF00, 0x8080808008080808, 0xFF808080FF080808,
    0x038448300C020101, 0xF0F0F0F00F0F0F0F, 0xAA44AA11AA44AA11, 0xEFFFFEFFEFFFFEFF, 0xC1E070381C0E0783,
    0xCCCCCCCCCCCCCCCC, 0x8008400210012004, 0x8854224588142251, 0xFF66FF99FF66FF99, 0x8244281028448201,
    0xAA55AA51AA55AA15, 0xFFFFFFF7FFFFFF7F, 0x83070E1C3870E0C1, 0xFFFF0000FFFF0000, 0xB130031BD8C00C8D,
    0xAA55AA55F0F0F0F0, 0x77898F8F7798F8F8, 0x10387CFE7C381000,
};

constexpr size_t kMaxCachedBitmaps = 512;

QImage Render(std::uint64_t tile, Color fore, Color back, int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const int bit = 63 - y % kPatternTileSize * kPatternTileSize - x % kPatternTileSize;
            image.setPixel(x, y, (tile >> bit & 1 ? fore : back).Opaque().argb);
        }
    }
    return image;
}

} // namespace

QImage CreatePatternBitmap(int pattern, Color fore, Color back, int size)
{
    if (pattern < 0 || pattern >= kPatternCount)
        return {};
    static std::map<std::tuple<int, std::uint32_t, std::uint32_t, int>, QImage> bitmaps;
    if (bitmaps.size() >= kMaxCachedBitmaps)
        bitmaps.clear();
    QImage& bitmap = bitmaps[{pattern, fore.argb, back.argb, size}];
    if (bitmap.isNull())
        bitmap = Render(kTiles[pattern], fore, back, size);
    return bitmap;
}
