#include "platform/Desktop.h"

#include "platform/Files.h"
#include "platform/Strings.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

using testing::HasSubstr;

TEST(Desktop, FilesGoBelowAnyDataFolderOnceWithTheProgramQuotedForTheLauncher)
{
    const tDesktopEntry entry{.id = u"demo"_s,
                              .name = u"Demo"_s,
                              .program = uR"(/opt/my apps/a"b$c\d%e)"_s,
                              .iconPng = "picture"_ba,
                              .iconSize = 48,
                              .mimeType = u"application/x-demo"_s,
                              .filePattern = u"*.demo"_s};
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteDesktopFiles(entry, folder.path()));
    EXPECT_FALSE(WriteDesktopFiles(entry, folder.path()));

    EXPECT_THAT(ReadWholeFile(folder.filePath(u"applications/demo.desktop"_s)).toStdString(),
                HasSubstr(R"(Exec="/opt/my apps/a\\"b\\$c\\\\d%%e" %f)"));
    // Menus leave the launcher out once the program is gone, as after its package is removed.
    EXPECT_THAT(ReadWholeFile(folder.filePath(u"applications/demo.desktop"_s)).toStdString(),
                HasSubstr(R"(TryExec=/opt/my apps/a"b$c\\d%e)"));
    EXPECT_THAT(ReadWholeFile(folder.filePath(u"mime/packages/demo.xml"_s)).toStdString(),
                HasSubstr(R"(<glob pattern="*.demo")"));
    EXPECT_EQ(ReadWholeFile(folder.filePath(u"icons/hicolor/48x48/apps/demo.png"_s)), "picture");
}
