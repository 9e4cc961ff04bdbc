#include "objects/core/SelLabObj.h"

CSelLabObj::CSelLabObj(const ObjectList& objects)
{
    m_members.reserve(objects.size());
    for (const ObjectPtr& object : objects)
        Add(object);
}

void CSelLabObj::Add(const ObjectPtr& object)
{
    if (m_members.insert(object.get()).second)
        m_objects.push_back(object);
}

void CSelLabObj::Remove(const ObjectList& objects)
{
    for (const ObjectPtr& object : objects)
        m_members.erase(object.get());
    std::erase_if(m_objects, [this](const ObjectPtr& object) { return !Contains(object); });
}

void CSelLabObj::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return SerializeObjects(m_objects, ar);
    ObjectList loaded;
    SerializeObjects(loaded, ar);
    for (const ObjectPtr& object : loaded)
        Add(object);
}

RectF CSelLabObj::GetBounds() const
{
    return UnitedBounds(m_objects);
}

void CSelLabObj::DrawAt(Canvas& canvas, PointF origin) const
{
    const PointF offset = origin - GetBounds().TopLeft();
    for (const ObjectPtr& object : m_objects)
        object->DrawAt(canvas, object->GetRect().Translated(offset));
}
