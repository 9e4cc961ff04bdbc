#include "objects/formula/BondLengthStream.h"

#include "objects/ObjectFactory.h"
#include "objects/core/CompositeObj.h"
#include "objects/formula/OrganicObj.h"

#include <QCryptographicHash>

#include <cstring>

namespace {

constexpr int kLayout = 1;
constexpr int kMaxLength = 1000; // The most that the property dialog takes.
using Fingerprint = std::array<std::uint32_t, 2>;
// A formula's number, its node count, its fingerprint and a count of lengths; a length's node, port and value.
constexpr size_t kFormulaSize = 5 * sizeof(int);
constexpr size_t kLengthSize = 3 * sizeof(int);

struct tStoredLength
{
    int m_nNode = 0; // Among the nodes in the order of the formula's record.
    int m_nPort = 0;
    int m_nLength = 0;

    auto operator<=>(const tStoredLength&) const = default;
};

struct tStoredFormula
{
    int m_nFormula = 0; // Among the page's formulas, in the order in which the objects are stored.
    int m_nNodes = 0;
    Fingerprint m_fingerprint{};
    std::vector<tStoredLength> m_lengths;
};

using FormulaList = std::vector<std::shared_ptr<COrganicObj>>;

void CollectFormulas(const ObjectList& objects, FormulaList& formulas)
{
    for (const ObjectPtr& object : objects) {
        if (auto formula = std::dynamic_pointer_cast<COrganicObj>(object))
            formulas.push_back(std::move(formula));
        else if (const auto* group = dynamic_cast<const CCompositeObj*>(object.get()))
            CollectFormulas(group->GetChildren(), formulas);
    }
}

FormulaList FormulasOf(const ObjectList& objects)
{
    FormulaList formulas;
    CollectFormulas(objects, formulas);
    return formulas;
}

// The nodes in the order in which the formula's record holds them: each top-level tree, parent before children.
std::vector<NodeId> StoredNodes(const COrganicObj& formula)
{
    std::vector<NodeId> nodes;
    for (const NodeId root : formula.GetSequence())
        std::ranges::copy(formula.GetNodes().Walk(root), std::back_inserter(nodes));
    return nodes;
}

// Of the formula's record: lengths are given only to the formula that they were written for, not to one of the same
// size.
Fingerprint FingerprintOf(const std::shared_ptr<COrganicObj>& formula)
{
    const QByteArray record = WriteObjects({formula});
    const QByteArray hash = QCryptographicHash::hash(record, QCryptographicHash::Sha256);
    Fingerprint fingerprint{};
    std::memcpy(fingerprint.data(), hash.constData(), sizeof fingerprint);
    return fingerprint;
}

std::vector<tStoredLength> LengthsOf(const COrganicObj& formula)
{
    std::vector<tStoredLength> lengths;
    const std::vector<NodeId> nodes = StoredNodes(formula);
    for (int i = 0; i < std::ssize(nodes); ++i) {
        for (const Port side : kSides) {
            // Nothing gives a bond any other length; one that came otherwise would make a reader drop them all.
            if (const int length = formula.GetNodes()[nodes[i]].m_nBondLen[side]; length > 0 && length <= kMaxLength)
                lengths.push_back({i, side, length});
        }
    }
    return lengths;
}

void SerializeLength(tStoredLength& length, CArchive& ar)
{
    ar.Fields(length.m_nNode, length.m_nPort, length.m_nLength);
}

void SerializeFormula(tStoredFormula& formula, CArchive& ar)
{
    ar.Fields(formula.m_nFormula, formula.m_nNodes, formula.m_fingerprint);
    ar.Sequence(formula.m_lengths, kLengthSize, [&](tStoredLength& length) { SerializeLength(length, ar); });
}

// Each formula once and in order, each of its lengths once and in order, and every number within what it counts.
bool Fits(const std::vector<tStoredFormula>& stored, const FormulaList& formulas)
{
    int nextFormula = 0;
    for (const auto& [number, nodeCount, fingerprint, lengths] : stored) {
        if (number < nextFormula || number >= std::ssize(formulas) || lengths.empty() ||
            std::ssize(StoredNodes(*formulas[number])) != nodeCount || FingerprintOf(formulas[number]) != fingerprint)
            return false;
        nextFormula = number + 1;
        const auto fits = [&](const tStoredLength& length) {
            return length.m_nNode >= 0 && length.m_nNode < nodeCount && length.m_nPort >= PORT_LEFT &&
                   length.m_nPort <= PORT_DOWN && length.m_nLength > 0 && length.m_nLength <= kMaxLength;
        };
        if (!std::ranges::all_of(lengths, fits) ||
            std::ranges::adjacent_find(lengths, std::greater_equal{}) != lengths.end())
            return false;
    }
    return true;
}

} // namespace

QByteArray WriteBondLengths(const ObjectList& objects)
{
    const FormulaList formulas = FormulasOf(objects);
    std::vector<tStoredFormula> stored;
    for (int i = 0; i < std::ssize(formulas); ++i) {
        if (std::vector<tStoredLength> lengths = LengthsOf(*formulas[i]); !lengths.empty())
            stored.push_back({i, static_cast<int>(StoredNodes(*formulas[i]).size()), FingerprintOf(formulas[i]),
                              std::move(lengths)});
    }
    if (stored.empty())
        return {};

    CArchive ar;
    int layout = kLayout;
    int formulaCount = static_cast<int>(formulas.size());
    ar.Fields(layout, formulaCount);
    ar.Sequence(stored, kFormulaSize, [&](tStoredFormula& formula) { SerializeFormula(formula, ar); });
    return ar.Bytes();
}

void ReadBondLengths(const QByteArray& bytes, const ObjectList& objects)
{
    const FormulaList formulas = FormulasOf(objects);
    std::vector<tStoredFormula> stored;
    try {
        CArchive ar(bytes);
        int layout = 0;
        int formulaCount = 0;
        ar.Fields(layout, formulaCount);
        ar.Require(layout == kLayout && formulaCount == std::ssize(formulas));
        ar.Sequence(stored, kFormulaSize, [&](tStoredFormula& formula) { SerializeFormula(formula, ar); });
        ar.Require(ar.AtEnd());
    } catch (const ArchiveError&) {
        return;
    }
    if (!Fits(stored, formulas))
        return;

    for (const auto& [number, nodeCount, fingerprint, lengths] : stored) {
        COrganicObj& formula = *formulas[number];
        const std::vector<NodeId> nodes = StoredNodes(formula);
        for (const auto& [node, port, length] : lengths)
            formula.SetBondLength(nodes[node], Port(port), length);
    }
}
