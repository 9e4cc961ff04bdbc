// The main window: menus, toolbars and status bar around the view, and the commands of the File menu.
#pragma once

#include "app/RecentFiles.h"
#include "app/View.h"
#include "palettes/PaletteHub.h"
#include "palettes/ToolBarHost.h"

#include <QMainWindow>

class QPrinter;
class QSessionManager;

class CMainFrame : public QMainWindow
{
public:
    CMainFrame();
    ~CMainFrame() override;

    CStelvarionDoc& Document() { return m_document; }
    CStelvarionView& View() { return m_view; }
    CommandTable& Commands() { return m_commands; }
    PaletteHub& Hub() { return m_hub; }

    // Asks about unsaved changes first, and reports a failure.
    void OpenDocument(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CreateMenus();
    void GiveKeysBackToPage();
    void BindCommands();
    void BindVisibility(tCommandId id, QWidget& bar);
    // The dialogs that the fill and line pickers open.
    void BindStyleDialogs();
    void ShowTitle();
    // The desktop session is ending: the page is asked about as when the window closes, and the end is cancelled
    // where the user cancels.
    void CommitData(QSessionManager& manager);

    // MainFrameFile.cpp. Those that return a truth value say whether the page is safe to be replaced.
    void BindFileCommands();
    bool SaveModified();
    bool OnFileSave();
    bool OnFileSaveAs();
    bool SaveTo(const QString& path);
    void OnFileOpen();
    QPrinter& Printer();
    void Print(QPrinter* printer);
    void OnFilePrint();
    void OnFilePrintPreview();

    CStelvarionDoc m_document;
    PaletteHub m_hub;
    CommandTable m_commands{*this};
    RecentFiles m_recentFiles;
    ToolBarHost m_toolBars;
    CStelvarionView m_view;
    std::unique_ptr<QPrinter> m_pPrinter; // Made on first use: looking for printers is slow.
    // The page as the user gave it up when the session was ending, so that the closing that follows asks no more.
    std::optional<QByteArray> m_givenUp;
};
