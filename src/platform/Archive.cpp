#include "platform/Archive.h"

#include <QtEndian>

#include <iconv.h>

namespace {

constexpr std::uint16_t kSchema = 1;
constexpr std::uint16_t kNewClassTag = 0xFFFF;
constexpr std::uint16_t kClassBit = 0x8000;
constexpr std::uint16_t kLargeIndexTag = 0x7FFF;
constexpr std::uint32_t kLargeClassBit = 0x80000000;
constexpr int kMaxDepth = 32;

constexpr std::uint8_t kLongerThanByte = 0xFF;
constexpr std::uint16_t kLongerThanWord = 0xFFFF;
constexpr std::uint16_t kUtf16Mark = 0xFFFE;

QString FromGbk(QByteArrayView bytes)
{
    const iconv_t converter = iconv_open("UTF-8", "GBK");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return QString::fromLatin1(bytes);

    QByteArray input = bytes.toByteArray();
    QByteArray output(3 * input.size(), Qt::Uninitialized);
    char* in = input.data();
    char* out = output.data();
    size_t inLeft = input.size();
    size_t outLeft = output.size();
    while (inLeft > 0 && iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1)) {
        // A byte that starts no character.
        *out++ = '?';
        --outLeft;
        ++in;
        --inLeft;
    }
    iconv_close(converter);
    return QString::fromUtf8(output.constData(), out - output.constData());
}

template <class T>
T FiniteOrZero(T value)
{
    return std::isfinite(value) ? value : 0;
}

} // namespace

CArchive::CArchive(QByteArray bytes, Factory factory) : m_bytes(std::move(bytes)), m_bLoading(true), m_factory(factory)
{}

void CArchive::Require(bool condition) const
{
    if (m_bLoading && !condition)
        throw ArchiveError();
}

QByteArrayView CArchive::Take(qsizetype size)
{
    Require(size <= m_bytes.size() - m_nPosition);
    return QByteArrayView(m_bytes).sliced(std::exchange(m_nPosition, m_nPosition + size), size);
}

// Appending a few bytes at a time to a QByteArray costs many times what the bytes themselves do, so storing writes
// into room that it makes ahead of the end.
char* CArchive::Extend(qsizetype size)
{
    if (m_bytes.size() - m_nPosition < size)
        m_bytes.resize(std::max(2 * m_bytes.size(), m_nPosition + size));
    return m_bytes.data() + std::exchange(m_nPosition, m_nPosition + size);
}

QByteArray CArchive::Bytes() const
{
    return m_bLoading ? m_bytes : m_bytes.first(m_nPosition);
}

template <class T>
void CArchive::Write(T value)
{
    qToLittleEndian(value, Extend(sizeof value));
}

template <class T>
T CArchive::Read()
{
    return qFromLittleEndian<T>(Take(sizeof(T)).data());
}

template <class T>
void CArchive::Transfer(T& value)
{
    if constexpr (std::is_floating_point_v<T>)
        m_nNonFinite += IsStoring() && !std::isfinite(value);
    if (IsStoring())
        Write(value);
    else if constexpr (std::is_floating_point_v<T>)
        value = FiniteOrZero(Read<T>());
    else
        value = Read<T>();
}

void CArchive::Field(std::uint8_t& value)
{
    Transfer(value);
}

void CArchive::Field(std::uint16_t& value)
{
    Transfer(value);
}

void CArchive::Field(std::int32_t& value)
{
    Transfer(value);
}

void CArchive::Field(std::uint32_t& value)
{
    Transfer(value);
}

void CArchive::Field(float& value)
{
    Transfer(value);
}

void CArchive::Field(double& value)
{
    Transfer(value);
}

void CArchive::Field(bool& value)
{
    std::int32_t number = value;
    Transfer(number);
    value = number != 0;
}

void CArchive::Field(QString& text)
{
    if (IsStoring())
        WriteString(text);
    else
        text = ReadString();
}

void CArchive::WriteString(const QString& text)
{
    Write(kLongerThanByte);
    Write(kUtf16Mark);
    if (text.size() < kLongerThanByte) {
        Write<std::uint8_t>(text.size());
    } else {
        Write(kLongerThanByte);
        if (text.size() < kUtf16Mark) {
            Write<std::uint16_t>(text.size());
        } else {
            Write(kLongerThanWord);
            Write<std::uint32_t>(text.size());
        }
    }
    qToLittleEndian<std::uint16_t>(text.utf16(), text.size(), Extend(text.size() * sizeof(std::uint16_t)));
}

QString CArchive::ReadString()
{
    // The length escapes from 8 to 16 to 32 bits; the mark stands where a 16-bit length would.
    bool utf16 = false;
    qsizetype length = Read<std::uint8_t>();
    if (length == kLongerThanByte) {
        length = Read<std::uint16_t>();
        if (length == kUtf16Mark) {
            utf16 = true;
            length = Read<std::uint8_t>();
            if (length == kLongerThanByte)
                length = Read<std::uint16_t>();
        }
        if (length == kLongerThanWord)
            length = Read<std::uint32_t>();
    }
    if (!utf16)
        return FromGbk(Take(length));

    const QByteArrayView units = Take(2 * length);
    QString text(length, Qt::Uninitialized);
    qFromLittleEndian<char16_t>(units.data(), length, text.data());
    return text;
}

int CArchive::Count(size_t count, size_t minElementSize)
{
    int value = static_cast<int>(count);
    Field(value);
    Require(value >= 0 && value * std::max<size_t>(minElementSize, 1) <= size_t(m_bytes.size() - m_nPosition));
    return value;
}

void CArchive::WriteObject(Serializable& object)
{
    const auto writeIndex = [this](std::uint32_t index, bool isClass) {
        if (index < kLargeIndexTag)
            return Write<std::uint16_t>(index | (isClass ? kClassBit : 0));
        Write(kLargeIndexTag);
        Write<std::uint32_t>(index | (isClass ? kLargeClassBit : 0));
    };

    if (const auto stored = m_storedObjects.constFind(&object); stored != m_storedObjects.cend())
        return writeIndex(*stored, false);

    const std::string_view name = object.ClassName();
    if (const auto [entry, isNew] = m_storedClasses.try_emplace(name, m_nNextIndex); isNew) {
        ++m_nNextIndex;
        Write(kNewClassTag);
        Write(kSchema);
        Write<std::uint16_t>(name.size());
        std::ranges::copy(name, Extend(static_cast<qsizetype>(name.size())));
    } else {
        writeIndex(entry->second, true);
    }
    m_storedObjects.insert(&object, m_nNextIndex++);
    object.Serialize(*this);
}

std::string CArchive::ReadClass()
{
    const auto tag = Read<std::uint16_t>();
    if (tag == kNewClassTag) {
        const auto schema = Read<std::uint16_t>();
        const QByteArrayView bytes = Take(Read<std::uint16_t>());
        const std::string name(bytes.begin(), bytes.end());
        if (!m_factory || !m_factory(name))
            throw ArchiveError(ArchiveError::Cause::BadClass);
        if (schema != kSchema)
            throw ArchiveError(ArchiveError::Cause::BadSchema);
        return m_loadedClasses[m_nNextIndex++] = name;
    }

    const std::uint32_t reference =
        tag == kLargeIndexTag ? Read<std::uint32_t>() : (tag & ~kClassBit) | (tag & kClassBit ? kLargeClassBit : 0);
    const auto known = m_loadedClasses.find(reference & ~kLargeClassBit);
    Require(reference & kLargeClassBit && known != m_loadedClasses.end());
    return known->second;
}

std::shared_ptr<Serializable> CArchive::ReadObject()
{
    const std::string name = ReadClass();
    std::shared_ptr<Serializable> object = m_factory(name);
    ++m_nNextIndex;
    Require(++m_nDepth <= kMaxDepth);
    object->Serialize(*this);
    --m_nDepth;
    return object;
}
