// The window around the view: its layout, menus and title, the bars that it shows or hides, and files dropped on it.
#include "app/MainFrame.h"

#include "app/Prompts.h"
#include "app/StatusBar.h"
#include "dialogs/fill/FillDialogs.h"
#include "objects/ObjectFactory.h"
#include "palettes/DropPopup.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QDropEvent>
#include <QMenuBar>
#include <QPrinter>
#include <QScreen>
#include <QSessionManager>
#include <QTimer>

namespace {

constexpr tCommandId kSeparator = ID_NONE;
constexpr QSize kPreferredSize{1200, 820};
constexpr double kLargestScreenShare = 0.94;

void AddItems(QMenu* menu, const CommandTable& commands, std::initializer_list<tCommandId> items)
{
    for (const tCommandId id : items) {
        if (id == kSeparator)
            menu->addSeparator();
        else
            menu->addAction(commands.Action(id));
    }
}

QString DroppedFile(const QDropEvent& event)
{
    return event.mimeData()->urls().value(0).toLocalFile();
}

} // namespace

CMainFrame::CMainFrame()
    : m_toolBars({m_hub, [this](tCommandId id) { return m_commands.Action(id); }}),
      m_view(m_document, m_commands, m_hub)
{
    setCentralWidget(new QWidget);
    auto* column = new QVBoxLayout(centralWidget());
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(&m_toolBars);
    column->addWidget(&m_view);
    setStatusBar(new StatusBar(this));

    CreateMenus();
    BindCommands();
    m_commands.Update();

    connect(&m_document, &CStelvarionDoc::Synchronized, this, &CMainFrame::ShowTitle);
    ShowTitle();
    setAcceptDrops(true);
    resize(kPreferredSize.boundedTo(screen()->availableSize() * kLargestScreenShare));
    m_view.setFocus();
    // To see the dialogs close.
    qApp->installEventFilter(this);
    connect(qApp, &QGuiApplication::commitDataRequest, this, &CMainFrame::CommitData);
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::CreateMenus()
{
    const auto add = [this](QMenu* menu, std::initializer_list<tCommandId> items) {
        AddItems(menu, m_commands, items);
    };

    QMenu* file = menuBar()->addMenu(u"文件(&F)"_s);
    add(file, {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_SAVE_AS, kSeparator, ID_FILE_PRINT,
               ID_FILE_PRINT_PREVIEW, ID_FILE_PRINT_SETUP, kSeparator});
    m_recentFiles.AddToMenu(*file, *m_commands.Action(ID_FILE_RECENT),
                            [this](const QString& path) { OpenDocument(path); });
    add(file, {kSeparator, ID_APP_EXIT});

    QMenu* edit = menuBar()->addMenu(u"编辑(&E)"_s);
    add(edit, {ID_EDIT_UNDO, ID_EDIT_REDO, kSeparator, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE, ID_EDIT_DELETE,
               kSeparator, ID_EDIT_GROUP, ID_EDIT_UNGROUP, kSeparator, ID_EDIT_SELECT_ALL, kSeparator});
    add(edit->addMenu(u"变形(&T)"_s),
        {ID_FLIP_HORIZONTAL, ID_FLIP_VERTICAL, kSeparator, ID_ROTATE_90_CW, ID_ROTATE_90_CCW, ID_ROTATE_180});
    add(edit, {kSeparator, ID_EDIT_PROPERTIES, ID_INSERT_WORD});
    connect(&m_view, &CStelvarionView::ContextMenuRequested, edit, [edit](QPoint position) { edit->popup(position); });

    QMenu* view = menuBar()->addMenu(u"视图(&V)"_s);
    add(view, {ID_VIEW_SIZE, kSeparator, ID_ZOOM_IN, ID_ZOOM_OUT});
    add(view->addMenu(u"缩放比例(&M)"_s),
        {ID_ZOOM_25, ID_ZOOM_50, ID_ZOOM_100, ID_ZOOM_200, ID_ZOOM_400, ID_ZOOM_800, ID_ZOOM_OTHER});
    add(view, {kSeparator, ID_VIEW_BACKGROUND, ID_VIEW_GUIDE_LINES, kSeparator, ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR});

    add(menuBar()->addMenu(u"帮助(&H)"_s), {ID_APP_ABOUT, ID_CONTACT_AUTHOR});
    for (const QAction* menu : menuBar()->actions())
        connect(menu->menu(), &QMenu::aboutToHide, this, &CMainFrame::GiveKeysBackToPage);
}

// A menu closed with Escape leaves the menu bar holding the keyboard, to step to the next menu, and nothing shows it:
// the page's keys would do nothing until a second Escape. Whatever closed the menu, the keys go back to the page.
void CMainFrame::GiveKeysBackToPage()
{
    // The bar takes the keyboard only after the menu has gone, and a step to the next menu opens that one first.
    QTimer::singleShot(0, this, [this] {
        if (menuBar()->hasFocus() && !QApplication::activePopupWidget())
            m_view.setFocus();
    });
}

void CMainFrame::BindCommands()
{
    BindFileCommands();
    BindVisibility(ID_VIEW_TOOLBAR, m_toolBars);
    BindVisibility(ID_VIEW_STATUS_BAR, *statusBar());
    m_view.OnCommand(ID_APP_ABOUT, {[this] { OnAppAbout(this); }});
    m_view.OnCommand(ID_CONTACT_AUTHOR, {[this] { OnContactAuthor(this); }});
    BindStyleDialogs();
}

void CMainFrame::BindStyleDialogs()
{
    m_hub.editFillEffects = EditFillEffects;
    m_hub.editLinePattern = EditLinePattern;
}

void CMainFrame::BindVisibility(tCommandId id, QWidget& bar)
{
    const auto isShown = [this, &bar] { return bar.isVisibleTo(this); };
    m_commands.Bind(id, {.run = [=, &bar] { bar.setVisible(!isShown()); }, .checked = isShown});
}

void CMainFrame::ShowTitle()
{
    setWindowTitle(u"%1 - Stelvarion"_s.arg(m_document.GetTitle()));
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Hide)
        return QMainWindow::eventFilter(watched, event);
    // Without a window manager nobody hands the keyboard back to the window when a dialog has closed, and every key
    // would be lost until a click on the window.
    if (qobject_cast<QDialog*>(watched)) {
        QTimer::singleShot(0, this, [this] {
            const QWidget* active = QApplication::activeWindow();
            if (isVisible() && !QApplication::activeModalWidget() && (!active || active == this))
                activateWindow();
        });
    }
    // A combo that was clicked into would otherwise keep the keys after a pick from any popup of the toolbars.
    if (qobject_cast<DropPopup*>(watched)) {
        QTimer::singleShot(0, this, [this] {
            if (m_toolBars.isAncestorOf(QApplication::focusWidget()))
                m_view.setFocus();
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::CommitData(QSessionManager& manager)
{
    m_givenUp.reset();
    // Without leave to ask, nothing is saved or given up here: the closing that ends the session asks, if it can.
    if (!manager.allowsInteraction())
        return;
    if (!SaveModified())
        manager.cancel();
    else if (m_document.IsModified())
        m_givenUp = WriteObjects(m_document.Objects());
    manager.release();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    const bool givenUp = m_givenUp && *m_givenUp == WriteObjects(m_document.Objects());
    event->setAccepted(givenUp || SaveModified());
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event)
{
    // As a copy: a file manager deletes what it has been told was moved.
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(!DroppedFile(*event).isEmpty());
}

void CMainFrame::dropEvent(QDropEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The other program waits until the drop is answered, so any question is asked afterwards.
    QTimer::singleShot(0, this, [this, path = DroppedFile(*event)] { OpenDocument(path); });
}
