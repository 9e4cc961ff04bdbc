#include "platform/TextMetrics.h"

#include "platform/PrintedText.h"

#include <QCoreApplication>
#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>
#include <map>

namespace {

constexpr int kDefaultCellHeight = 18;
constexpr int kMaxHeight = 2000;
// How far a font without an italic face is slanted when italic is asked of it, as a share of the height above the
// baseline, with room to spare: its glyphs' own bounds leave the slant out.
constexpr double kSyntheticSlant = 0.25;
constexpr int kReferenceSize = 2048;
constexpr size_t kMaxCachedFaces = 256;

QFont MakeFont(const LogFont& description, const QString& family, int pixelSize)
{
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(description.lfWeight > QFont::Medium);
    font.setItalic(description.lfItalic != 0);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

// Whether the font's own face is italic, as its header says; one that is not is slanted as it is drawn.
bool HasItalicFace(const QRawFont& font)
{
    constexpr qsizetype kMacStyle = 44;
    constexpr quint8 kItalicBit = 0x02;
    const QByteArray head = font.fontTable("head");
    return head.size() > kMacStyle + 1 && (quint8(head[kMacStyle + 1]) & kItalicBit) != 0;
}

// Calls visit with each character of the text: one UTF-16 unit, or a surrogate pair.
template <class Visitor>
void ForEachCharacter(QStringView text, Visitor visit)
{
    for (qsizetype i = 0; i < text.size();) {
        const bool isPair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        visit(isPair ? QChar::surrogateToUcs4(text[i], text[i + 1]) : char32_t{text[i].unicode()});
        i += isPair ? 2 : 1;
    }
}

} // namespace

// One font at one size, with the glyphs that have been asked for so far.
class TextMetrics::Face
{
public:
    struct Glyph
    {
        QRawFont font; // Invalid for a character that shows nothing.
        quint32 index = 0;
        int advance = 0;
        QRectF ink; // From the glyph's origin on the baseline.
    };

    explicit Face(const LogFont& font)
    {
        const QRawFont reference = QRawFont::fromFont(MakeFont(font, font.lfFaceName, kReferenceSize));
        const double cell = reference.ascent() + reference.descent();
        const double cellPerEm = cell > 0 ? cell / kReferenceSize : 1;
        const int height = font.lfHeight == 0 ? kDefaultCellHeight : std::clamp(font.lfHeight, -kMaxHeight, kMaxHeight);
        const int em = height < 0 ? -height : std::max(1, qRound(height / cellPerEm));

        m_nHeight = height > 0 ? height : qRound(em * cellPerEm);
        m_nAscent = cell > 0 ? qRound(m_nHeight * reference.ascent() / cell) : m_nHeight;
        m_font = QRawFont::fromFont(MakeFont(font, font.lfFaceName, em));
        m_fallback = MakeFont(font, u"Noto Serif CJK SC"_s, em);
        m_bItalic = font.lfItalic != 0;
    }

    int Height() const { return m_nHeight; }
    int Ascent() const { return m_nAscent; }

    const Glyph& Find(char32_t character)
    {
        auto found = m_glyphs.find(character);
        if (found == m_glyphs.end())
            found = m_glyphs.insert(character, Load(character));
        return *found;
    }

private:
    Glyph Load(char32_t character) const
    {
        if (QChar::category(character) == QChar::Other_Control)
            return {};
        const QString text = QStringView(QChar::fromUcs4(character)).toString();
        if (m_font.supportsCharacter(static_cast<uint>(character)))
            return Measure(m_font, m_font.glyphIndexesForString(text).value(0), m_bItalic);

        // A layout goes on to the system's other fonts for what the fallback lacks too.
        QTextLayout layout(text, m_fallback);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        const QGlyphRun run = layout.glyphRuns().value(0);
        return run.isEmpty() ? Glyph{} : Measure(run.rawFont(), run.glyphIndexes().first(), m_bItalic);
    }

    static Glyph Measure(const QRawFont& font, quint32 index, bool italic)
    {
        const QPointF advance = font.advancesForGlyphIndexes({index}, QRawFont::UseDesignMetrics).value(0);
        QRectF ink = font.boundingRect(index);
        if (italic && !HasItalicFace(font) && !ink.isEmpty())
            ink.adjust(-std::max(0.0, ink.bottom()) * kSyntheticSlant, 0, std::max(0.0, -ink.top()) * kSyntheticSlant,
                       0);
        return {font, index, qRound(advance.x()), ink};
    }

    QRawFont m_font;
    QFont m_fallback;
    int m_nHeight = 0;
    int m_nAscent = 0;
    bool m_bItalic = false;
    QHash<char32_t, Glyph> m_glyphs;
};

namespace {

using FaceCache = std::map<std::tuple<int, int, bool, QString>, std::shared_ptr<TextMetrics::Face>>;

FaceCache& CachedFaces()
{
    static FaceCache faces;
    // Fonts must not outlive the application object.
    [[maybe_unused]] static const bool registered = (qAddPostRoutine([] { faces.clear(); }), true);
    return faces;
}

} // namespace

TextMetrics::TextMetrics(const LogFont& font)
{
    FaceCache& faces = CachedFaces();
    if (faces.size() >= kMaxCachedFaces)
        faces.clear();
    std::shared_ptr<Face>& face = faces[{font.lfHeight, font.lfWeight, font.lfItalic != 0, font.lfFaceName}];
    if (!face)
        face = std::make_shared<Face>(font);
    m_face = face;
}

int TextMetrics::Height() const
{
    return m_face->Height();
}

int TextMetrics::Ascent() const
{
    return m_face->Ascent();
}

int TextMetrics::Width(QStringView text) const
{
    double width = 0;
    ForEachCharacter(text, [&](char32_t character) { width += m_face->Find(character).advance; });
    return Trunc(width);
}

std::vector<QGlyphRun> TextMetrics::Glyphs(QStringView text, PrintedText* printed) const
{
    std::vector<QGlyphRun> runs;
    QRawFont font;
    QList<quint32> indexes;
    QList<QPointF> positions;
    const auto endRun = [&] {
        if (indexes.isEmpty())
            return;
        QGlyphRun& run = runs.emplace_back();
        run.setRawFont(font);
        run.setGlyphIndexes(std::exchange(indexes, {}));
        run.setPositions(std::exchange(positions, {}));
    };

    QPointF position(0, Ascent());
    ForEachCharacter(text, [&](char32_t character) {
        const Face::Glyph& glyph = m_face->Find(character);
        if (!glyph.font.isValid())
            return;
        if (glyph.font != font) {
            endRun();
            font = glyph.font;
        }
        indexes.append(glyph.index);
        positions.append(position);
        if (printed)
            printed->Note(font, glyph.index, character);
        position.rx() += glyph.advance;
    });
    endRun();
    return runs;
}

Rect TextMetrics::Ink(QStringView text) const
{
    QRectF ink;
    double x = 0;
    ForEachCharacter(text, [&](char32_t character) {
        const Face::Glyph& glyph = m_face->Find(character);
        if (glyph.font.isValid() && !glyph.ink.isEmpty())
            ink |= glyph.ink.translated(x, Ascent());
        x += glyph.advance;
    });
    if (ink.isEmpty())
        return {};
    return {Trunc(std::floor(ink.left())), Trunc(std::floor(ink.top())), Trunc(std::ceil(ink.right())),
            Trunc(std::ceil(ink.bottom()))};
}
