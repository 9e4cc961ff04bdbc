// The pages of the property dialogs. Each is given the parts of a property record that it edits, and writes to them as
// the user works; the dialogs in PropertyDialogs.h put them together for each class.
#pragma once

#include "dialogs/Form.h"
#include "objects/core/Properties.h"

class QComboBox;
struct tAtomProp;
struct tModelSizeRotateProp;
struct tRingStyleProp;
struct tSignStyleProp;
struct tUniformOrganicProp;

// Shows `other` for any value but `one`.
Field<int> OneOrOther(int& member, int one, int other);

// The labels of a line's colour, dash style and width.
struct tLineLabels
{
    QStringView color;
    QStringView dash;
    QStringView width;
};

constexpr tLineLabels kLineLabels{u"颜色", u"线型", u"粗细"};
constexpr tLineLabels kSpacedLineLabels{u"颜  色", u"线  型", u"粗  细"};

// What the pages share: the rows of a line, of a fill, and of a number in pixels.
class PropertyPage : public Form
{
public:
    ~PropertyPage() override;

protected:
    // Colour, dash style, width and transparency.
    void AddLineRows(tLineStyle& line, const tLineLabels& labels = kLineLabels);
    void AddFillRows(tFillStyle& fill);
    void AddPixels(QStringView label, float& member, const tNumberFormat& format);
    // The frame's position and its size, side by side.
    void AddFrameGroups(RectF& frame, QStringView position, QStringView size);
    // A fraction of a height, in percent.
    void AddLevel(float& level);
    // Takes the text that is picked, or typed and left.
    QComboBox* TextCombo(const QStringList& entries, const Field<QString>& field);
    // Stores what was typed into the combo when it is left or hidden, as a number box does.
    void StoreTypedText(QComboBox* combo, const std::function<void(const QString&)>& store);
};

class CVesselPropertyPage : public PropertyPage
{
public:
    CVesselPropertyPage(tLineStyle& line, tFillStyle& fill);
};

// The same page in the dialogs of free shapes and skeletal structures.
using CUniformPropertyPage = CVesselPropertyPage;

class CSizeRotatePropertyPage : public PropertyPage
{
public:
    explicit CSizeRotatePropertyPage(tSizeRotateProp& geometry);
};

class CModelSizeRotatePropertyPage : public PropertyPage
{
public:
    explicit CModelSizeRotatePropertyPage(tModelSizeRotateProp& geometry);
};

class CFontPropertyPage : public PropertyPage
{
public:
    explicit CFontPropertyPage(tFontProp& font);
};

// A connector's or a reaction curve's line, and the heads at its ends.
class CLinkerPropertyPage : public PropertyPage
{
public:
    explicit CLinkerPropertyPage(tLinkerProp& linker);
};

using CReverReactionPropertyPage = CLinkerPropertyPage;

// How a formula draws its reaction signs.
class CReactionPropertyPage : public PropertyPage
{
public:
    explicit CReactionPropertyPage(tSignStyleProp& sign);
};

class CCapabilityPropertyPage : public PropertyPage
{
public:
    CCapabilityPropertyPage(int& capacity, int& temperature);
};

class CEdgeCountPropertyPage : public PropertyPage
{
public:
    explicit CEdgeCountPropertyPage(int& edgeCount);
};

class CUniformArrowPropertyPage : public PropertyPage
{
public:
    explicit CUniformArrowPropertyPage(tUniformProp& shape);
};

class CUniformBondPropertyPage : public PropertyPage
{
public:
    explicit CUniformBondPropertyPage(tUniformOrganicProp& structure);
};

// A vessel's or a free shape's liquid, and its solid.
class CLiquidPropertyPage : public PropertyPage
{
public:
    CLiquidPropertyPage(tFillStyle& fill, tLineStyle& line, float& level);
};

class CSolidPropertyPage : public PropertyPage
{
public:
    CSolidPropertyPage(tFillStyle& fill, float& level);
};

// The three kinds of bond of a formula or a model. Only a formula has a selected bond; a model's page shows the
// group disabled.
class CBondPropertyPage : public PropertyPage
{
public:
    CBondPropertyPage(tBondLineProp& single, tBondLineProp& doubled, tBondLineProp& triple, int* selectedLength);
};

class CPhenylPropertyPage : public PropertyPage
{
public:
    explicit CPhenylPropertyPage(tRingStyleProp& ring);
};

class CModelAtomPropertyPage : public PropertyPage
{
public:
    explicit CModelAtomPropertyPage(tAtomProp& atom);
};
