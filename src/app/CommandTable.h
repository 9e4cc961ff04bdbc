// The one QAction of each command, shared by menus and toolbars, and the handlers behind them. A command without a
// handler stays grey.
#pragma once

#include "palettes/Messages.h"

#include <QObject>

#include <functional>
#include <map>

class QAction;

struct tCommandHandler
{
    std::function<void()> run;
    std::function<bool()> enabled; // left out: always
    std::function<bool()> checked; // left out: the command has no check mark
};

class CommandTable : public QObject
{
public:
    // The shortcuts work throughout `window`.
    explicit CommandTable(QWidget& window);

    QAction* Action(tCommandId id) const;
    void Bind(tCommandId id, tCommandHandler handler);

    // Runs the command unless it is grey, whatever asks: its menu item, its button, or one of the view's own keys.
    void Run(tCommandId id);
    bool IsEnabled(tCommandId id) const { return IsEnabled(m_entries.at(id).handler); }

    // Asks every handler for its state. Called after each event that may have changed one, so they must be cheap.
    void Update();

private:
    struct tEntry
    {
        QAction* action = nullptr;
        tCommandHandler handler;
    };

    static bool IsEnabled(const tCommandHandler& handler);

    std::map<tCommandId, tEntry> m_entries;
};
