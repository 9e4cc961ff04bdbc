// The status bar: the prompt of the command under the pointer, and a pane for each lock key.
#pragma once

#include <QStatusBar>

#include <array>

class QLabel;

class StatusBar : public QStatusBar
{
public:
    explicit StatusBar(QWidget* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowLockKeys();

    std::array<QLabel*, 3> m_lockPanes{};
};
