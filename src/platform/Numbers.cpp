#include "platform/Numbers.h"

#include <algorithm>
#include <limits>

int ParseNumber(QString text, const QString& unit)
{
    text.removeIf([](QChar character) { return character.isSpace(); });
    text.remove(unit.trimmed());

    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text.remove(0, 1);

    qint64 magnitude = 0;
    for (const QChar character : text) {
        if (!character.isDigit())
            break;
        magnitude = std::min<qint64>(10 * magnitude + character.digitValue(), std::numeric_limits<int>::max());
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}
