// Each family of objects wires its palettes, tools and commands into the view, in a file of its own in this folder.
#pragma once

#include "app/View.h"

void WireTools(CStelvarionView& view);

// A new object whose frame has no extent yet, ready to be dragged out from the press point.
template <class T, class... Arguments>
std::shared_ptr<T> NewObjectAt(Point pt, Arguments&&... arguments)
{
    auto object = std::make_shared<T>(std::forward<Arguments>(arguments)...);
    object->SetRect(RectF(pt.x, pt.y, 0, 0));
    object->ResetRotateCenter();
    return object;
}

// Where content of that size stands when a click places it: centred on the press point, but moved right or down where
// it would stand out over the page's left or top edge, since nothing can scroll there.
inline RectF AroundOnPage(Point pt, float width, float height)
{
    const RectF around = RectF::Around(PointF(pt), width, height);
    return {std::max(around.x, 0.f), std::max(around.y, 0.f), around.w, around.h};
}

// The tool of a palette whose objects are dragged out in the view's line and, where they have one, its fill. They keep
// their other properties, such as the places of a stand's parts.
template <class Object>
void WireStyledTool(CStelvarionView& view, tPaletteMessage message, tCommandId tool)
{
    view.OnPickArm(message, tool);
    view.OnTool(tool, [&view](int kind, Point pt) {
        const auto object = NewObjectAt<Object>(pt, kind);
        auto properties = object->GetProperties();
        properties.m_line = view.Defaults().m_line;
        if constexpr (requires { properties.m_fill; })
            properties.m_fill = view.Defaults().m_fill;
        object->ApplyProperties(properties);
        view.DragOut(object);
    });
}

// A new object that holds contents takes all five of the view's default styles.
template <class Properties>
void TakeDefaultStyles(Properties& properties, const tDefaultStyles& defaults)
{
    properties.m_line = defaults.m_line;
    properties.m_fill = defaults.m_fill;
    properties.m_liquidLine = defaults.m_liquidLine;
    properties.m_liquidFill = defaults.m_liquidFill;
    properties.m_solidFill = defaults.m_solidFill;
}

// Each family's wiring, in its own file.
void WireApparatus(CStelvarionView& view);
void WireArrows(CStelvarionView& view);
void WireElectrons(CStelvarionView& view);
void WireFormulas(CStelvarionView& view);
void WireLibrary(CStelvarionView& view);
void WireModels(CStelvarionView& view);
void WireSetups(CStelvarionView& view);
void WireShapes(CStelvarionView& view);
void WireSkeletal(CStelvarionView& view);
void WireTubing(CStelvarionView& view);
void WireVessels(CStelvarionView& view);
