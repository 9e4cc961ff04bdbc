#include "Sheet.h"
#include "objects/library/Library.h"
#include "objects/library/Templates.h"

namespace {

void AddItems(SheetCells& cells, LibraryItemKind kind)
{
    for (int index = 0; index < kLibraryItemCount; ++index) {
        if (FindLibraryItem(index)->kind == kind)
            cells.Add(QString::number(index), MakeLibraryItem(index));
    }
}

// Each template as a click with its tool puts it on the page.
void AddTemplates(SheetCells& cells)
{
    const std::pair<TemplateFamily, QString> families[]{
        {TemplateFamily::Single, u"C-C"_s},          {TemplateFamily::Double, u"C=C"_s},
        {TemplateFamily::Triple, u"C≡C"_s},          {TemplateFamily::Radical, u"radical"_s},
        {TemplateFamily::FunctionGroup, u"group"_s}, {TemplateFamily::Benzene, u"benzene"_s},
    };
    for (const auto& [family, name] : families) {
        for (int index = 0; index < TemplateCount(family); ++index) {
            const auto formula = std::make_shared<COrganicObj>();
            PlaceTemplate(*formula, family, index);
            cells.Add(u"%1 %2"_s.arg(name).arg(index), formula);
        }
    }
}

void AddSymbols(SheetCells& cells)
{
    for (int index = 0; index < kReactionSymbolCount; ++index) {
        const auto formula = std::make_shared<COrganicObj>(u"A"_s);
        ApplyReactionSymbol(*formula, index);
        cells.Add(QString::number(index), formula);
    }
}

const Sheet kEquations{"equations", {.columns = 3, .width = 520, .height = 70}, [](SheetCells& cells) {
                           AddItems(cells, LibraryItemKind::Equation);
                       }};
const Sheet kStructures{"structures", {.columns = 5, .width = 300, .height = 200}, [](SheetCells& cells) {
                            AddItems(cells, LibraryItemKind::Structure);
                        }};
const Sheet kTemplates{"templates", {.columns = 12, .width = 110, .height = 100}, AddTemplates};
const Sheet kSymbols{"symbols", {.columns = 7, .width = 110, .height = 80}, AddSymbols};

} // namespace
