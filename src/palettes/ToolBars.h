// The six toolbars: rows of command buttons, palettes, pickers and combos. Their controls talk to the view through the
// hub; their plain buttons show the frame's actions.
#pragma once

#include "palettes/Messages.h"

#include <QWidget>

#include <functional>
#include <span>

class PaletteHub;
class QAction;

// Where a toolbar gets what it shows.
struct tToolBarSources
{
    PaletteHub& hub;
    std::function<QAction*(tCommandId)> findAction;
};

// The object name of the button or control that has this id.
QString ControlName(tCommandId id);

class LabToolBar : public QWidget
{
public:
    // ID_NONE is a separator; a place without a width is a command button.
    struct tPlace
    {
        tCommandId id = ID_NONE;
        int width = 0;
    };

protected:
    LabToolBar(const QString& title, std::span<const tPlace> places, const tToolBarSources& sources);
};

class CMainToolBar : public LabToolBar
{
public:
    explicit CMainToolBar(const tToolBarSources& sources);
};

class CMiniFontToolBar : public LabToolBar
{
public:
    explicit CMiniFontToolBar(const tToolBarSources& sources);
};

class COrganicObjToolBar : public LabToolBar
{
public:
    explicit COrganicObjToolBar(const tToolBarSources& sources);
};

class CVesselObjToolBar : public LabToolBar
{
public:
    explicit CVesselObjToolBar(const tToolBarSources& sources);
};

class CModelObjToolBar : public LabToolBar
{
public:
    explicit CModelObjToolBar(const tToolBarSources& sources);
};

class CElectronObjToolBar : public LabToolBar
{
public:
    explicit CElectronObjToolBar(const tToolBarSources& sources);
};
