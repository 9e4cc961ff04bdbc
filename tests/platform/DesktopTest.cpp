#include "platform/Desktop.h"

#include "platform/Files.h"
#include "platform/Strings.h"

#include <QTemporaryDir>

#include <gmock/gmock.h>

using testing::HasSubstr;
using testing::Not;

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

TEST(Desktop, ChineseTextsFollowTheirKeysAndOnlyTextsThatExistAreWritten)
{
    const tDesktopEntry entry{.id = u"demo"_s,
                              .name = {u"Demo"_s, u"演示"_s},
                              .comment = {u"Draws"_s, {}},
                              .keywords = {u"a;b;"_s, u"甲;乙;"_s},
                              .program = u"demo"_s,
                              .mimeType = u"application/x-demo"_s,
                              .fileTypeName = {u"Demo page"_s, u"演示页"_s},
                              .filePattern = u"*.demo"_s};
    const auto files = DesktopFiles(entry);
    const std::string launcher = files[0].contents.toStdString();
    EXPECT_THAT(launcher, HasSubstr("\nName=Demo\nName[zh_CN]=演示\nComment=Draws\nKeywords=a;b;\n"
                                    "Keywords[zh_CN]=甲;乙;\nExec="));
    EXPECT_THAT(launcher, Not(HasSubstr("GenericName")));
    EXPECT_THAT(launcher, Not(HasSubstr("Comment[")));
    EXPECT_THAT(files[1].contents.toStdString(),
                HasSubstr("<comment>Demo page</comment>\n    <comment xml:lang=\"zh_CN\">演示页</comment>"));
}
