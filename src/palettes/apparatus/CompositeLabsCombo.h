// The combo of ready-made experiment set-ups on the apparatus toolbar. A pick sends the set-up's number.
#pragma once

#include "palettes/InsertCombo.h"

class CCompositeLabsCombo : public InsertCombo
{
public:
    explicit CCompositeLabsCombo(QWidget* parent = nullptr);
};
