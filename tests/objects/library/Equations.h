// Reads a formula back into the pieces of an equation, as the library's rows give them.
#pragma once

#include "objects/formula/Formulas.h"
#include "objects/library/Library.h"

inline std::vector<tEquationPiece> PiecesOf(const Formula& formula)
{
    const NodeGraph& nodes = formula->GetNodes();
    const auto condition = [&](const tOrganicNode& sign, Port port) {
        const tOrganicNode& node = nodes[sign.m_nLink[port]];
        return node.m_nValue == ORG_COND_HEAT ? tCondition{{}, true} : tCondition{node.m_strText};
    };
    std::vector<tEquationPiece> pieces;
    for (const NodeId id : formula->GetSequence()) {
        const tOrganicNode& node = nodes[id];
        tEquationPiece& piece = pieces.emplace_back(tEquationPiece{node.m_nKind});
        if (node.m_nKind == ORG_TEXT) {
            piece.text = node.m_strText;
        } else if (node.m_nKind != ORG_GAS && node.m_nKind != ORG_PRECIPITATE) {
            piece.above = condition(node, PORT_UP);
            piece.below = condition(node, PORT_DOWN);
        }
    }
    return pieces;
}
