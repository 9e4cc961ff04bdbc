// The byte encoding of documents and clipboard data. One routine names a record's fields for both directions:
//
//     ar.Fields(m_nKind, m_fLevel, m_strText);
//
// Loading never trusts its input: whatever cannot be read throws ArchiveError. See docs/file-format.md.
#pragma once

#include "platform/Color.h"
#include "platform/Geometry.h"

#include <QByteArray>
#include <QHash>
#include <QString>

#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <vector>

class CArchive;

class ArchiveError : public std::runtime_error
{
public:
    enum class Cause
    {
        BadFormat,
        BadClass,
        BadSchema,
    };

    explicit ArchiveError(Cause cause = Cause::BadFormat) : std::runtime_error("damaged archive"), m_cause(cause) {}
    Cause GetCause() const { return m_cause; }

private:
    Cause m_cause;
};

// Something that is stored under the name of its class, and made from that name when it is loaded.
class Serializable
{
public:
    virtual ~Serializable() = default;
    virtual std::string_view ClassName() const = 0;
    virtual void Serialize(CArchive& ar) = 0;
};

class CArchive
{
public:
    // Makes an empty object of the named class; null for a name that it does not know.
    using Factory = std::shared_ptr<Serializable> (*)(std::string_view className);

    // For storing.
    CArchive() = default;
    // For loading.
    explicit CArchive(QByteArray bytes, Factory factory = nullptr);

    bool IsLoading() const { return m_bLoading; }
    bool IsStoring() const { return !m_bLoading; }
    // What was stored, or what is being loaded.
    QByteArray Bytes() const;
    // The numbers stored so far that were not finite. Loading reads each of them as 0, so a page that stores one does
    // not come back as it was.
    int NonFiniteStored() const { return m_nNonFinite; }

    template <class... T>
    void Fields(T&... fields)
    {
        (Field(fields), ...);
    }

    // Stores the count, or loads one that is not negative and that the remaining bytes can hold, given the fewest
    // bytes that an element takes.
    int Count(size_t count, size_t minElementSize);

    // The count, then each element through the given routine.
    template <class T, class Routine>
    void Sequence(std::vector<T>& elements, size_t minElementSize, Routine serializeElement)
    {
        elements.resize(Count(elements.size(), minElementSize));
        for (T& element : elements)
            serializeElement(element);
    }

    void WriteObject(Serializable& object);
    // Always a new object: a null tag, or a reference to an object that was read before, is an error.
    std::shared_ptr<Serializable> ReadObject();

    // Fails the load unless the condition holds.
    void Require(bool condition) const;
    // Whether loading has read every byte.
    bool AtEnd() const { return m_nPosition == m_bytes.size(); }

private:
    void Field(std::uint8_t& value);
    void Field(std::uint16_t& value);
    void Field(std::int32_t& value);
    void Field(std::uint32_t& value);
    void Field(bool& value); // As a 32-bit integer.
    void Field(float& value);
    void Field(double& value);
    void Field(QString& text);
    void Field(Color& color) { Field(color.argb); }
    void Field(ColorRef& color) { Field(color.bgr); }
    void Field(Point& p) { Fields(p.x, p.y); }
    void Field(PointF& p) { Fields(p.x, p.y); }
    void Field(RectF& r) { Fields(r.x, r.y, r.w, r.h); }

    template <class T, size_t N>
    void Field(std::array<T, N>& values)
    {
        for (T& value : values)
            Field(value);
    }

    // As a 32-bit integer. A file may hold any number, so the enumeration must be declared with ": int".
    template <class Enum>
    requires std::is_same_v < std::underlying_type_t<Enum>,
    int > void Field(Enum& value)
    {
        int number = static_cast<int>(value);
        Field(number);
        value = static_cast<Enum>(number);
    }

    // The place of `size` new bytes at the end.
    char* Extend(qsizetype size);
    template <class T>
    void Write(T value);
    template <class T>
    T Read();
    template <class T>
    void Transfer(T& value);
    QByteArrayView Take(qsizetype size);
    QString ReadString();
    void WriteString(const QString& text);
    std::string ReadClass();

    QByteArray m_bytes;
    bool m_bLoading = false;
    qsizetype m_nPosition = 0; // Where the next field is read or written.
    Factory m_factory = nullptr;
    int m_nDepth = 0;
    int m_nNonFinite = 0;

    // Classes and objects are numbered together, from 1, in the order in which they first appear.
    std::uint32_t m_nNextIndex = 1;
    std::unordered_map<std::string_view, std::uint32_t> m_storedClasses;
    // A page holds tens of thousands of objects, which QHash keeps closer together than the standard map does.
    QHash<const Serializable*, std::uint32_t> m_storedObjects;
    std::unordered_map<std::uint32_t, std::string> m_loadedClasses;
};
