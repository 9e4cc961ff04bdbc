// The ready-made experiment set-ups: each is a group of vessels, apparatus, stands, tubes, connectors and labels that
// lands where its recipe puts it. The set-up combo lists them and the view places them.
#pragma once

#include "objects/core/CompositeObj.h"

#include <QStringView>

constexpr int kSetupCount = 34;

// Empty outside 0 to kSetupCount - 1.
QStringView SetupName(int id);

// The members in drawing order, each flagged as grouped. The group's own frame is still empty: the caller fits it with
// RecalcBounds. An id outside the list gives a group without members.
std::shared_ptr<CCompositeObj> BuildSetup(int id);
