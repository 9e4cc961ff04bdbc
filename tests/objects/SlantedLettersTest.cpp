// Whatever shows text keeps its letters inside its invalid rectangle, also where a large slanted font makes them reach
// far out of their cells.
#include "objects/electron/ElectronFormulaObj.h"
#include "objects/formula/OrganicObj.h"
#include "support/ObjectChecks.h"

namespace {

// "j" and "/" reach left of their cells, and "f" right of its own, by a tenth of the font's size.
constexpr QStringView kReaching = u"j/f";
const LogFont kLargeItalic{.lfHeight = 300, .lfItalic = 1};

TEST(SlantedLetters, StayInsideTheInvalidRectangle)
{
    const auto formula = std::make_shared<COrganicObj>(kReaching.toString());
    formula->SetFontProp({.m_lf = kLargeItalic});

    const auto electrons = std::make_shared<CElectronFormulaObj>();
    electrons->SetFontProp({.m_lf = kLargeItalic});
    electrons->InsertText(kReaching.toString());

    for (const ObjectPtr& object : std::initializer_list<ObjectPtr>{formula, electrons}) {
        object->SetRect({60, 40, 0, 0});
        ExpectSoundObject(object);
    }
}

} // namespace
