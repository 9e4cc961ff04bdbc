// The records of the view's undo history. They keep the objects that they name alive, on the page or off it.
#pragma once

#include "app/Document.h"
#include "objects/core/LabBaseObj.h"

#include <variant>

enum ViewCommand
{
    VIEWCMD_ADD = 1,
    VIEWCMD_CHANGE,
    VIEWCMD_DELETE,
    VIEWCMD_DELETE_MANY,
    VIEWCMD_GROUP = 7,
    VIEWCMD_UNGROUP,
    VIEWCMD_ADD_MANY,
    VIEWCMD_NUDGE_MANY = 13,
    VIEWCMD_MOVE_MANY,
    VIEWCMD_FLIP_VERT,
    VIEWCMD_FLIP_HORZ,
    VIEWCMD_ROTATE,
};

// Objects that change places between the page and the record: adding, deleting, grouping and ungrouping. Each time it
// is applied, the two lists trade their roles.
struct tExchange
{
    ObjectList m_leaving;
    ObjectList m_entering;
    bool m_bSelects = true; // Whether those that enter become the selection.
    // One for each of those that enter: the place in the drawing order that it left. None the first time, when they
    // come on top.
    std::vector<DrawingPlace> m_places;
};

// Steps that an object recorded in its own history.
struct tObjectSteps
{
    ObjectPtr m_pObject;
    ObjectPtr m_pOwner; // The object itself, or the group on the page that holds it.
    int m_nSteps = 1;
};

// The steps of several objects that one edit changed together, such as a font picked for all the selected texts.
using tManySteps = std::vector<tObjectSteps>;

// Moves, flips and turns, which objects do not record themselves. A snapshot undoes them without rounding.
struct tPlacement
{
    // Captures the objects as they are now.
    explicit tPlacement(ObjectList objects) : m_objects(std::move(objects))
    {
        for (const ObjectPtr& object : m_objects)
            m_geometry.Add(object->CaptureGeometry());
    }

    ObjectList m_objects;
    Snapshot m_geometry;
    tExchange m_joined{.m_bSelects = false}; // A shape that was moved into another one is off the page.
};

using tViewRecord = std::variant<tExchange, tObjectSteps, tManySteps, tPlacement>;
