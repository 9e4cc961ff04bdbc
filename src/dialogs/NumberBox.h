// An edit box for a whole number and its unit, with or without a spin. Anything may be typed into it; the text is read
// when the user presses Enter or steps, or when the box loses the focus or is hidden, and only if it was edited.
#pragma once

#include <QAbstractSpinBox>

#include <limits>

struct tNumberFormat
{
    int least = 0;
    int most = std::numeric_limits<int>::max();
    QStringView unit{}; // as it follows the digits, so with its blank if it has one
    bool spin = true;
};

constexpr tNumberFormat kPercentFormat{0, 100, u"%"};

// A length on the page.
constexpr tNumberFormat PixelFormat(int least, int most)
{
    return {least, most, u" 像素"};
}

class NumberBox : public QAbstractSpinBox
{
    Q_OBJECT

public:
    explicit NumberBox(const tNumberFormat& format, QWidget* parent = nullptr);

    // Shows a value, also one outside the range, without reporting it.
    void SetValue(int value);

    void stepBy(int steps) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

signals:
    // The value lies within the range.
    void Committed(int value);

protected:
    StepEnabled stepEnabled() const override;
    void hideEvent(QHideEvent* event) override;

private:
    int ShownValue() const;
    void CommitTypedText();
    void Commit(qint64 value);

    tNumberFormat m_format;
    bool m_bEdited = false;
};
