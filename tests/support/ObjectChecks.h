// What must hold for drawing objects of every class, as checks that a family's tests run over all of its kinds.
#pragma once

#include "objects/ObjectFactory.h"
#include "support/Picture.h"

// The object's file record: two objects with the same bytes are the same to the user.
QByteArray Saved(const ObjectPtr& object);

template <class Object>
std::shared_ptr<Object> Reopened(const std::shared_ptr<Object>& object)
{
    return std::dynamic_pointer_cast<Object>(ReadObjects(Saved(object)).at(0));
}

// The part of the page from (0, 0) to (400, 400).
Picture Drawn(const CLabBaseObj& object);

// A handle drag as the view makes it. Returns whether it was recorded.
bool Drag(CLabBaseObj& object, int handle, PointF to);

// For an object within Drawn's area: it shows, it stays inside its invalid rectangle, it is the same once reopened or
// cloned, and a record that is cut short is refused.
void ExpectSoundObject(const ObjectPtr& object);

// The edit changes the object as one undo step, which undo and redo take back and bring back exactly.
void ExpectOneUndoStep(const ObjectPtr& object, const std::function<void()>& edit);
