// The six structure palettes of the structural-formula toolbar. An item is the index of a library template; its
// picture is drawn from the same fragment that the item inserts.
#pragma once

#include "objects/library/Templates.h"
#include "palettes/PaletteButton.h"

template <TemplateFamily family>
class TemplatePopup : public GridPopup
{
public:
    using GridPopup::GridPopup;

    static const tPalette kPalette;
};

// The palettes are defined with their pictures, for each family.
extern template class TemplatePopup<TemplateFamily::Single>;
extern template class TemplatePopup<TemplateFamily::Double>;
extern template class TemplatePopup<TemplateFamily::Triple>;
extern template class TemplatePopup<TemplateFamily::Radical>;
extern template class TemplatePopup<TemplateFamily::FunctionGroup>;
extern template class TemplatePopup<TemplateFamily::Benzene>;

using CCSinglePopup = TemplatePopup<TemplateFamily::Single>;
using CCDoublePopup = TemplatePopup<TemplateFamily::Double>;
using CCThreePopup = TemplatePopup<TemplateFamily::Triple>;
using CRadicelPopup = TemplatePopup<TemplateFamily::Radical>;
using CFunctionGroupPopup = TemplatePopup<TemplateFamily::FunctionGroup>;
using CBenzenePopup = TemplatePopup<TemplateFamily::Benzene>;

using CCSingleButton = PaletteButtonFor<CCSinglePopup>;
using CCDoubleButton = PaletteButtonFor<CCDoublePopup>;
using CCThreeButton = PaletteButtonFor<CCThreePopup>;
using CRadicelButton = PaletteButtonFor<CRadicelPopup>;
using CFunctionGroupButton = PaletteButtonFor<CFunctionGroupPopup>;
using CBenzeneButton = PaletteButtonFor<CBenzenePopup>;
