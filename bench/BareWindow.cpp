// The yardstick for starting the editor: a plain Qt main window of the same size with one toolbar.
#include <QApplication>
#include <QMainWindow>
#include <QToolBar>

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    QMainWindow window;
    QToolBar* bar = window.addToolBar(QStringLiteral("Standard"));
    for (const char* name : {"New", "Open", "Save"})
        bar->addAction(QString::fromLatin1(name));
    window.setCentralWidget(new QWidget);
    window.resize(1200, 820);
    window.show();
    return QApplication::exec();
}
