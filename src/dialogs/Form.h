// A page of a dialog: labelled controls, each bound to a field of a record. A control writes its field at once, and
// then every control shows its own field afresh, so controls that share a value never disagree. A page reads as a list:
//
//     Group(u"填充");
//     Row(u"颜色", FillPicker(fill));
//     Row(u"透明度", Transparency(fill));
#pragma once

#include "dialogs/Field.h"
#include "dialogs/NumberBox.h"

#include <QWidget>

#include <vector>

class LineButton;
class PaletteButton;
class QBoxLayout;
class QFormLayout;

// A scroll bar that runs from 0.
struct tScale
{
    int most;
    int lineStep;
    int pageStep;
};

constexpr tScale kByteScale{255, 10, 50};

struct tOption
{
    QStringView text;
    int value;
};

class Form : public QWidget
{
    Q_OBJECT

public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // The rows that follow go into a titled box, below the last one or beside it.
    void Group(QStringView title);
    void GroupBeside(QStringView title);
    // The label is also the control's accessible name. With a condition, the row is shown only while that holds.
    void Row(QStringView label, QWidget* control, const std::function<bool()>& condition = {});
    // Across the whole width. A control that has no text of its own is named after its group.
    void Row(QWidget* control);

    static QWidget* SideBySide(std::initializer_list<QWidget*> widgets);
    static QWidget* Text(QStringView text);

    QWidget* Number(const Field<int>& field, const tNumberFormat& format);
    QWidget* Bar(const Field<int>& field, const tScale& scale);
    // A scroll bar and a percentage, for a value from 0 to 255.
    QWidget* Transparency(const Field<int>& field);
    QWidget* Transparency(tFillStyle& fill);
    QWidget* Transparency(tLineStyle& line);
    QWidget* Check(QStringView text, const Field<bool>& field);
    // None is checked while the field has none of the values.
    QWidget* Radios(const Field<int>& field, std::initializer_list<tOption> options);
    // The field holds the row.
    QWidget* List(const Field<int>& field, const QStringList& entries);

    QWidget* Palette(PaletteButton* button, const Field<int>& field);
    QWidget* TextColorPicker(const Field<ColorRef>& field);
    QWidget* UnderlinePicker(tFontProp& font);
    // Shows the colour's alpha; what is picked is opaque.
    QWidget* ColorPicker(const Field<Color>& field);
    QWidget* FillPicker(tFillStyle& fill);
    QWidget* LineColorPicker(tLineStyle& line);
    QWidget* DashPicker(tLineStyle& line);
    QWidget* WidthPicker(tLineStyle& line);

    // Binds any other control: `display` is given the field's value, and the signal carries a new one.
    template <class Value, class Control, class Show, class Signal>
    Control* Bind(Control* control, const Field<Value>& field, Show display, Signal edited)
    {
        Watch([=] {
            const QSignalBlocker quiet(control);
            std::invoke(display, control, field.get());
        });
        Store(control, edited, field);
        return control;
    }

    // Half of that, for a control that does not show the field.
    template <class Value, class Control, class Signal>
    void Store(Control* control, Signal edited, const Field<Value>& field)
    {
        connect(control, edited, this, [=, this](const Value& value) {
            field.set(value);
            OnEdited();
        });
    }

    // Runs the function now, after every edit, and whenever the page comes into view.
    void Watch(std::function<void()> refresh);
    // For a control that has written to the record by itself.
    void OnEdited();

signals:
    void Edited();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QFormLayout* Rows();
    void StartBand();
    QWidget* LinePicker(LineButton* button, tLineStyle& line);
    void Refresh();

    QBoxLayout* m_pBands;           // from top to bottom
    QBoxLayout* m_pBand = nullptr;  // the groups that stand side by side
    QFormLayout* m_pRows = nullptr; // of the last group
    QString m_strGroup;
    std::vector<std::function<void()>> m_watchers;
};
