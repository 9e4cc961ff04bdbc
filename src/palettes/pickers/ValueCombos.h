// The combos that show a value and offer a list of others. They can be typed into, but only a pick from the list is
// reported: a host that takes typed text reads it when it sees fit.
#pragma once

#include <QComboBox>

class ValueCombo : public QComboBox
{
    Q_OBJECT

public:
    // For a host that takes only reports: Enter reports what was typed as a pick would, and text that was not
    // reported gives way again to the value in effect, on Escape and when the focus leaves.
    void ReportTypedOnEnter();
    // The widest text that the box is to show whole.
    virtual QString WidestText() const { return currentText(); }

    void hidePopup() override;

signals:
    // A pick is complete: from the list, or typed and entered. Stepping through the list with the arrow keys does not
    // count.
    void ClosedUp();
    // The user is done with the keyboard here: after a pick, Enter or Escape, or once the list closed without a pick.
    void Done();

protected:
    explicit ValueCombo(QWidget* parent);

    // The edit field already shows the picked entry.
    virtual void ReportPick() = 0;
    // Selects the row (none with -1) and shows the text, as the value in effect.
    void ShowInEffect(int row, const QString& text);
    // Shows the typed text, in the combo's own form, as the value in effect; false if it is no value.
    virtual bool TakeTyped() = 0;

    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void OnEnter();
    void DropUntakenText();

    bool m_bStepping = false;
    bool m_bOnlyTaken = false;
    QString m_strInEffect;
};

class CZoomFactorCombo : public ValueCombo
{
    Q_OBJECT

public:
    static constexpr int kLeast = 5;
    static constexpr int kMost = 2000;

    explicit CZoomFactorCombo(QWidget* parent = nullptr);

    int GetZoom() const;
    void SetZoom(int percent);

    QString WidestText() const override;

signals:
    void ZoomPicked(int percent);

protected:
    void ReportPick() override;
    bool TakeTyped() override;
};

class CFontSizeCombo : public ValueCombo
{
    Q_OBJECT

public:
    explicit CFontSizeCombo(QWidget* parent = nullptr);

    int GetSize() const;
    // A height that is not in the list is shown with no row selected.
    void SetSize(int height);

signals:
    void SizePicked(int height);

protected:
    void ReportPick() override;
    bool TakeTyped() override;

private:
    void FillSizes();
};
