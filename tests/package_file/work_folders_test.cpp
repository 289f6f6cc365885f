/*
 * Tests that clean-up removes a work folder only when its lock file exists and no one holds the
 * lock. The first test lays out look-alike folders beside a live one and counts what goes; the
 * second lets a child process hold a folder, kills it and cleans up before and after. The last
 * follows a package session, which makes such a folder on opening and must take it away on
 * closing.
 */
#include "work_folders.h"

#include "package_session.h"
#include "package_support.h"

#include <gtest/gtest.h>

#include <fstream>

#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

void touch(const fs::path& path)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

} // namespace

TEST(WorkFolders, OnlyFoldersWhoseLockNoOneHoldsAreRemoved)
{
    const ScratchFolder base;
    // Holds its lock within this same process, so the clean-up below meets a folder that is in
    // use.
    WorkFolder live;
    ASSERT_TRUE(live.create(base.path()));
    touch(fs::u8path(live.path()) / "Models" / "Vane_d.3d");
    // What a killed editor leaves: its files and a lock file no one holds.
    const fs::path stale = base.path() / (std::string(kWorkFolderPrefix) + "1-1");
    touch(stale / "Models" / "Vane_d.3d");
    touch(stale / kWorkFolderLock);
    const fs::path noLock = base.path() / (std::string(kWorkFolderPrefix) + "2-2"); // being made, or not ours
    touch(noLock / "Models" / "Vane_d.3d");
    const fs::path lockIsAFolder = base.path() / (std::string(kWorkFolderPrefix) + "3-3");
    fs::create_directories(lockIsAFolder / kWorkFolderLock);
    const fs::path otherName = base.path() / "polyvane-bench";
    touch(otherName / kWorkFolderLock);
#ifndef _WIN32
    // A link named like a work folder is not followed, nor is a lock file that is a link.
    const fs::path target = base.path() / "target";
    touch(target / kWorkFolderLock);
    fs::create_directory_symlink(target, base.path() / (std::string(kWorkFolderPrefix) + "4-4"));
    const fs::path lockIsALink = base.path() / (std::string(kWorkFolderPrefix) + "5-5");
    fs::create_directories(lockIsALink);
    fs::create_symlink(target / kWorkFolderLock, lockIsALink / kWorkFolderLock);
#endif

    // Only the 1-1 folder has the prefix, a lock that is a plain file, and no holder.
    EXPECT_EQ(removeStaleWorkFolders(base.path()), 1u);
    EXPECT_FALSE(fs::exists(stale));
    for (const fs::path& kept : {fs::u8path(live.path()) / "Models" / "Vane_d.3d", noLock, lockIsAFolder, otherName})
        EXPECT_TRUE(fs::exists(kept)) << kept;
#ifndef _WIN32
    // Neither link may lead the clean-up to the folder it points to.
    EXPECT_TRUE(fs::exists(target / kWorkFolderLock));
    EXPECT_TRUE(fs::exists(lockIsALink / kWorkFolderLock));
#endif

    // Held by this process, the lock stays held after a clean-up looked at it.
    EXPECT_FALSE(native::lockIsFree(fs::u8path(live.path()) / kWorkFolderLock));
    // Copied first, because the check after remove() needs the path of a folder that is no longer
    // active.
    const std::string livePath = live.path();
    live.remove();
    EXPECT_FALSE(live.active());
    EXPECT_FALSE(fs::exists(fs::u8path(livePath)));
}

TEST(WorkFolders, AKilledEditorsFolderStaysWhileItRunsAndGoesOnceItIsGone)
{
#ifdef _WIN32
    GTEST_SKIP() << "no fork on Windows; the lock's sharing rule is checked within one process above";
#else
    const ScratchFolder base;
    // The child sends the path of its folder through this pipe; having read it, the parent knows
    // that the folder is made and locked.
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t editor = ::fork();
    ASSERT_GE(editor, 0);
    if (editor == 0) {
        ::close(pipeEnds[0]);
        WorkFolder folder;
        const std::string path = folder.create(base.path()) ? folder.path() : std::string();
        // Closing the write end tells the parent that the path is complete. _exit leaves without
        // running the destructors and test code copied by the fork.
        if (::write(pipeEnds[1], path.data(), path.size()) < 0 || ::close(pipeEnds[1]) != 0 || path.empty())
            ::_exit(1);
        for (;;)
            ::pause(); // until killed: the folder is never removed
    }
    ::close(pipeEnds[1]);
    std::string path;
    char buffer[512];
    // read gives 0 once no write end is open, which is why the parent closed its own copy before
    // this loop.
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        path.append(buffer, static_cast<std::size_t>(got));
    ::close(pipeEnds[0]);
    ASSERT_FALSE(path.empty()) << "the child made no work folder";

    EXPECT_EQ(removeStaleWorkFolders(base.path()), 0u);
    EXPECT_TRUE(fs::exists(fs::u8path(path) / kWorkFolderLock));
    ::kill(editor, SIGKILL);
    int status = 0;
    // kill only sends the signal. Waiting makes sure that the child has ended and its lock is gone
    // before the next clean-up.
    ASSERT_EQ(::waitpid(editor, &status, 0), editor);
    EXPECT_TRUE(fs::exists(fs::u8path(path))) << "a killed editor leaves its folder";
    EXPECT_EQ(removeStaleWorkFolders(base.path()), 1u);
    EXPECT_FALSE(fs::exists(fs::u8path(path)));
#endif
}

TEST(WorkFolders, APackageSessionHoldsItsMeshInALockedWorkFolderAndRemovesItOnClose)
{
    const PackageFile file = writtenPackage({});
    PackageSession session;
    ASSERT_FALSE(session.open(file, exportNamed(file, kVaneMeshName), {}));
    // The data file lies in a folder inside the work folder, so two steps up lead to the work
    // folder itself.
    const fs::path folder = fs::u8path(session.pair().dataPath).parent_path().parent_path();
    // Both with a separator at the end: Windows gives its temporary folder with one.
    EXPECT_EQ((folder.parent_path() / "").lexically_normal(), (workFolderBase() / "").lexically_normal());
    EXPECT_EQ(folder.filename().u8string().rfind(kWorkFolderPrefix, 0), 0u) << folder;
    EXPECT_TRUE(fs::exists(session.pair().animPath));
    EXPECT_FALSE(native::lockIsFree(folder / kWorkFolderLock));
    session.close();
    EXPECT_FALSE(session.active());
    EXPECT_FALSE(fs::exists(folder));
}
