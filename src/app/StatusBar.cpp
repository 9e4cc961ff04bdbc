#include "app/StatusBar.h"

#include "platform/Desktop.h"
#include "platform/Strings.h"

#include <QKeyEvent>
#include <QLabel>
#include <QWindow>

namespace {

constexpr int kMinimumHeight = 20;

struct tLockPane
{
    LockKey lock;
    Qt::Key key;
    QStringView text;
};

constexpr std::array<tLockPane, 3> kLockPanes{{
    {LockKey::Caps, Qt::Key_CapsLock, u"大写"},
    {LockKey::Num, Qt::Key_NumLock, u"数字"},
    {LockKey::Scroll, Qt::Key_ScrollLock, u"滚动"},
}};

bool MayChangeLocks(const QEvent& event)
{
    if (event.type() != QEvent::KeyRelease)
        return event.type() == QEvent::FocusIn;
    const int key = static_cast<const QKeyEvent&>(event).key();
    return std::ranges::any_of(kLockPanes, [key](const tLockPane& pane) { return pane.key == key; });
}

} // namespace

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent)
{
    setMinimumHeight(kMinimumHeight);
    addWidget(new QLabel(u"就绪"_s), 1);
    for (size_t i = 0; i < kLockPanes.size(); ++i) {
        m_lockPanes[i] = new QLabel;
        m_lockPanes[i]->setAccessibleName(kLockPanes[i].text.toString());
        m_lockPanes[i]->setMinimumWidth(3 * fontMetrics().height());
        m_lockPanes[i]->setAlignment(Qt::AlignCenter);
        addPermanentWidget(m_lockPanes[i]);
    }
}

void StatusBar::showEvent(QShowEvent* event)
{
    // The native window sees the keys of all its widgets.
    if (QWindow* native = window()->windowHandle())
        native->installEventFilter(this);
    ShowLockKeys();
    QStatusBar::showEvent(event);
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event)
{
    if (MayChangeLocks(*event))
        ShowLockKeys();
    return QStatusBar::eventFilter(watched, event);
}

void StatusBar::ShowLockKeys()
{
    for (size_t i = 0; i < kLockPanes.size(); ++i)
        m_lockPanes[i]->setText(IsLockKeyOn(kLockPanes[i].lock) ? kLockPanes[i].text.toString() : QString());
}
