// The base of the combos that insert an object: the closed box always shows its caption, and every pick from the list
// acts, the same one twice included. A derived class adds the entries.
#pragma once

#include "palettes/Messages.h"

#include <QComboBox>

class InsertCombo : public QComboBox
{
    Q_OBJECT

public:
    void SetDroppedWidth(int width);

    void showPopup() override;
    void hidePopup() override;

signals:
    void Picked(tPaletteMessage message, int choice);

protected:
    InsertCombo(const QString& caption, tPaletteMessage message, QWidget* parent);

    // What a pick of the current entry reports: its row, unless the list has entries that insert nothing (-1).
    virtual int GetChoice() const { return currentIndex(); }

    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int m_nLastPick = -1;
};
