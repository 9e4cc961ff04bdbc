// Turns the bytes of a document or of the clipboard into drawing objects and back. This is the one place that knows
// every class.
#pragma once

#include "objects/core/LabBaseObj.h"

// An empty object of the named class; null for any other name.
std::shared_ptr<Serializable> CreateObject(std::string_view className);
// The names of all the classes that a document or the clipboard can hold, members of other objects among them.
std::vector<std::string_view> ObjectClassNames();

// The count, then each object.
QByteArray WriteObjects(const ObjectList& objects);
// New top-level objects; none for no bytes. Throws ArchiveError, in which case nothing was made.
ObjectList ReadObjects(const QByteArray& bytes);
// The same, settled as the page keeps them.
ObjectList ReadSettledObjects(const QByteArray& bytes);
