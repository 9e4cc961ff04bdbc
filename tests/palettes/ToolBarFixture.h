// The six toolbars with no view behind them, and a log of the picks that they report.
#pragma once

#include "palettes/PaletteDriver.h"
#include "palettes/PaletteHub.h"
#include "palettes/ToolBarHost.h"

#include <QAction>

#include <gmock/gmock.h>

class ToolBarFixture : public testing::Test
{
protected:
    using Pick = std::pair<tPaletteMessage, int>;
    using Picks = std::vector<Pick>;

    ToolBarFixture()
    {
        QObject::connect(&hub, &PaletteHub::Picked,
                         [this](tPaletteMessage message, int choice) { picks.emplace_back(message, choice); });
        host.resize(1024, 100);
        host.show();
    }

    QWidget* Control(tCommandId id) const { return FindControl(host, id); }

    PaletteHub hub;
    QAction command;
    ToolBarHost host{{hub, [this](tCommandId) { return &command; }}};
    Picks picks;
};
