#include "platform/directory_lock.h"

#include <gtest/gtest.h>

#include <csignal>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include "drive_fixture.h"

namespace platform = tiporax::platform;
using platform::DirectoryLock;

namespace {

class DirectoryLockTest : public tiporax::testing::DriveFixture {
 protected:
  void SetUp() override {
    DriveFixture::SetUp();
    MakeHostDirectory("TIPORAX");
  }
  void TearDown() override {
    platform::ReleaseDirectory();
    DriveFixture::TearDown();
  }
  // Another process's hold on the lock file, as a second program would take it.
  int LockAsAnotherProgram() {
    const int fd = open(Host("TIPORAX/TIPORAX.LCK").c_str(), O_RDWR | O_CREAT, 0666);
    EXPECT_GE(fd, 0);
    EXPECT_EQ(flock(fd, LOCK_EX | LOCK_NB), 0);
    return fd;
  }
};

TEST_F(DirectoryLockTest, ASecondHolderIsRefusedUntilTheFirstLetsGo) {
  ASSERT_EQ(platform::HoldDirectory("C:\\TIPORAX"), DirectoryLock::Held);
  // The lock is really taken: nobody else gets it while it is held.
  const int probe = open(Host("TIPORAX/TIPORAX.LCK").c_str(), O_RDWR);
  ASSERT_GE(probe, 0);
  EXPECT_NE(flock(probe, LOCK_EX | LOCK_NB), 0);
  platform::ReleaseDirectory();
  EXPECT_EQ(flock(probe, LOCK_EX | LOCK_NB), 0);
  close(probe);

  const int other = LockAsAnotherProgram();
  EXPECT_EQ(platform::HoldDirectory("C:\\TIPORAX"), DirectoryLock::InUse);
  EXPECT_EQ(platform::HoldDirectory("c:\\tiporax\\"), DirectoryLock::InUse);
  close(other);
  EXPECT_EQ(platform::HoldDirectory("C:\\TIPORAX"), DirectoryLock::Held);
}

TEST_F(DirectoryLockTest, AKilledHolderLeavesNoStaleLock) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    if (platform::HoldDirectory("C:\\TIPORAX") != DirectoryLock::Held) _exit(1);
    raise(SIGKILL);
    _exit(2);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_TRUE(std::filesystem::exists(Host("TIPORAX/TIPORAX.LCK")));
  EXPECT_EQ(platform::HoldDirectory("C:\\TIPORAX"), DirectoryLock::Held);
}

TEST_F(DirectoryLockTest, AMissingOrUnmappedDirectoryCannotBeHeld) {
  EXPECT_EQ(platform::HoldDirectory("C:\\FEHLT"), DirectoryLock::Failed);
  EXPECT_EQ(platform::HoldDirectory("Q:\\TIPORAX"), DirectoryLock::Failed);
}

}  // namespace
