// The 146 entries of the library, in the combo's order. Blanks in the pieces are the ones the equations are written
// with, so they stand as they are: one on each side of a sign, as the combo pictures it.
#include "objects/library/Library.h"

#include <array>

namespace {

constexpr tLibraryItem Header(QStringView name, QStringView caption)
{
    return {LibraryItemKind::Header, name, caption};
}

constexpr tLibraryItem Equation(QStringView name, QStringView pieces)
{
    return {LibraryItemKind::Equation, name, pieces};
}

constexpr tLibraryItem Structure(QStringView name, QStringView graph)
{
    return {LibraryItemKind::Structure, name, graph};
}

constexpr std::array<tLibraryItem, kLibraryItemCount> kItems{{
    Header(u"碳元素有关方程式", u"C,Si(碳，硅元素有关方程式)"),
    Equation(u"碳与氧气反应生成一氧化碳", u"2C + O2 |=点燃;| 2CO"),
    Equation(u"碳与氧气反应生成二氧化碳", u"C + O2 |=点燃;| CO2"),
    Equation(u"碳与氧化铜反应", u"2CuO + C |=高温;| 2Cu + CO2|↑|"),
    Equation(u"碳与氧化铁反应", u"2Fe2O3 + 3C |=高温;| 4Fe + 3CO2|↑|"),
    Equation(u"一氧化碳与氧气反应", u"2CO + O2 |=点燃;| 2CO2"),
    Equation(u"一氧化碳与氧化铜反应", u"CuO + CO |=△;| Cu + CO2"),
    Equation(u"一氧化碳与氧化铁反应", u"Fe2O3 + 3CO |=高温;| 2Fe + 3CO2"),
    Equation(u"一氧化碳与水反应", u"CO + H2O(g) |⇌催化剂;高温| CO2 + H2"),
    Equation(u"二氧化碳与水反应", u"CO2 + H2O = H2CO3"),
    Equation(u"二氧化碳与氢氧化钙反应", u"Ca(OH)2 + CO2 = CaCO3|↓| + H2O"),
    Equation(u"镁与二氧化碳反应", u"2Mg + CO2 |=点燃;| 2MgO + C"),
    Equation(u"碳酸钠与盐酸反应", u"Na2CO3 + 2HCl = 2NaCl + H2O + CO2|↑|"),
    Equation(u"碳酸氢钠与盐酸反应", u"NaHCO3 + HCl = NaCl + H2O + CO2|↑|"),
    Equation(u"碳酸氢钠受热分解", u"2NaHCO3 |=△;| Na2CO3 + H2O + CO2|↑|"),
    Equation(u"碳酸氢钠与氢氧化钙反应", u"2NaHCO3 + Ca(OH)2 = Na2CO3 + CaCO3|↓| + 2H2O"),
    Equation(u"碳酸钠与二氧化硅反应", u"Na2CO3 + SiO2 |=高温;| Na2SiO3 + CO2|↑|"),
    Equation(u"碳酸钙与二氧化硅反应", u"CaCO3 + SiO2 |=高温;| CaSiO3 + CO2|↑|"),
    Equation(u"硅与氧气反应", u"Si + O2 |=△;| SiO2"),
    Equation(u"二氧化硅与碳反应", u"SiO2 + 2C |=高温;| Si + 2CO|↑|"),
    Equation(u"二氧化硅与氧化钙反应", u"SiO2 + CaO |=高温;| CaSiO3"),
    Equation(u"二氧化硅与氢氧化钠反应", u"SiO2 + 2NaOH = Na2SiO3 + H2O"),

    Header(u"氧硫元素有关方程式", u"O,S(氧，硫元素有关方程式)"),
    Equation(u"浓硫酸与铜反应", u"2H2SO4(浓) + Cu |=△;| CuSO4 + 2H2O + SO2|↑|"),
    Equation(u"浓硫酸与碳反应", u"2H2SO4(浓) + C |=△;| CO2|↑| + 2H2O + 2SO2|↑|"),
    Equation(u"二硫化亚铁(黄铁矿)与氧气反应", u"4FeS2 + 11O2 |=高温;| 2Fe2O3 + 8SO2"),
    Equation(u"铁与硫反应", u"Fe + S |=△;| FeS"),
    Equation(u"铁与硫酸铜反应", u"Fe + CuSO4 = FeSO4 + Cu"),
    Equation(u"二氧化硫与氧气反应", u"2SO2 + O2 |⇌催化剂;△| 2SO3"),
    Equation(u"三氧化硫与水反应", u"SO3 + H2O = H2SO4"),

    Header(u"氮磷元素有关方程式", u"N,P(氮，磷元素有关方程式)"),
    Equation(u"氮气与氢气反应", u"N2 + 3H2 |⇌高温、高压;催化剂| 2NH3"),
    Equation(u"氮气与氧气反应", u"N2 + O2 |=放电;| 2NO"),
    Equation(u"一氧化氮与氧气反应", u"2NO + O2 = 2NO2"),
    Equation(u"二氧化氮与水反应", u"3NO2 + H2O = 2HNO3 + NO"),
    Equation(u"硝酸铵与氢氧化钠反应", u"NH4NO3 + NaOH |=△;| NaNO3 + NH3|↑| + H2O"),
    Equation(u"硝酸受热分解", u"4HNO3 |=加热或光照;| 2H2O + 4NO2|↑| + O2|↑|"),
    Equation(u"铜与浓硝酸反应", u"Cu + 4HNO3(浓) = Cu(NO3)2 + 2NO2|↑| + 2H2O"),
    Equation(u"铜与稀硝酸反应", u"3Cu + 8HNO3(稀) = 3Cu(NO3)2 + 2NO|↑| + 4H2O"),
    Equation(u"硝酸与碳反应", u"C + 4HNO3(浓) |=△;| CO2|↑| + 4NO2|↑| + 2H2O"),
    Equation(u"氨气与氯化氢反应", u"NH3 + HCl = NH4Cl"),
    Equation(u"氨气与氧气反应", u"4NH3 + 5O2 |=催化剂;△| 4NO + 6H2O"),
    Equation(u"氯化铵受热分解", u"NH4Cl |=△;| NH3|↑| + HCl|↑|"),
    Equation(u"碳酸氢铵受热分解", u"NH4HCO3 |=△;| NH3|↑| + H2O + CO2|↑|"),
    Equation(u"硫酸铵与氢氧化钠反应", u"(NH4)2SO4 + 2NaOH |=△;| Na2SO4 + 2NH3|↑| + 2H2O"),
    Equation(u"磷与氧气反应", u"4P + 5O2 |=点燃;| 2P2O5"),
    Equation(u"五氧化二磷与水反应", u"P2O5 + 3H2O |=加热;| 2H3PO4"),
    Equation(u"磷与氯气反应生成三氯化磷", u"2P + 3Cl2 |=点燃;| 2PCl3"),
    Equation(u"磷与氯气反应生成五氯化磷", u"2P + 5Cl2 |=点燃;| 2PCl5"),

    Header(u"钠锂钾元素有关方程式", u"Na,Li,K(钠，锂，钾元素有关方程式)"),
    Equation(u"钠与氧气反应生成过氧化钠", u"2Na + O2 |=点燃;| Na2O2"),
    Equation(u"钠与硫反应", u"2Na + S = Na2S"),
    Equation(u"钠与水反应", u"2Na + 2H2O = 2NaOH + H2|↑|"),
    Equation(u"过氧化钠与水反应", u"2Na2O2 + 2H2O = 4NaOH + O2|↑|"),
    Equation(u"过氧化钠与二氧化碳反应", u"2Na2O2 + 2CO2 = 2Na2CO3 + O2"),
    Equation(u"氯化钠电解", u"2NaCl |=电解;| 2Na + Cl2|↑|"),
    Equation(u"锂与氧气反应", u"4Li + O2 |=点燃;| 2Li2O"),
    Equation(u"钾与水反应", u"2K + 2H2O = 2KOH + H2|↑|"),

    Header(u"氟氯溴碘元素有关化学方程式", u"F,Cl,Br,I(氟，氯，溴，碘元素有关方程式)"),
    Equation(u"铜与氯气反应", u"Cu + Cl2 |=点燃;| CuCl2"),
    Equation(u"铁与氯气反应", u"2Fe + 3Cl2 |=点燃;| 2FeCl3"),
    Equation(u"氯气与氢气反应", u"Cl2 + H2 |=点燃;| 2HCl"),
    Equation(u"氯气与水反应", u"Cl2 + H2O = HCl + HClO"),
    Equation(u"氢氧化钠与氯气反应", u"2NaOH + Cl2 = NaClO + NaCl + H2O"),
    Equation(u"氢氧化钾与氯气反应", u"6KOH + 3Cl2 |=△;| KClO3 + 5KCl + 3H2O"),
    Equation(u"氢氧化钙与氯气反应", u"2Ca(OH)2 + 2Cl2 = Ca(ClO)2 + CaCl2 + 2H2O"),
    Equation(u"次氯酸钙与二氧化碳和水反应", u"Ca(ClO)2 + CO2 + H2O = CaCO3|↓| + 2HClO"),
    Equation(u"浓盐酸与二氧化锰反应", u"4HCl(浓) + MnO2 |=△;| MnCl2 + 2H2O + Cl2|↑|"),
    Equation(u"氢气与氟气反应", u"H2 + F2 = 2HF"),
    Equation(u"氢气与溴反应", u"H2 + Br2 |=500 ℃;| 2HBr"),
    Equation(u"氢气与碘反应", u"H2 + I2 |⇌△;| 2HI"),
    Equation(u"溴化钠与氯气反应", u"2NaBr + Cl2 = 2NaCl + Br2"),
    Equation(u"碘化钾与氯气反应", u"2KI + Cl2 = 2KCl + I2"),
    Equation(u"碘化钾与溴反应", u"2KI + Br2 = 2KBr + I2"),
    Equation(u"溴化银见光分解", u"2AgBr |=光照;| 2Ag + Br2"),

    Header(u"铝元素有关方程式", u"Al(铝元素有关方程式)"),
    Equation(u"氧化铝与盐酸反应", u"Al2O3 + 6HCl = 2AlCl3 + 3H2O"),
    Equation(u"氧化铝与氢氧化钠反应", u"Al2O3 + 2NaOH = 2NaAlO2 + H2O"),
    Equation(u"铝与氧气反应", u"4Al + 3O2 |=点燃;| 2Al2O3"),
    Equation(u"铝与氢氧化钠溶液反应", u"2Al + 2NaOH + 2H2O = 2NaAlO2 + 3H2|↑|"),
    Equation(u"铝与三氧化二铁反应", u"2Al + Fe2O3 |=高温;| 2Fe + Al2O3"),
    Equation(u"铝与二氧化锰反应", u"4Al + 3MnO2 |=高温;| 3Mn + 2Al2O3"),
    Equation(u"硫酸铝与氨水反应", u"Al2(SO4)3 + 6NH3·H2O = 2Al(OH)3|↓| + 3(NH4)2SO4"),
    Equation(u"氢氧化铝受热分解", u"2Al(OH)3 |=△;| Al2O3 + 3H2O"),
    Equation(u"氢氧化铝与盐酸反应", u"Al(OH)3 + 3HCl = AlCl3 + 3H2O"),
    Equation(u"氢氧化铝与氢氧化钠反应", u"Al(OH)3 + NaOH = NaAlO2 + 2H2O"),
    Equation(u"氧化铝电解", u"2Al2O3 |=电解;| 4Al + 3O2|↑|"),

    Header(u"常见金属元素有关方程式", u"Fe(铁等常见金属元素有关方程式)"),
    Equation(u"铁与水蒸气反应", u"3Fe + 4H2O(g) |=高温;| Fe3O4 + 4H2"),
    Equation(u"氯化铁与硫氰化钾反应", u"FeCl3 + 3KSCN |⇌;| Fe(SCN)3 + 3KCl"),
    Equation(u"氧化汞受热分解", u"2HgO |=△;| 2Hg + O2|↑|"),
    Equation(u"氧化银受热分解", u"2Ag2O |=△;| 4Ag + O2|↑|"),

    Header(u"烃有关方程式", u"烃有关方程式"),
    Equation(u"甲烷与氧气反应", u"CH4 + 2O2 |→点燃;| CO2 + 2H2O"),
    Equation(u"甲烷与氯气反应", u"CH4 + Cl2 |→光;| CH3Cl + HCl"),
    Equation(u"一氯甲烷与氯气反应", u"CH3Cl + Cl2 |→光;| CH2Cl2 + HCl"),
    Equation(u"二氯甲烷与氯气反应", u"CH2Cl2 + Cl2 |→光;| CHCl3 + HCl"),
    Equation(u"三氯甲烷与氯气反应", u"CHCl3 + Cl2 |→光;| CCl4 + HCl"),
    Equation(u"甲烷高温分解", u"CH4 |→高温;| C + 2H2"),
    Equation(u"乙醇与浓硫酸反应", u"CH3-CH2-OH |→浓硫酸;170 ℃| CH2=CH2|↑| + H2O"),
    Equation(u"乙烯与氧气反应", u"CH2=CH2 + 3O2 |→点燃;| 2CO2 + 2H2O"),
    Equation(u"乙烯与溴反应", u"CH2=CH2 + Br2 |→;| CH2Br-CH2Br"),
    Equation(u"乙烯与水反应", u"CH2=CH2 + H2O |→催化剂;| CH3-CH2OH"),
    Equation(u"碳化钙与水反应", u"CaC2 + 2H2O |→;| C2H2|↑| + Ca(OH)2"),
    Equation(u"乙炔与氧气反应", u"2C2H2 + 5O2 |→点燃;| 4CO2 + 2H2O"),
    Equation(u"乙炔与氯化氢反应", u"CH≡CH + HCl |→催化剂;△| CH2=CHCl"),
    Equation(u"乙炔与溴反应", u"CH≡CH + Br2 |→;| CHBr=CHBr"),

    Header(u"有机分子结构式", u"有机分子结构式"),
    Structure(u"甲烷", u"C{1-H 2-H 3-H 4-H}"),
    Structure(u"乙烷", u"C{1-H 2-H 3-C{2-H 3-H 4-H} 4-H}"),
    Structure(u"溴乙烷", u"C{1-H 2-H 3-C{2-H 3-Br 4-H} 4-H}"),
    Structure(u"1,2-二溴乙烷", u"C{1-H 2-H 3-C{2-H 3-H 4-Br} 4-Br}"),
    Structure(u"丙烷", u"C{1-H 2-H 3-C{2-H 3-C{2-H 3-H 4-H} 4-H} 4-H}"),
    Structure(u"正丁烷", u"C{1-H 2-H 3-C{2-H 3-C{2-H 3-C{2-H 3-H 4-H} 4-H} 4-H} 4-H}"),
    Structure(u"异丁烷", u"C{1-H 2-H 3-C{2-H 3-C{2-H 3-H 4-H} 4-C{1~H 3~H 4-H}} 4-H}"),
    Structure(u"正戊烷", u"C{1-H 2-H 3-C{2-H 3-C{2-H 3-C{2-H 3-C{2-H 3-H 4-H} 4-H} 4-H} 4-H} 4-H}"),
    Structure(u"异戊烷", u"C{1-H 2-H 3-C{2-H 3-C{2-H 3-C{2-H 3-H 4-H} 4-C{1~H 3~H 4-H}} 4-H} 4-H}"),
    Structure(u"新戊烷", u"C{1-H 2-H 3-C{2-C{1~H 2-H 3~H} 3-C{2-H 3-H 4-H} 4-C{1~H 3~H 4-H}} 4-H}"),
    Structure(u"乙烯", u"C{1-H 2-H 3=C{2-H 3-H}}"),
    Structure(u"1,2-二溴乙烯", u"C{1-H 3=C{3-H 4-Br} 4-Br}"),
    Structure(u"1,1,2,2-四溴乙烷", u"C{1-H 2-Br 3-C{2-Br 3-H 4-Br} 4-Br}"),
    Structure(u"乙炔", u"C{1-H 3#C{3-H}}"),
    Structure(u"苯", u"[6]"),
    Structure(u"甲苯", u"[4]{3-CH3}"),
    Structure(u"邻二甲苯", u"[6]{3-CH3 6-CH3:1}"),
    Structure(u"间二甲苯", u"[6]{2-CH3 6-CH3:1}"),
    Structure(u"对二甲苯", u"[6]{2-CH3 4-CH3}"),
    Structure(u"三硝基甲苯", u"[6]{1-O2N 2-CH3 3-NO2 4-NO2}"),
    Structure(u"溴苯", u"[4]{3-Br}"),
    Structure(u"硝基苯", u"[4]{3-NO2}"),
    Structure(u"苯酚", u"[4]{3-OH}"),
    Structure(u"苯酚钠", u"[4]{3-ONa}"),
    Structure(u"三溴苯酚", u"[6]{1-Br 2-OH 3-Br 4-Br}"),
    Structure(u"乙醇", u"C{1-H 2-H 3-C{2-H 3-OH 4-H} 4-H}"),
    Structure(u"乙二醇", u"CH2{3-OH 4-CH2{3-OH}}"),
    Structure(u"丙三醇(甘油)", u"CH2{3-OH 4-CH{3-OH 4-CH2{3-OH}}}"),
    Structure(u"甲醛", u"C{1-H 2=O 3-H}"),
    Structure(u"乙醛", u"C{1-H 2-H 3-C{2=O 3-H} 4-H}"),
    Structure(u"甲酸", u"C{1-H 2=O 3-OH}"),
    Structure(u"乙酸", u"C{1-H 2-H 3-C{2=O 3-OH} 4-H}"),
    Structure(u"乙酸乙酯", u"C{1-CH3 2=O 3-OCH2CH3}"),
    Structure(u"油酸甘油酯(油)", u"CH2{1-C17H33COO 4-CH{1-C17H33COO 4-CH2{1-C17H33COO}}}"),
    Structure(u"硬脂酸甘油酯(脂肪)", u"CH2{1-C17H35COO 4-CH{1-C17H35COO 4-CH2{1-C17H35COO}}}"),
    Structure(u"甘氨酸", u"CH2{3-COOH 4-NH2}"),
    Structure(u"丙氨酸", u"CH{1-CH3 3-COOH 4-NH2}"),
    Structure(u"谷氨酸", u"(CH2)2{1-HOOC 3-CH{3-COOH 4-NH2}}"),
}};

} // namespace

const tLibraryItem* FindLibraryItem(int index)
{
    return index >= 0 && index < kLibraryItemCount ? &kItems[index] : nullptr;
}
