#include "app/Document.h"

#include "app/Prompts.h"
#include "objects/ObjectFactory.h"
#include "objects/core/CompositeObj.h"
#include "objects/formula/BondLengthStream.h"
#include "platform/CompoundFile.h"
#include "platform/Files.h"

#include <QFileInfo>

#include <numeric>
#include <unordered_map>

namespace {

constexpr QUuid kDocumentClass{0x8F301848, 0x4938, 0x4C22, 0x83, 0x01, 0x0D, 0xBB, 0x2E, 0x07, 0xD0, 0x39};
constexpr char kStreamName[] = "Contents";
// Beside the objects, only where there is something to keep, so that a reader of the objects alone misses nothing else.
constexpr char kBondLengthStreamName[] = "BondLengths";

// Undo moves the same objects into and out of groups, so the flag follows from where they are put.
void MarkAsTopLevel(CLabBaseObj& object)
{
    object.ClearObjFlag(LABOBJ_GROUPED);
    if (const auto* group = dynamic_cast<const CCompositeObj*>(&object)) {
        for (const ObjectPtr& child : group->GetChildren())
            child->SetObjFlag(LABOBJ_GROUPED);
    }
}

std::vector<Rect> AreasOf(const ObjectList& objects)
{
    std::vector<Rect> areas;
    areas.reserve(objects.size());
    for (const ObjectPtr& object : objects)
        areas.push_back(object->GetInvalidRect());
    return areas;
}

DocumentError Failure(const QString& what, const QString& path, const QString& reason)
{
    return {FailureText(what, path, reason)};
}

// What a file keeps of the page: the objects as they show. A step undone that may be redone into an object that
// shows nothing keeps it on the page past a leave, but not in the file.
ObjectList ShownObjects(const ObjectList& objects)
{
    ObjectList shown;
    for (const ObjectPtr& object : objects) {
        switch (object->GetUnseen()) {
        case Unseen::Nothing:
            shown.push_back(object);
            break;
        case Unseen::Parts:
            shown.push_back(object->Clone());
            shown.back()->DropUnseenParts();
            break;
        case Unseen::Whole:
            break;
        }
    }
    return shown;
}

} // namespace

ObjectList ReadDocument(const QByteArray& file)
{
    const auto contents = IsCompoundFile(file) ? ReadCompoundStream(file, kStreamName) : file;
    if (!contents)
        throw ArchiveError();
    ObjectList objects = ReadSettledObjects(*contents);
    if (IsCompoundFile(file)) {
        if (const auto lengths = ReadCompoundStream(file, kBondLengthStreamName))
            ReadBondLengths(*lengths, objects);
    }
    return objects;
}

std::optional<QByteArray> WriteDocument(const ObjectList& objects)
{
    std::vector<tCompoundStream> streams{{kStreamName, WriteObjects(objects)}};
    if (QByteArray lengths = WriteBondLengths(objects); !lengths.isEmpty())
        streams.push_back({kBondLengthStreamName, std::move(lengths)});
    return PackCompoundFile(kDocumentClass, streams);
}

QString DescribeArchiveError(const ArchiveError& error, const QString& source)
{
    const QString format = u"意外的文件格式。"_s;
    switch (error.GetCause()) {
    case ArchiveError::Cause::BadClass:
        return format + u"\n%1 含有非预期的对象。"_s.arg(source);
    case ArchiveError::Cause::BadSchema:
        return format + u"\n%1 包含错误的模式。"_s.arg(source);
    default:
        return format;
    }
}

ObjectList CStelvarionDoc::ObjectsMeeting(const Rect& area) const
{
    ObjectList objects;
    for (size_t i = 0; i < m_arrAreas.size(); ++i) {
        if (m_arrAreas[i].Intersects(area))
            objects.push_back(m_arrObjects[i]);
    }
    return objects;
}

Rect CStelvarionDoc::CoveredArea() const
{
    Rect covered;
    for (const Rect& area : m_arrAreas)
        covered = covered.United(area);
    return covered;
}

ObjectList CStelvarionDoc::InDrawingOrder(const ObjectList& objects) const
{
    const std::vector<int> fromTop = IndicesFromTop(objects);
    CSelLabObj ordered;
    for (const int index : fromTop | std::views::reverse)
        ordered.Add(m_arrObjects[index]);
    for (const ObjectPtr& object : objects)
        ordered.Add(object);
    return ordered.Objects();
}

// The objects that are being worked on are usually near the top, so the search starts there and ends early.
std::vector<int> CStelvarionDoc::IndicesFromTop(const ObjectList& objects) const
{
    const CSelLabObj wanted(objects);
    std::vector<int> indices;
    for (int i = GetCount() - 1; i >= 0 && std::ssize(indices) < wanted.GetCount(); --i) {
        if (wanted.Contains(m_arrObjects[i]))
            indices.push_back(i);
    }
    return indices;
}

void CStelvarionDoc::InsertObjects(const ObjectList& objects, std::span<const DrawingPlace> places)
{
    std::vector<std::pair<DrawingPlace, ObjectPtr>> entering;
    for (size_t i = 0; i < objects.size(); ++i)
        entering.emplace_back(i < places.size() ? places[i] : kPlaceOnTop, objects[i]);
    std::ranges::stable_sort(entering, {}, &std::pair<DrawingPlace, ObjectPtr>::first);
    for (auto& [place, object] : entering) {
        if (place == kPlaceOnTop)
            place = m_nNextPlace++;
        MarkAsTopLevel(*object);
    }

    // Both lists rise, so one merge puts each object among those that were below it and those above, also where a
    // large page takes many back at once.
    const size_t count = m_arrObjects.size() + entering.size();
    std::vector<DrawingPlace> mergedPlaces;
    ObjectList mergedObjects;
    std::vector<Rect> mergedAreas, enteredAreas;
    mergedPlaces.reserve(count);
    mergedObjects.reserve(count);
    mergedAreas.reserve(count);
    size_t kept = 0;
    const auto keepUpTo = [&](DrawingPlace place) {
        for (; kept < m_arrPlaces.size() && m_arrPlaces[kept] <= place; ++kept) {
            mergedPlaces.push_back(m_arrPlaces[kept]);
            mergedObjects.push_back(std::move(m_arrObjects[kept]));
            mergedAreas.push_back(m_arrAreas[kept]);
        }
    };
    for (auto& [place, object] : entering) {
        keepUpTo(place);
        mergedPlaces.push_back(place);
        mergedAreas.push_back(enteredAreas.emplace_back(object->GetInvalidRect()));
        mergedObjects.push_back(std::move(object));
    }
    keepUpTo(kPlaceOnTop);
    m_arrPlaces = std::move(mergedPlaces);
    m_arrObjects = std::move(mergedObjects);
    m_arrAreas = std::move(mergedAreas);
    for (const Rect& area : enteredAreas)
        emit AreaChanged(area);
}

std::vector<DrawingPlace> CStelvarionDoc::PlacesOf(const ObjectList& objects) const
{
    std::unordered_map<const CLabBaseObj*, DrawingPlace> places;
    for (const ObjectPtr& object : objects)
        places.emplace(object.get(), kPlaceOnTop);
    for (size_t i = 0; i < m_arrObjects.size(); ++i) {
        if (const auto found = places.find(m_arrObjects[i].get()); found != places.end())
            found->second = m_arrPlaces[i];
    }
    std::vector<DrawingPlace> result;
    result.reserve(objects.size());
    for (const ObjectPtr& object : objects)
        result.push_back(places[object.get()]);
    return result;
}

void CStelvarionDoc::RemoveObjects(const ObjectList& objects)
{
    std::vector<int> leaving = IndicesFromTop(objects);
    if (leaving.empty())
        return;
    int kept = leaving.back();
    for (int i = kept; i < GetCount(); ++i) {
        if (!leaving.empty() && leaving.back() == i) {
            leaving.pop_back();
            emit AreaChanged(m_arrAreas[i]);
        } else {
            m_arrObjects[kept] = std::move(m_arrObjects[i]);
            m_arrPlaces[kept] = m_arrPlaces[i];
            m_arrAreas[kept++] = m_arrAreas[i];
        }
    }
    m_arrObjects.resize(kept);
    m_arrPlaces.resize(kept);
    m_arrAreas.resize(kept);
}

void CStelvarionDoc::BringToFront(const ObjectPtr& object)
{
    const ObjectList moved{object};
    if (m_arrObjects.empty() || m_arrObjects.back() == object || IndicesFromTop(moved).empty())
        return;
    RemoveObjects(moved);
    InsertObjects(moved);
    emit BroughtToFront(object);
}

void CStelvarionDoc::Refresh(const ObjectList& objects)
{
    for (const int i : IndicesFromTop(objects)) {
        const Rect before = std::exchange(m_arrAreas[i], m_arrObjects[i]->GetInvalidRect());
        emit AreaChanged(before);
        if (m_arrAreas[i] != before)
            emit AreaChanged(m_arrAreas[i]);
    }
}

void CStelvarionDoc::OnNewDocument()
{
    ReplaceContents({}, {});
}

void CStelvarionDoc::Open(const QString& path)
{
    const QString failed = u"打开文档失败。"_s;
    const QFileInfo file(path);
    try {
        ReplaceContents(ReadDocument(ReadWholeFile(path)), file.absoluteFilePath());
    } catch (const FileError& error) {
        throw Failure(failed, path, QString::fromUtf8(error.what()));
    } catch (const ArchiveError& error) {
        throw Failure(failed, path, DescribeArchiveError(error, file.fileName()));
    }
}

void CStelvarionDoc::Save(const QString& path)
{
    const QString failed = u"保存文档失败。"_s;
    const auto file = WriteDocument(ShownObjects(m_arrObjects));
    if (!file)
        throw Failure(failed, path, {});
    try {
        ReplaceFile(path, *file);
    } catch (const FileError& error) {
        throw Failure(failed, path, QString::fromUtf8(error.what()));
    }
    Synchronize(QFileInfo(path).absoluteFilePath());
}

QString CStelvarionDoc::GetTitle() const
{
    return m_strPath.isEmpty() ? u"无标题"_s : QFileInfo(m_strPath).fileName();
}

void CStelvarionDoc::ReplaceContents(ObjectList objects, const QString& path)
{
    m_arrAreas = AreasOf(objects);
    m_arrPlaces.resize(objects.size());
    std::iota(m_arrPlaces.begin(), m_arrPlaces.end(), m_nNextPlace);
    m_nNextPlace += std::ssize(objects);
    m_arrObjects = std::move(objects);
    emit ContentsReplaced();
    Synchronize(path);
}

void CStelvarionDoc::Synchronize(const QString& path)
{
    m_strPath = path;
    m_bModified = false;
    emit Synchronized();
}
