// An ordered set of drawing objects: the view's selection, and what the clipboard and a drag carry. Its last element
// is the object that single-object commands act on.
#pragma once

#include "objects/core/LabBaseObj.h"

#include <unordered_set>

class CSelLabObj
{
public:
    CSelLabObj() = default;
    explicit CSelLabObj(const ObjectList& objects);

    // Appends the object, unless it is in the set.
    void Add(const ObjectPtr& object);
    void Remove(const ObjectPtr& object) { Remove(ObjectList{object}); }
    void Remove(const ObjectList& objects);
    void RemoveAll() { *this = {}; }
    void SelectOnly(const ObjectPtr& object) { *this = CSelLabObj({object}); }

    bool IsEmpty() const { return m_objects.empty(); }
    int GetCount() const { return static_cast<int>(m_objects.size()); }
    bool Contains(const ObjectPtr& object) const { return m_members.contains(object.get()); }
    const ObjectPtr& GetAt(int index) const { return m_objects[index]; }
    // Null for an empty set.
    ObjectPtr GetLast() const { return IsEmpty() ? nullptr : m_objects.back(); }
    const ObjectList& Objects() const { return m_objects; }
    auto begin() const { return m_objects.begin(); }
    auto end() const { return m_objects.end(); }

    // The same form as a document's body. Loading appends, and adds nothing when it fails.
    void Serialize(CArchive& ar);
    // All zero for an empty set.
    RectF GetBounds() const;
    // Draws the objects so that their bounds start at the origin.
    void DrawAt(Canvas& canvas, PointF origin) const;

private:
    ObjectList m_objects;
    std::unordered_set<const CLabBaseObj*> m_members;
};
