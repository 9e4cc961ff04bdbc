// The entry point of every test program. Tests run without a display, and with settings and a working directory of
// their own, so that they touch neither the user's files nor the checkout.

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const QTemporaryDir home;
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"})
        qputenv(variable, QFile::encodeName(home.path()));
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("STELVARION_TEST_PLATFORM", "offscreen").toUtf8());

    const QApplication application(argc, argv);
    QDir::setCurrent(home.path());
    return RUN_ALL_TESTS();
}
