#include "app/RecentFiles.h"

#include "platform/Strings.h"

#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace {

constexpr char kSettingsKey[] = "RecentFiles";

} // namespace

void RecentFiles::AddToMenu(QMenu& menu, QAction& placeholder, const std::function<void(const QString&)>& open)
{
    menu.addAction(&placeholder);
    for (QAction*& line : m_lines) {
        line = menu.addAction(QString());
        connect(line, &QAction::triggered, this, [open, line] { open(line->data().toString()); });
    }
    // Read each time: another running editor may have changed the list.
    connect(&menu, &QMenu::aboutToShow, this, [this, &placeholder] { ShowPaths(placeholder); });
}

QStringList RecentFiles::Paths()
{
    return QSettings().value(kSettingsKey).toStringList().mid(0, kCount);
}

void RecentFiles::Add(const QString& path)
{
    QStringList paths = Paths();
    paths.removeAll(path);
    paths.prepend(path);
    QSettings().setValue(kSettingsKey, paths.mid(0, kCount));
}

void RecentFiles::Remove(const QString& path)
{
    QStringList paths = Paths();
    if (paths.removeAll(path) > 0)
        QSettings().setValue(kSettingsKey, paths);
}

void RecentFiles::ShowPaths(QAction& placeholder)
{
    const QStringList paths = Paths();
    placeholder.setVisible(paths.isEmpty());
    for (int i = 0; i < kCount; ++i) {
        const QString path = paths.value(i);
        m_lines[i]->setVisible(!path.isEmpty());
        m_lines[i]->setText(u"&%1 %2"_s.arg(i + 1).arg(QFileInfo(path).fileName().replace(u'&', u"&&"_s)));
        m_lines[i]->setStatusTip(path);
        m_lines[i]->setData(path);
    }
}
