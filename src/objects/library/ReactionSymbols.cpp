#include "objects/library/Templates.h"

#include <array>

namespace {

constexpr auto G = ReactionSymbolKind::Group;
constexpr auto C = ReactionSymbolKind::Character;

constexpr std::array<tReactionSymbol, kReactionSymbolCount> kSymbols{{
    {u"等号", G},
    {u"可逆等号", G},
    {u"带箭头等号", G},
    {u"向左带箭头等号", G},
    {u"箭头可逆符", G},
    {u"双向箭头可逆符", G},
    {u"上下标", G},
    {u"上标", G},
    {u"下标", G},
    {u"化合价", G},
    {u"上化合价", G},
    {u"下化合价", G},
    {u"同位素", G},
    {u"分式", G},
    {u"沉淀符", G},
    {u"冒泡符", G},
    {u"加热符号", ReactionSymbolKind::Heating},
    {u"加热符号2", C, u'△'},
    {u"向左箭头符号", C, u'←'},
    {u"向右箭头符号", C, u'→'},
    {u"向上箭头符号", C, u'↑'},
    {u"向下箭头符号", C, u'↓'},
    {u"加减符号", C, u'±'},
    {u"乘法", C, u'×'},
    {u"除法", C, u'÷'},
    {u"温度符号", C, u'℃'},
    {u"小点号", C, u'•'},
    {u"省略号", C, u'…'},
    {u"间隔号", C, u'～'},
    {u"单键", C, u'―'},
    {u"双键", C, u'═'},
    {u"三键", C, u'≡'},
    {u"序号①", C, u'①'},
    {u"序号②", C, u'②'},
    {u"序号③", C, u'③'},
    {u"序号④", C, u'④'},
    {u"序号⑤", C, u'⑤'},
    {u"序号⑥", C, u'⑥'},
    {u"序号⑦", C, u'⑦'},
    {u"序号⑧", C, u'⑧'},
    {u"序号⑨", C, u'⑨'},
    {u"序号⑩", C, u'⑩'},
}};

// The group symbols in palette order: the top node, and which children it has.
struct tGroupSymbol
{
    int kind;
    int childKind;
    bool above;
    bool below;
};

constexpr tGroupSymbol kGroups[] = {
    {ORG_SIGN_EQUAL, ORG_CONDITION, true, true},
    {ORG_SIGN_REVERSIBLE, ORG_CONDITION, true, true},
    {ORG_SIGN_ARROW, ORG_CONDITION, true, true},
    {ORG_SIGN_LEFT_ARROW, ORG_CONDITION, true, true},
    {ORG_SIGN_REVERSIBLE_ARROWS, ORG_CONDITION, true, true},
    {ORG_SIGN_DOUBLE_ARROW, ORG_CONDITION, true, true},
    {ORG_SCRIPT_BASE, ORG_SCRIPT, true, true},
    {ORG_SCRIPT_BASE, ORG_SCRIPT, true, false},
    {ORG_SCRIPT_BASE, ORG_SCRIPT, false, true},
    {ORG_VALENCE_BASE, ORG_VALENCE, true, true},
    {ORG_VALENCE_BASE, ORG_VALENCE, true, false},
    {ORG_VALENCE_BASE, ORG_VALENCE, false, true},
    {ORG_ISOTOPE, ORG_ISOTOPE_NUMBER, true, true},
    {ORG_FRACTION, ORG_FRACTION_PART, true, true},
    {ORG_PRECIPITATE, ORG_TEXT, false, false},
    {ORG_GAS, ORG_TEXT, false, false},
};

// The nodes whose text takes a character from the palette.
constexpr int kTakesCharacters[] = {ORG_TEXT,         ORG_CONDITION, ORG_SCRIPT_BASE,   ORG_SCRIPT,
                                    ORG_VALENCE_BASE, ORG_VALENCE,   ORG_FRACTION_PART, ORG_ATOM};

// The triangle as a character, for a condition that holds text.
constexpr int kHeatingCharacter = 17;

bool InsertCharacter(COrganicObj& formula, const tReactionSymbol& symbol)
{
    const tOrganicNode* current = formula.GetCurrentNode();
    return current && std::ranges::count(kTakesCharacters, current->m_nKind) != 0 &&
           formula.InsertText(QString(symbol.character));
}

QString TextOf(int kind)
{
    if (kind == ORG_PRECIPITATE || kind == ORG_GAS)
        return kind == ORG_GAS ? kGasText : kPrecipitateText;
    const bool isSign = kind >= ORG_SIGN_EQUAL && kind <= ORG_SIGN_DOUBLE_ARROW;
    return isSign || kind == ORG_FRACTION ? kSignText : QString();
}

} // namespace

const tReactionSymbol* FindReactionSymbol(int index)
{
    return index >= 0 && index < kReactionSymbolCount ? &kSymbols[index] : nullptr;
}

NodeGraph MakeSymbolGroup(int index)
{
    const tGroupSymbol& group = kGroups[index];
    const int value = group.childKind == ORG_FRACTION_PART ? ORG_PART_EDITABLE : 0;
    const auto child = [&](bool present) {
        return present ? std::optional<tOrganicNode>({group.childKind, {}, value}) : std::nullopt;
    };
    return MakeGroup({group.kind, TextOf(group.kind)}, child(group.above), child(group.below));
}

bool ApplyReactionSymbol(COrganicObj& formula, int index)
{
    const tReactionSymbol* symbol = FindReactionSymbol(index);
    if (!symbol)
        return false;
    switch (symbol->kind) {
    case ReactionSymbolKind::Group:
        return formula.InsertFragment(MakeSymbolGroup(index));
    case ReactionSymbolKind::Heating:
        // A condition that was typed into keeps its text, and the triangle goes in at the caret as a character.
        if (const tOrganicNode* current = formula.GetCurrentNode();
            current && current->m_nKind == ORG_CONDITION && !current->IsHeatingMark() && !current->m_strText.isEmpty())
            return InsertCharacter(formula, kSymbols[kHeatingCharacter]);
        return formula.SetHeatingMark();
    case ReactionSymbolKind::Character:
        break;
    }
    return InsertCharacter(formula, *symbol);
}
