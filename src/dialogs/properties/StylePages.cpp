// The pages of lines, fills, liquids, bonds and atoms, and the rows that many pages share.
#include "dialogs/properties/PropertyPages.h"
#include "objects/formula/OrganicStyle.h"
#include "objects/model/Balls.h"
#include "palettes/pickers/HeadTypeButtons.h"
#include "palettes/pickers/ValueCombos.h"
#include "platform/Numbers.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

constexpr tNumberFormat kBondLengthFormat = PixelFormat(0, 1000);
constexpr tScale kLevelScale{100, 5, 20};

const QStringList kAtomLabels{u"C"_s,  u"H"_s,   u"O"_s,   u"N"_s,   u"NO2"_s, u"Cl"_s,  u"Br"_s,
                              u"CH"_s, u"CH2"_s, u"CH3"_s, u"CH4"_s, u"CHO"_s, u"COOH"_s};
const QStringList kLabelSizes{u"6"_s,  u"8"_s,  u"10"_s, u"12"_s, u"14"_s, u"16"_s, u"18"_s, u"20"_s,
                              u"22"_s, u"24"_s, u"30"_s, u"42"_s, u"48"_s, u"60"_s, u"72"_s};

// The nearest whole percent, so that every percentage reads back as it was set.
Field<int> PercentOf(float& fraction)
{
    return {[&fraction] { return Trunc(std::round(fraction * 100.0)); },
            [&fraction](int percent) { fraction = static_cast<float>(percent) / 100; }};
}

Field<int> LabelSize(int& size)
{
    return {[&size] { return size; }, [&size](int typed) { size = std::max(typed, 0); }};
}

// Runs a function whenever the widget that it watches is hidden.
class HideFilter : public QObject
{
public:
    HideFilter(QObject* parent, std::function<void()> hidden) : QObject(parent), m_hidden(std::move(hidden)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            m_hidden();
        return false;
    }

private:
    std::function<void()> m_hidden;
};

} // namespace

Field<int> OneOrOther(int& member, int one, int other)
{
    return {[&member, one, other] { return member == one ? one : other; }, Field<int>(member).set};
}

void PropertyPage::AddLineRows(tLineStyle& line, const tLineLabels& labels)
{
    Row(labels.color, LineColorPicker(line));
    Row(labels.dash, DashPicker(line));
    Row(labels.width, WidthPicker(line));
    Row(u"透明度", Transparency(line));
}

void PropertyPage::AddFillRows(tFillStyle& fill)
{
    Row(u"颜色", FillPicker(fill));
    Row(u"透明度", Transparency(fill));
}

void PropertyPage::AddPixels(QStringView label, float& member, const tNumberFormat& format)
{
    Row(label, Number(WholeNumber(member), format));
}

void PropertyPage::AddLevel(float& level)
{
    const Field<int> percent = PercentOf(level);
    Row(u"比例", SideBySide({Bar(percent, kLevelScale), Number(percent, kPercentFormat)}));
}

QComboBox* PropertyPage::TextCombo(const QStringList& entries, const Field<QString>& field)
{
    auto* combo = new QComboBox;
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->addItems(entries);
    Bind(combo, field, &QComboBox::setEditText, &QComboBox::textActivated);
    StoreTypedText(combo, field.set);
    return combo;
}

PropertyPage::~PropertyPage()
{
    for (QObject* child : findChildren<QObject*>()) {
        if (dynamic_cast<HideFilter*>(child))
            delete child;
    }
}

void PropertyPage::StoreTypedText(QComboBox* combo, const std::function<void(const QString&)>& store)
{
    const auto commit = [=, this] {
        if (combo->lineEdit()->isModified()) {
            store(combo->currentText());
            OnEdited();
        }
    };
    connect(combo->lineEdit(), &QLineEdit::editingFinished, this, commit);
    // A change of tab hides the combo without taking its focus.
    combo->installEventFilter(new HideFilter(combo, commit));
}

CVesselPropertyPage::CVesselPropertyPage(tLineStyle& line, tFillStyle& fill)
{
    Group(u"填充");
    AddFillRows(fill);
    Group(u"线条");
    AddLineRows(line);
}

CLinkerPropertyPage::CLinkerPropertyPage(tLinkerProp& linker)
{
    Group(u"箭头类型");
    Row(Palette(new CArrowTypeButton, linker.m_nArrowType));
    Group(u"线条");
    AddLineRows(linker.m_line, kSpacedLineLabels);
}

CReactionPropertyPage::CReactionPropertyPage(tSignStyleProp& sign)
{
    Group(u"箭头类型");
    Row(Palette(new CArrowTypeButton, sign.m_nArrowType));
    GroupBeside(u"可逆符号类型");
    Row(Palette(new CReverseTypeButton, sign.m_nReversibleType));
    Group(u"线条");
    AddLineRows(sign.m_line, kSpacedLineLabels);
}

CLiquidPropertyPage::CLiquidPropertyPage(tFillStyle& fill, tLineStyle& line, float& level)
{
    Group(u"填充");
    AddFillRows(fill);
    // The surface and the level lines take the liquid's colour, whatever their type.
    Group(u"线条");
    Row(u"颜色", ColorPicker(line.m_clrLine));
    Row(u"透明度", Transparency(ColorTransparency(line.m_clrLine)));
    Group(u"高度");
    AddLevel(level);
}

CSolidPropertyPage::CSolidPropertyPage(tFillStyle& fill, float& level)
{
    Group(u"填充");
    AddFillRows(fill);
    Group(u"高度");
    AddLevel(level);
}

CBondPropertyPage::CBondPropertyPage(tBondLineProp& single, tBondLineProp& doubled, tBondLineProp& triple,
                                     int* selectedLength)
{
    const auto addBond = [this](tBondLineProp& bond, const tLineLabels& labels) {
        AddLineRows(bond.m_Line, labels);
        AddPixels(u"长  度", bond.m_fLength, kBondLengthFormat);
    };
    Group(u"单键");
    addBond(single, kSpacedLineLabels);
    GroupBeside(u"双键");
    addBond(doubled, kSpacedLineLabels);
    Group(u"三键");
    addBond(triple, {u"颜   色", u"线  型", u"粗   细"});

    // A model has no selected bond: its box shows 0, disabled.
    GroupBeside(u"选中键");
    const Field<int> none([] { return 0; }, [](int) {});
    QWidget* length = Number(selectedLength ? Field<int>(*selectedLength) : none, kBondLengthFormat);
    Row(u"长度", length);
    length->parentWidget()->setEnabled(selectedLength != nullptr);
}

CPhenylPropertyPage::CPhenylPropertyPage(tRingStyleProp& ring)
{
    Group(u"苯环线条");
    AddLineRows(ring.m_line, kSpacedLineLabels);
    AddPixels(u"长  度", ring.m_fBondLen, kBondLengthFormat);
    // Any type but the first is drawn with a circle.
    Group(u"苯环类型");
    Row(Radios(OneOrOther(ring.m_nRingType, RING_ALTERNATING, RING_CIRCLE),
               {{u"单双键型", RING_ALTERNATING}, {u"内环型", RING_CIRCLE}}));
}

CModelAtomPropertyPage::CModelAtomPropertyPage(tAtomProp& atom)
{
    Group(u"线条");
    AddLineRows(atom.m_line, kSpacedLineLabels);
    GroupBeside(u"填充");
    AddFillRows(atom.m_fill);

    Group(u"文本");
    Row(u"内容", TextCombo(kAtomLabels, atom.m_strText));
    const Field<int> size = LabelSize(atom.m_nTextSize);
    Row(u"大小", TextCombo(kLabelSizes, {[=] { return QString::number(size.get()); },
                                         [=](const QString& typed) { size.set(ParseNumber(typed)); }}));
    Row(Check(u"显示文本", atom.m_bShowText));
    GroupBeside(u"原子半径");
    Row(u"大小", Number(atom.m_nRadius, {0, 1000}));

    // Anything but a solid ball is shown as a mesh.
    Group(u"显示方式");
    Row(Radios(OneOrOther(atom.m_nDisplayMode, ATOM_SOLID, ATOM_MESH),
               {{u"实心球", ATOM_SOLID}, {u"网格球", ATOM_MESH}}));
    GroupBeside(u"应用");
    Row(Radios(
        atom.m_nApplyTo,
        {{u"应用于所选原子", APPLY_TO_ATOM}, {u"应用于所选节点", APPLY_TO_NODE}, {u"应用于对象", APPLY_TO_MODEL}}));
}
