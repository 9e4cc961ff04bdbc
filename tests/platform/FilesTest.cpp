#include "platform/Files.h"

#include "platform/Strings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

using namespace testing;

namespace {

constexpr uid_t kNobody = 65534;

QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A folder that a user who is not root may enter, holding a saved file.
class SavedFile : public Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                   QFile::ReadOther | QFile::ExeOther);
        ReplaceFile(path, kOld);
    }

    // The folder holds nothing but the file.
    QStringList Files() const { return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden); }

    // Runs `save` in a process of its own, as a user who is not root, and tells whether it failed as it should.
    bool FailsElsewhere(const std::function<void()>& save)
    {
        const pid_t child = fork();
        if (child == 0) {
            if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0))
                _exit(2);
            try {
                save();
            } catch (const FileError&) {
                _exit(0);
            }
            _exit(1);
        }
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

    static inline const QByteArray kOld = "the page that was saved before";
    QTemporaryDir m_folder;
    const QString path = m_folder.filePath(u"page.lbd"_s);
};

} // namespace

TEST_F(SavedFile, StaysWholeWhenTheDiskIsFull)
{
    // Past the largest file that this process may write, a write fails as it does on a full disk.
    rlimit usual{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &usual), 0);
    rlimit small = usual;
    small.rlim_cur = 4096;
    const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    try {
        ReplaceFile(path, QByteArray(100000, 'x'));
        ADD_FAILURE() << "the save did not fail";
    } catch (const FileError& error) {
        EXPECT_STREQ(error.what(), std::strerror(EFBIG)); // not an unknown error
    }
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, signalBefore);

    EXPECT_EQ(FileBytes(path), kOld);
    EXPECT_THAT(Files(), ElementsAre(u"page.lbd"_s));
}

TEST_F(SavedFile, StaysWholeInAFolderThatMayNotBeWritten)
{
    ASSERT_TRUE(QFile::setPermissions(m_folder.path(),
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
    EXPECT_TRUE(FailsElsewhere([this] { ReplaceFile(path, "new"); }));
    QFile::setPermissions(m_folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_EQ(FileBytes(path), kOld);
    EXPECT_THAT(Files(), ElementsAre(u"page.lbd"_s));
}

TEST_F(SavedFile, HoldsOneWholeVersionWhenASaveIsKilled)
{
    const QByteArray versions[] = {QByteArray(4 << 20, 'a'), QByteArray(4 << 20, 'b')};
    ReplaceFile(path, versions[0]);
    for (int attempt = 0; attempt < 12; ++attempt) {
        const pid_t child = fork();
        if (child == 0) {
            for (int i = 0;; ++i)
                ReplaceFile(path, versions[i % 2]);
        }
        usleep(static_cast<useconds_t>(2000 + 3000 * (attempt % 4)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        const QByteArray now = FileBytes(path);
        EXPECT_TRUE(now == versions[0] || now == versions[1]) << "after attempt " << attempt << ": " << now.size();
    }
}
