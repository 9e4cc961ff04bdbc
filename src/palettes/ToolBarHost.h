// The strip above the page that holds the six toolbars. It wraps them into as many rows as its width asks for, so that
// no control is ever hidden.
#pragma once

#include "palettes/ToolBars.h"

#include <array>

class ToolBarHost : public QWidget
{
public:
    explicit ToolBarHost(const tToolBarSources& sources, QWidget* parent = nullptr);

    // The one that the View menu shows and hides.
    QWidget* MainToolBar() const { return m_bars.front(); }

    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Arrange();

    std::array<LabToolBar*, 6> m_bars;
};
