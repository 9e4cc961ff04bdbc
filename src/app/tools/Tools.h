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

void WireApparatus(CStelvarionView& view);
void WireArrows(CStelvarionView& view);
void WireVessels(CStelvarionView& view);
void WireFormulas(CStelvarionView& view);
void WireModels(CStelvarionView& view);
void WireElectrons(CStelvarionView& view);

// Set Properties for the classes of a family: false when the selected object is none of them.
bool EditElectronProperties(CStelvarionView& view);
