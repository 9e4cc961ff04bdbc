// How a new formula comes onto the page.
#pragma once

#include "app/View.h"
#include "objects/formula/OrganicObj.h"

// Adds it in the view's font, with its content centred on the press point, and selects it.
void PlaceFormula(CStelvarionView& view, const std::shared_ptr<COrganicObj>& formula, Point pt);

// How the frame of a formula that comes without a press takes in its content, which can be clicked only inside it.
enum class UnplacedFrame
{
    Fitted, // just the content
    Grown,  // a frame of a fixed size, or larger
};

// Adds one that comes without a press, such as pasted text or an equation, at its fixed place, selects it, and
// scrolls the window to it.
void AddUnplacedFormula(CStelvarionView& view, const std::shared_ptr<COrganicObj>& formula, UnplacedFrame frame);
