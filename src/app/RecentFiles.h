// The four most recently used files, kept in the user's settings, and their lines in the File menu.
#pragma once

#include <QObject>

#include <array>
#include <functional>

class QAction;
class QMenu;

class RecentFiles : public QObject
{
public:
    // The lines follow `placeholder`, which is shown instead while there are none.
    void AddToMenu(QMenu& menu, QAction& placeholder, const std::function<void(const QString&)>& open);

    static QStringList Paths();
    static void Add(const QString& path);
    static void Remove(const QString& path);

private:
    void ShowPaths(QAction& placeholder);

    static constexpr int kCount = 4;
    std::array<QAction*, kCount> m_lines{};
};
