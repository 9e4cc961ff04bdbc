// Places the nodes of an electron-dot formula: the trees side by side in lines, each node's neighbours around it, and
// room beside every atom for its electrons. A pure function of content, sizes and font; drawing, caret and clicks all
// read its result.
#pragma once

#include "objects/core/Styles.h"
#include "objects/electron/ElectronNodes.h"
#include "objects/formula/FormulaText.h"

// How electrons look, and the text of the selection, as the property page edits them.
struct tElectronStyleProp
{
    tLineStyle m_CrossLine{.m_fWidth = 2, .m_clrPatternFore = kBlack, .m_clrPatternBack = kBlack};
    tFillStyle m_DotFill{.m_nFillType = FILL_SOLID,
                         .m_clrSolid = Color(0xC8000000),
                         .m_clrPatternFore = kBlack,
                         .m_clrPatternBack = kBlack,
                         .m_clrGradient1 = kBlack,
                         .m_clrGradient2 = kBlack};
    int m_nElectronSize = 4; // the side of the square that one mark fills
    int m_nElectronGap = 2;  // between the marks of a line
    int m_nTextGap = 2;      // between the marks and the text
    int m_nLayerGap = 2;     // between the two lines of four or six electrons
    QString m_strNodeText{};
    int m_nElectronType = EM_NONE; // of the selected side
    int m_nApplyScope = 1;         // where a new mark type goes: the side, the node and its tree, or every atom tree

    bool operator==(const tElectronStyleProp&) const = default;
};

enum ApplyScope
{
    SCOPE_SIDE = 1,
    SCOPE_NODE,
    SCOPE_OBJECT,
};

constexpr double kScriptScale = 0.7;
constexpr double kValenceScale = 0.6;

struct tElectronItem
{
    ENodeId m_nNode = kNoENode;
    int m_nX = 0; // the box, which holds an atom's electrons
    int m_nY = 0;
    int m_nWidth = 0;
    int m_nHeight = 0;
    int m_nTextX = 0;
    int m_nTextY = 0;
    int m_nTextWidth = 0;
    int m_nTextHeight = 0;  // of the full-size runs
    int m_nLabelHeight = 0; // down to the foot of the subscripts
    int m_nFromSide = -1;   // the side of an atom that faces the node it hangs on

    Rect Box() const { return {m_nX, m_nY, m_nX + m_nWidth, m_nY + m_nHeight}; }
    Rect TextRect() const { return {m_nTextX, m_nTextY, m_nTextX + m_nTextWidth, m_nTextY + m_nLabelHeight}; }
    void Move(int dx, int dy);
    // Gives the text the whole box, as brackets and valence bases have it round their content.
    void TextFillsBox();
};

struct tElectronLayout
{
    std::vector<tElectronItem> m_items; // each node before those that hang on it
    std::vector<Rect> m_extents;        // one for each root
    Rect m_content{};
    Rect m_ink{}; // what the letters cover, which can reach out of their items

    // Null for a node that is not laid out.
    const tElectronItem* Find(ENodeId node) const;
};

// Relative to the formula's top-left corner.
tElectronLayout LayOutElectrons(const tElectronContent& content, const tElectronStyleProp& style, const LogFont& font);

// The font of a node's text, and the text as it is measured and drawn.
LogFont NodeFont(const tElectronNode& node, const LogFont& font);
FormulaText NodeText(const tElectronNode& node, const LogFont& font);
// Whether its item shows that text; a heating mark is drawn instead.
bool ShowsText(const tElectronNode& node);
