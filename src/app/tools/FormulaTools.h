// How a new formula comes onto the page.
#pragma once

#include "app/View.h"
#include "objects/formula/OrganicObj.h"

// Adds it in the view's font, with its content centred on the press point, and selects it.
void PlaceFormula(CStelvarionView& view, const std::shared_ptr<COrganicObj>& formula, Point pt);

// Adds one that comes without a press, such as pasted text, and selects it.
void AddUnplacedFormula(CStelvarionView& view, const std::shared_ptr<COrganicObj>& formula);

// The same, its frame then fitted to its content, so that all of a long equation can be clicked.
void AddFittedFormula(CStelvarionView& view, const std::shared_ptr<COrganicObj>& formula);
