// How a new formula comes onto the page.
#pragma once

#include "app/View.h"
#include "objects/formula/OrganicObj.h"

// Adds it in the view's font, with its content centred on the press point, and selects it.
void PlaceFormula(CStelvarionView& view, const std::shared_ptr<COrganicObj>& formula, Point pt);

// Adds one that comes without a press, such as pasted text, and selects it. A fitted one has a frame that just holds
// its content, as an equation from the library has.
void AddUnplacedFormula(CStelvarionView& view, const std::shared_ptr<COrganicObj>& formula, bool fitted = false);
