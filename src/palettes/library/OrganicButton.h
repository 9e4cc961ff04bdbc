// A plain button whose face reads "C=C". The structural-formula toolbar keeps it among its controls but never shows
// it, so it has no id and no pick of its own.
#pragma once

#include "palettes/LabButton.h"

class COrganicButton : public CSimpleLabButton
{
public:
    explicit COrganicButton(QWidget* parent = nullptr);

protected:
    // The same in every state.
    void DrawIcon(Canvas& canvas, const Rect& rect, bool disabled) override;
};
