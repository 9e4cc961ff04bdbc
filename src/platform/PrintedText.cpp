#include "platform/PrintedText.h"

#include "platform/Files.h"
#include "platform/Strings.h"

#include <QRegularExpression>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr quint16 kPostScriptNameId = 6;
constexpr quint16 kMacintoshPlatform = 1;
constexpr quint16 kWindowsPlatform = 3;

quint16 BigEndian16(QByteArrayView bytes, qsizetype at)
{
    return at + 2 <= bytes.size() ? quint16(quint8(bytes[at]) << 8 | quint8(bytes[at + 1])) : 0;
}

// As the writer names the font: its PostScript name, with underscores for blanks. Empty where the font has none.
QByteArray PostScriptName(const QRawFont& font)
{
    const QByteArray table = font.fontTable("name");
    const quint16 count = BigEndian16(table, 2);
    const quint16 strings = BigEndian16(table, 4);
    constexpr qsizetype kHeader = 6;
    constexpr qsizetype kRecord = 12;
    QByteArray name;
    for (qsizetype record = kHeader; record < kHeader + count * kRecord; record += kRecord) {
        const quint16 platform = BigEndian16(table, record);
        if (BigEndian16(table, record + 6) != kPostScriptNameId ||
            (platform != kWindowsPlatform && platform != kMacintoshPlatform))
            continue;
        const QByteArrayView text =
            QByteArrayView(table).sliced(std::min<qsizetype>(table.size(), strings + BigEndian16(table, record + 10)));
        const QByteArrayView stored = text.first(std::min<qsizetype>(text.size(), BigEndian16(table, record + 8)));
        if (platform == kMacintoshPlatform) {
            name = stored.toByteArray();
            continue;
        }
        // Windows names are UTF-16, and a PostScript name keeps to ASCII.
        name.clear();
        for (qsizetype i = 1; i < stored.size(); i += 2)
            name += stored[i];
        break;
    }
    return name.replace(' ', '_');
}

// Reads the plain tokens of a PDF file: numbers, keywords, names, strings, hex strings and the brackets.
class Scanner
{
public:
    Scanner(QByteArrayView bytes, qsizetype at) : m_bytes(bytes), m_at(at) {}

    qsizetype At() const { return m_at; }

    // Empty at the end. A token that is a string, a hex string or a name starts with its delimiter.
    QByteArrayView Next()
    {
        while (m_at < m_bytes.size() && IsBlank(m_bytes[m_at]))
            ++m_at;
        const qsizetype start = m_at;
        if (m_at >= m_bytes.size())
            return {};
        const char first = m_bytes[m_at++];
        if ((first == '<' || first == '>') && m_at < m_bytes.size() && m_bytes[m_at] == first)
            ++m_at;
        else if (first == '<')
            SkipPast('>');
        else if (first == '(')
            SkipString();
        else if (!IsDelimiter(first) || first == '/')
            while (m_at < m_bytes.size() && !IsBlank(m_bytes[m_at]) && !IsDelimiter(m_bytes[m_at]))
                ++m_at;
        return m_bytes.sliced(start, m_at - start);
    }

    std::optional<qint64> Number()
    {
        bool ok = false;
        const qint64 value = Next().toLongLong(&ok);
        return ok ? std::optional(value) : std::nullopt;
    }

    bool Keyword(QByteArrayView word) { return Next() == word; }

private:
    static bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0'; }
    static bool IsDelimiter(char c) { return QByteArrayView("()<>[]{}/%").contains(c); }

    void SkipPast(char last)
    {
        while (m_at < m_bytes.size() && m_bytes[m_at++] != last) {
        }
    }

    void SkipString()
    {
        for (int depth = 1; depth > 0 && m_at < m_bytes.size(); ++m_at) {
            const char c = m_bytes[m_at];
            if (c == '\\')
                ++m_at;
            else
                depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        }
    }

    QByteArrayView m_bytes;
    qsizetype m_at;
};

struct PdfObject
{
    qsizetype offset = 0;
    int generation = 0;
};

// What a new revision of a PDF file is built on, as the writer lays the file out: one cross-reference table, from
// which the objects are found, and the trailer's dictionary.
struct PdfLayout
{
    qsizetype table = 0;
    QByteArray trailer; // What lies between its brackets.
    std::map<int, PdfObject> objects;
};

std::optional<PdfLayout> ReadLayout(QByteArrayView file)
{
    constexpr QByteArrayView kStartXref("startxref");
    const qsizetype startxref = file.lastIndexOf(kStartXref);
    if (startxref < 0)
        return std::nullopt;
    PdfLayout layout;
    const std::optional<qint64> table = Scanner(file, startxref + kStartXref.size()).Number();
    if (!table || *table < 0 || *table >= file.size())
        return std::nullopt;
    layout.table = *table;

    Scanner scanner(file, layout.table);
    if (!scanner.Keyword("xref"))
        return std::nullopt;
    for (;;) {
        const QByteArrayView token = scanner.Next();
        if (token == "trailer")
            break;
        bool ok = false;
        const qint64 first = token.toLongLong(&ok);
        const std::optional<qint64> count = scanner.Number();
        if (!ok || !count)
            return std::nullopt;
        for (qint64 i = 0; i < *count; ++i) {
            const std::optional<qint64> offset = scanner.Number();
            const std::optional<qint64> generation = scanner.Number();
            const QByteArrayView kind = scanner.Next();
            if (!offset || !generation || (kind != "n" && kind != "f"))
                return std::nullopt;
            if (kind == "n")
                layout.objects[int(first + i)] = {*offset, int(*generation)};
        }
    }

    if (!scanner.Keyword("<<"))
        return std::nullopt;
    const qsizetype start = scanner.At();
    for (int depth = 1; depth > 0;) {
        const QByteArrayView token = scanner.Next();
        if (token.isEmpty())
            return std::nullopt;
        depth += token == "<<" ? 1 : token == ">>" ? -1 : 0;
    }
    layout.trailer = file.sliced(start, scanner.At() - start - 2).toByteArray();
    // A file that has been revised already is no longer the writer's alone.
    if (layout.trailer.contains("/Prev"))
        return std::nullopt;
    return layout;
}

// An object's dictionary, and its stream where it has one.
struct ObjectBody
{
    QString dictionary;
    QByteArrayView stream;
};

std::optional<ObjectBody> ReadObject(QByteArrayView file, int number, const PdfObject& object)
{
    if (object.offset < 0 || object.offset >= file.size())
        return std::nullopt;
    Scanner scanner(file, object.offset);
    if (scanner.Number() != number || scanner.Number() != object.generation || !scanner.Keyword("obj"))
        return std::nullopt;
    const qsizetype start = scanner.At();
    const qsizetype end = file.indexOf("endobj", start);
    if (end < 0)
        return std::nullopt;
    const qsizetype stream = file.sliced(start, end - start).indexOf("stream");
    ObjectBody body;
    body.dictionary = QString::fromLatin1(file.sliced(start, stream < 0 ? end - start : stream));
    if (stream < 0)
        return body;

    static const QRegularExpression length(uR"(/Length\s+(\d+)(\s+\d+\s+R)?)"_s);
    const QRegularExpressionMatch match = length.match(body.dictionary);
    // A stream that is filtered, or whose length is kept elsewhere, is not one that this reads.
    if (!match.hasMatch() || match.hasCaptured(2) || body.dictionary.contains(u"/Filter"_s))
        return std::nullopt;
    qsizetype data = start + stream + QByteArrayView("stream").size();
    data += file.sliced(data).startsWith("\r\n") ? 2 : file.sliced(data).startsWith("\n") ? 1 : 0;
    const qsizetype size = match.captured(1).toLongLong();
    if (data + size > end)
        return std::nullopt;
    body.stream = file.sliced(data, size);
    return body;
}

QString FromHex(QByteArrayView token)
{
    const QByteArray bytes = QByteArray::fromHex(token.sliced(1, token.size() - 2).toByteArray());
    QString text;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        text += QChar(BigEndian16(bytes, i));
    return text;
}

QByteArray ToHex(const QString& text)
{
    QByteArray hex = "<";
    for (const QChar unit : text)
        hex += QByteArray::number(unit.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

// A hex string by which a character map names the characters of its codes: of one code, or, in a range that names
// only its first character, of each code of the range, one character after another.
struct Destination
{
    qsizetype from = 0;
    qsizetype to = 0;
    qint64 code = 0; // The first.
    qint64 codes = 1;
};

qint64 HexNumber(QByteArrayView token)
{
    return token.sliced(1, token.size() - 2).toLongLong(nullptr, 16);
}

std::vector<Destination> Destinations(QByteArrayView map)
{
    // Longer ranges are no map that the writer makes.
    constexpr qint64 kLongestRange = 0x10000;
    enum class Block
    {
        None,
        Chars,
        Ranges
    } block = Block::None;
    std::vector<Destination> found;
    std::vector<qint64> codes; // The source of a character, or the first and the last code of a range.
    qint64 inArray = -1;       // How far into a range's array, or -1.
    Scanner scanner(map, 0);
    for (QByteArrayView token = scanner.Next(); !token.isEmpty(); token = scanner.Next()) {
        const qsizetype from = scanner.At() - token.size();
        const qsizetype to = scanner.At();
        const bool isHex = token.startsWith('<') && token != "<<";
        if (token == "beginbfchar" || token == "beginbfrange") {
            block = token == "beginbfchar" ? Block::Chars : Block::Ranges;
            codes.clear();
        } else if (token == "endbfchar" || token == "endbfrange") {
            block = Block::None;
        } else if (block == Block::Chars && isHex && codes.size() == 1) {
            found.push_back({from, to, codes[0]});
            codes.clear();
        } else if (block == Block::Ranges && inArray >= 0) {
            if (isHex)
                found.push_back({from, to, codes[0] + inArray++});
            if (token == "]")
                inArray = -1, codes.clear();
        } else if (block == Block::Ranges && codes.size() == 2) {
            const qint64 count = codes[1] - codes[0] + 1;
            if (token == "[")
                inArray = 0;
            else if (isHex && count > 0 && count <= kLongestRange)
                found.push_back({from, to, codes[0], count});
            if (token != "[")
                codes.clear();
        } else if (block != Block::None && isHex) {
            codes.push_back(HexNumber(token));
        }
    }
    return found;
}

// The one character of a name, or nothing for no character, the empty one or several.
std::optional<char32_t> Single(const QString& name)
{
    const QList<uint> characters = name.toUcs4();
    if (characters.size() != 1 || characters[0] == 0)
        return std::nullopt;
    return characters[0];
}

} // namespace

void PrintedText::Note(const QRawFont& font, quint32 glyph, char32_t character)
{
    if (m_lastName.isEmpty() || font != m_lastFont) {
        m_lastFont = font;
        m_lastName = PostScriptName(font);
    }
    if (m_lastName.isEmpty())
        return;
    Face& face = m_faces[m_lastName];
    if (!face.font.isValid())
        face.font = font;
    if (glyph != 0 && !face.typed.contains(glyph))
        face.order.append(glyph);
    QList<char32_t>& typed = face.typed[glyph];
    if (!typed.contains(character))
        typed.append(character);
}

QByteArray PrintedText::MendedMap(const QByteArray& fontName, QByteArrayView map) const
{
    const auto found = m_faces.find(fontName);
    if (found == m_faces.end())
        return {};
    const Face& face = found->second;
    const std::vector<Destination> destinations = Destinations(map);
    std::map<qint64, QString> named;
    for (const Destination& at : destinations) {
        const QString first = FromHex(map.sliced(at.from, at.to - at.from));
        for (qint64 code = 0; code < at.codes && !first.isEmpty(); ++code) {
            QString name = first;
            name.back() = QChar(char16_t(name.back().unicode() + code));
            named[at.code + code] = name;
        }
    }

    const auto glyphOf = [&](const QString& name) { return face.font.glyphIndexesForString(name).value(0); };
    // The writer numbers a font's glyphs in the order in which they were first drawn. Where that order agrees with
    // every character that the map names, it also tells the glyphs that the map names none for, such as those of
    // characters past the first 65,536 codes.
    const bool numbered = std::ranges::all_of(named, [&](const auto& entry) {
        const auto& [code, name] = entry;
        return !Single(name) || (code < face.order.size() && glyphOf(name) == face.order[code]);
    });
    // What the code is to be named instead, or nothing where the map names what was typed.
    const auto typedFor = [&](qint64 code, const QString& name) -> QString {
        const std::optional<char32_t> single = Single(name);
        if (!single && !name.isEmpty() && name != QChar(0))
            return {};
        const quint32 glyph = single ? glyphOf(name) : numbered && code < face.order.size() ? face.order[code] : 0;
        const QList<char32_t> typed = face.typed.value(glyph);
        if (glyph == 0 || typed.isEmpty() || (single && typed.contains(*single)))
            return {};
        return QString::fromUcs4(&typed.first(), 1);
    };

    QByteArray mended = map.toByteArray();
    bool changed = false;
    // From the end, so that the places still to come stay where they were.
    for (auto at = destinations.rbegin(); at != destinations.rend(); ++at) {
        QByteArrayList names;
        bool renamed = false;
        for (qint64 code = at->code; code < at->code + at->codes && named.contains(code); ++code) {
            const QString typed = typedFor(code, named.at(code));
            renamed = renamed || !typed.isEmpty();
            names.append(ToHex(typed.isEmpty() ? named.at(code) : typed));
        }
        if (!renamed)
            continue;
        // A range whose characters are no longer consecutive names each of them.
        mended.replace(at->from, at->to - at->from, at->codes == 1 ? names[0] : '[' + names.join(' ') + ']');
        changed = true;
    }

    QByteArrayList added;
    for (qint64 code = 1; code < face.order.size(); ++code)
        if (const QString typed = named.contains(code) ? QString() : typedFor(code, {}); !typed.isEmpty())
            added.append(ToHex(QString(QChar(char16_t(code)))) + ' ' + ToHex(typed));
    // A block holds at most a hundred characters.
    constexpr qsizetype kBlock = 100;
    QByteArray blocks;
    for (qsizetype first = 0; first < added.size(); first += kBlock) {
        const QByteArrayList block = added.mid(first, kBlock);
        blocks += QByteArray::number(block.size()) + " beginbfchar\n" + block.join('\n') + "\nendbfchar\n";
    }
    if (const qsizetype end = mended.lastIndexOf("endcmap"); end >= 0 && !blocks.isEmpty()) {
        mended.insert(end, blocks);
        changed = true;
    }
    return changed ? mended : QByteArray();
}

void PrintedText::MendPdf(const QString& path) const
{
    const QByteArray file = ReadWholeFile(path);
    const std::optional<PdfLayout> layout = ReadLayout(file);
    if (!layout)
        return;

    static const QRegularExpression fontName(uR"(/BaseFont\s*/(?:[A-Z]{6}\+)?([^\s()<>\[\]{}/%]+))"_s);
    static const QRegularExpression characterMap(uR"(/ToUnicode\s+(\d+)\s+(\d+)\s+R)"_s);
    QByteArray revised = file.endsWith('\n') ? file : file + '\n';
    std::map<int, std::pair<qsizetype, int>> replaced; // number -> offset, generation
    for (const auto& [number, object] : layout->objects) {
        const std::optional<ObjectBody> font = ReadObject(file, number, object);
        if (!font || !font->stream.isEmpty())
            continue;
        const QRegularExpressionMatch name = fontName.match(font->dictionary);
        const QRegularExpressionMatch map = characterMap.match(font->dictionary);
        const int mapNumber = map.captured(1).toInt();
        if (!name.hasMatch() || !map.hasMatch() || replaced.contains(mapNumber) ||
            !layout->objects.contains(mapNumber) || layout->objects.at(mapNumber).generation != map.captured(2).toInt())
            continue;
        const std::optional<ObjectBody> body = ReadObject(file, mapNumber, layout->objects.at(mapNumber));
        if (!body)
            continue;

        const QByteArray mended = MendedMap(name.captured(1).toLatin1(), body->stream);
        if (mended.isEmpty())
            continue;
        const int generation = layout->objects.at(mapNumber).generation;
        replaced[mapNumber] = {revised.size(), generation};
        revised += QByteArray::number(mapNumber) + ' ' + QByteArray::number(generation) + " obj\n<< /Length " +
                   QByteArray::number(mended.size()) + " >>\nstream\n" + mended + "\nendstream\nendobj\n";
    }
    if (replaced.empty())
        return;

    const qsizetype table = revised.size();
    revised += "xref\n";
    for (const auto& [number, entry] : replaced)
        revised += QByteArray::number(number) + " 1\n" + QByteArray::number(entry.first).rightJustified(10, '0') + ' ' +
                   QByteArray::number(entry.second).rightJustified(5, '0') + " n \n";
    revised += "trailer\n<<" + layout->trailer + "/Prev " + QByteArray::number(layout->table) + "\n>>\nstartxref\n" +
               QByteArray::number(table) + "\n%%EOF\n";
    ReplaceFile(path, revised);
}
