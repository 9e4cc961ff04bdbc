// The one page of the editor: its objects in z-order, the area that each of them covers, and the file they came from.
// The areas are kept so that repainting and hit tests pass over distant objects without asking them anything.
#pragma once

#include "app/SrvrItem.h"

#include <QObject>

#include <cstdint>
#include <span>

// Why a file could not be opened or saved, in words for the user.
struct DocumentError
{
    QString message;
};

// `source` names where the data came from.
QString DescribeArchiveError(const ArchiveError& error, const QString& source);

// The objects that the bytes of a file hold, settled as the page keeps them. Throws ArchiveError.
ObjectList ReadDocument(const QByteArray& file);
// The bytes of a file that holds the objects; none when they do not fit into one.
std::optional<QByteArray> WriteDocument(const ObjectList& objects);

// An object's place in the drawing order. An object keeps its place while it is off the page, so that it comes back
// between the same objects, also where a click has brought others to the front meanwhile.
using DrawingPlace = std::int64_t;
// The place of an object that was not on the page: it comes back on top.
constexpr DrawingPlace kPlaceOnTop = std::numeric_limits<DrawingPlace>::max();

class CStelvarionDoc : public QObject
{
    Q_OBJECT

public:
    // From the bottom to the top.
    const ObjectList& Objects() const { return m_arrObjects; }
    int GetCount() const { return static_cast<int>(m_arrObjects.size()); }
    ObjectList ObjectsMeeting(const Rect& area) const;
    // The objects that are on the page from the bottom to the top, then the others in the order given. What is made
    // of several objects, a group or what is copied, keeps the picture that they made on the page.
    ObjectList InDrawingOrder(const ObjectList& objects) const;
    // What all the objects cover together; empty without objects.
    Rect CoveredArea() const;

    // Each at the place that it held when it left the page, as PlacesOf told; without a place, on top in this order.
    void InsertObjects(const ObjectList& objects, std::span<const DrawingPlace> places = {});
    // kPlaceOnTop for one that is not on the page.
    std::vector<DrawingPlace> PlacesOf(const ObjectList& objects) const;
    // These three pass over objects that are not on the page.
    void RemoveObjects(const ObjectList& objects);
    // Above everything, those off the page included, unless it is the top one on the page already.
    void BringToFront(const ObjectPtr& object);
    // To be called after objects have changed in any way: reports the areas that they covered before and cover now.
    void Refresh(const ObjectList& objects);

    void OnNewDocument();
    // Both throw DocumentError, and then leave the page and the file as they were.
    void Open(const QString& path);
    void Save(const QString& path);

    // Empty for a page that was never saved.
    const QString& GetPath() const { return m_strPath; }
    QString GetTitle() const;
    bool IsModified() const { return m_bModified; }
    void SetModified(bool modified) { m_bModified = modified; }

    CStelvarionSrvrItem OnGetEmbeddedItem() const { return CStelvarionSrvrItem(CSelLabObj(m_arrObjects)); }

signals:
    void AreaChanged(const Rect& area);
    // A click brought the object to the front, which no undo record takes back.
    void BroughtToFront(const ObjectPtr& object);
    // New or Open: nothing that refers to the old objects is of use any more.
    void ContentsReplaced();
    // The page now equals its file, whose name may be new.
    void Synchronized();

private:
    std::vector<int> IndicesFromTop(const ObjectList& objects) const;
    void ReplaceContents(ObjectList objects, const QString& path);
    void Synchronize(const QString& path);

    ObjectList m_arrObjects;
    std::vector<Rect> m_arrAreas;          // One for each object.
    std::vector<DrawingPlace> m_arrPlaces; // One for each object, rising.
    DrawingPlace m_nNextPlace = 0;         // Above every place given so far.
    QString m_strPath;
    bool m_bModified = false;
};
