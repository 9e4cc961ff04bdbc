#include "dialogs/Form.h"

#include "dialogs/fill/FillDialogs.h"
#include "palettes/PaletteButton.h"
#include "palettes/pickers/ColorButton.h"
#include "palettes/pickers/FillButton.h"
#include "palettes/pickers/LineButtons.h"
#include "palettes/pickers/UnderlineButton.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>

namespace {

constexpr QSize kPickerSize(130, 28);
constexpr QSize kPaletteSize(84, 40);
constexpr QSize kLetterSize(48, 28);
constexpr int kRadioSpacing = 2;

template <class Layout>
QWidget* NewPanel()
{
    auto* panel = new QWidget;
    (new Layout(panel))->setContentsMargins({});
    return panel;
}

// On a toolbar these buttons leave the focus with the page being drawn; in a dialog they take their turn.
template <class Button>
Button* ForDialog(Button* button, QSize size = kPickerSize)
{
    button->setFocusPolicy(Qt::StrongFocus);
    button->setFixedSize(size);
    return button;
}

void GiveAccessibleName(QWidget* control, const QString& name)
{
    for (QWidget* part : control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly) + QList{control}) {
        const auto* button = qobject_cast<QAbstractButton*>(part);
        const bool hasText = qobject_cast<QLabel*>(part) || (button && !button->text().isEmpty());
        if (!hasText && part->accessibleName().isEmpty())
            part->setAccessibleName(name);
    }
}

void CheckRadio(QButtonGroup* radios, int value)
{
    // An exclusive group would not let go of its last checked button.
    radios->setExclusive(false);
    for (QAbstractButton* radio : radios->buttons())
        radio->setChecked(radios->id(radio) == value);
    radios->setExclusive(true);
}

} // namespace

Form::Form(QWidget* parent) : QWidget(parent), m_pBands(new QVBoxLayout)
{
    auto* page = new QVBoxLayout(this);
    page->addLayout(m_pBands);
    page->addStretch();
}

// The controls are hidden and lose their focus after the form is gone: what they report then must not reach the
// record, which may be gone too.
Form::~Form()
{
    for (QObject* child : findChildren<QObject*>())
        child->disconnect(this);
}

void Form::Group(QStringView title)
{
    StartBand();
    GroupBeside(title);
}

void Form::GroupBeside(QStringView title)
{
    m_strGroup = title.toString();
    auto* box = new QGroupBox(m_strGroup);
    m_pRows = new QFormLayout(box);
    m_pBand->addWidget(box, 1);
}

void Form::Row(QStringView label, QWidget* control, const std::function<bool()>& condition)
{
    GiveAccessibleName(control, label.toString().simplified());
    QFormLayout* rows = Rows();
    rows->addRow(label.toString(), control);
    if (condition)
        Watch([=] { rows->setRowVisible(control, condition()); });
}

void Form::Row(QWidget* control)
{
    GiveAccessibleName(control, m_strGroup);
    Rows()->addRow(control);
}

QFormLayout* Form::Rows()
{
    if (!m_pRows) {
        StartBand();
        m_pRows = new QFormLayout;
        m_pBand->addLayout(m_pRows);
    }
    return m_pRows;
}

void Form::StartBand()
{
    m_pBand = new QHBoxLayout;
    m_pBands->addLayout(m_pBand);
}

QWidget* Form::SideBySide(std::initializer_list<QWidget*> widgets)
{
    QWidget* panel = NewPanel<QHBoxLayout>();
    for (QWidget* widget : widgets)
        panel->layout()->addWidget(widget);
    return panel;
}

QWidget* Form::Text(QStringView text)
{
    return new QLabel(text.toString());
}

QWidget* Form::Number(const Field<int>& field, const tNumberFormat& format)
{
    auto* box = new NumberBox(format);
    box->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return Bind(box, field, &NumberBox::SetValue, &NumberBox::Committed);
}

QWidget* Form::Bar(const Field<int>& field, const tScale& scale)
{
    auto* bar = new QScrollBar(Qt::Horizontal);
    bar->setRange(0, scale.most);
    bar->setSingleStep(scale.lineStep);
    bar->setPageStep(scale.pageStep);
    bar->setFocusPolicy(Qt::StrongFocus);
    bar->setMinimumWidth(kPickerSize.width());
    bar->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return Bind(bar, field, &QScrollBar::setValue, &QScrollBar::valueChanged);
}

QWidget* Form::Transparency(const Field<int>& field)
{
    return SideBySide({Bar(field, kByteScale), Number(InPercent(field), kPercentFormat)});
}

QWidget* Form::Transparency(tFillStyle& fill)
{
    const Field<int> transparency = FillTransparency(fill);
    const Field<int> percent = InPercent(transparency);
    const auto shown = [=, &fill] { return fill.m_nFillType == FILL_NONE ? 0 : percent.get(); };
    return SideBySide({Bar(transparency, kByteScale), Number({shown, percent.set}, kPercentFormat)});
}

QWidget* Form::Transparency(tLineStyle& line)
{
    return Transparency(LineTransparency(line));
}

QWidget* Form::Check(QStringView text, const Field<bool>& field)
{
    return Bind(new QCheckBox(text.toString()), field, &QCheckBox::setChecked, &QCheckBox::clicked);
}

QWidget* Form::Radios(const Field<int>& field, std::initializer_list<tOption> options)
{
    QWidget* panel = NewPanel<QVBoxLayout>();
    panel->layout()->setSpacing(kRadioSpacing);
    auto* radios = new QButtonGroup(panel);
    for (const tOption& option : options) {
        auto* radio = new QRadioButton(option.text.toString());
        radios->addButton(radio, option.value);
        panel->layout()->addWidget(radio);
    }
    Bind(radios, field, CheckRadio, &QButtonGroup::idClicked);
    return panel;
}

QWidget* Form::List(const Field<int>& field, const QStringList& entries)
{
    auto* combo = new QComboBox;
    combo->addItems(entries);
    return Bind(combo, field, &QComboBox::setCurrentIndex, &QComboBox::activated);
}

QWidget* Form::Palette(PaletteButton* button, const Field<int>& field)
{
    Watch([=] { button->SetChoice(field.get()); });
    connect(button, &PaletteButton::Picked, this, [=, this](tPaletteMessage, int choice) {
        field.set(choice);
        OnEdited();
    });
    return ForDialog(button, kPaletteSize);
}

QWidget* Form::TextColorPicker(const Field<ColorRef>& field)
{
    const auto display = [](CColorButton* button, ColorRef color) { button->SetColor(color); };
    return Bind(ForDialog(new CColorButton({tPickerFace::Letter}), kLetterSize), field, display,
                &CColorButton::ColorPicked);
}

QWidget* Form::UnderlinePicker(tFontProp& font)
{
    auto* button = ForDialog(new CUnderlineButton, kLetterSize);
    Store<int>(button, &CUnderlineButton::StylePicked, font.m_nUnderlineStyle);
    Store<ColorRef>(button, &CUnderlineButton::ColorPicked, font.m_clrUnderline);
    return button;
}

QWidget* Form::ColorPicker(const Field<Color>& field)
{
    const Field<ColorRef> withoutAlpha([=] { return ColorRef::From(field.get()); },
                                       [=](ColorRef color) { field.set(color.ToColor()); });
    const auto display = [=](CColorButton* button, ColorRef color) { button->SetColor(color, field.get().Alpha()); };
    return Bind(ForDialog(new CColorButton({tPickerFace::Box})), withoutAlpha, display, &CColorButton::ColorPicked);
}

QWidget* Form::FillPicker(tFillStyle& fill)
{
    return Bind<tFillStyle>(ForDialog(new CBrushColorButton({tPickerFace::Box}, EditFillEffects)), fill,
                            &CBrushColorButton::SetFillStyle, &CBrushColorButton::FillChanged);
}

QWidget* Form::LineColorPicker(tLineStyle& line)
{
    return LinePicker(new CLineColorButton({tPickerFace::Box}, EditLinePattern), line);
}

QWidget* Form::DashPicker(tLineStyle& line)
{
    return LinePicker(new CLineStyleButton, line);
}

QWidget* Form::WidthPicker(tLineStyle& line)
{
    return LinePicker(new CLineWidthButton, line);
}

QWidget* Form::LinePicker(LineButton* button, tLineStyle& line)
{
    return Bind<tLineStyle>(ForDialog(button), line, &LineButton::SetLineStyle, &LineButton::LineChanged);
}

void Form::Watch(std::function<void()> refresh)
{
    refresh();
    m_watchers.push_back(std::move(refresh));
}

void Form::OnEdited()
{
    Refresh();
    emit Edited();
}

void Form::showEvent(QShowEvent* event)
{
    // Another page may have changed a field that this one shows too.
    if (!event->spontaneous())
        Refresh();
}

void Form::Refresh()
{
    for (const auto& refresh : m_watchers)
        refresh();
}
