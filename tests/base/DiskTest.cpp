/*
 * Exercises file reading and writing in a temporary folder, including failures injected at each
 * step of a write through the `fault` hook. The tests fix what remains on disk after a failure and
 * which outcome is an error rather than an empty result.
 */
#include "base/Disk.h"

#include <gmock/gmock.h>

#include "base/Errors.h"

namespace jichuan {
namespace {

using testing::ElementsAre;
using Step = Disk::Step;

class DiskTest : public testing::Test {
protected:
    TemporaryFolder folder;
    Disk disk;
    std::string path = folder.Path("note");
};

TEST_F(DiskTest, ReplacesOnlyWhenAsked) {
    EXPECT_FALSE(disk.Read(path));
    disk.WriteNew(path, "one");
    EXPECT_THROW(disk.WriteNew(path, "two"), StorageError);
    EXPECT_EQ(disk.Read(path), "one");
    disk.Write(path, "three");
    EXPECT_EQ(disk.Read(path, 5), "three");
    EXPECT_THROW(disk.Read(path, 4), InvalidData);
    // No temporary file may remain beside the note.
    EXPECT_THAT(disk.List(folder.Path()), ElementsAre("note"));
}

TEST_F(DiskTest, AFailedWriteLeavesWhatWasThere) {
    disk.Write(path, "old");
    // FlushFolder has to come last, since it changes what the note holds.
    for (const Step failing : {Step::Create, Step::Write, Step::Flush, Step::Move, Step::FlushFolder}) {
        disk.fault = [=](Step step, const std::string&) { return step == failing; };
        EXPECT_THROW(disk.WriteNew(folder.Path("new"), "new"), StorageError);
        EXPECT_THROW(disk.Write(path, "new"), StorageError);
        // Flushing the folder follows the move, so Write throws although the new contents are
        // already in place. WriteNew, by contrast, leaves no file behind even then.
        EXPECT_EQ(disk.Read(path), failing == Step::FlushFolder ? "new" : "old");
        EXPECT_THAT(disk.List(folder.Path()), ElementsAre("note"));
    }
}

TEST_F(DiskTest, TellsMissingFromUnreadable) {
    disk.Remove(path);
    EXPECT_TRUE(disk.List(path).empty());
    disk.MakeFolder(path);
    EXPECT_THROW(disk.Read(path), StorageError);
    EXPECT_THROW(disk.Write(folder.Path("no/such"), ""), StorageError);
}

}  // namespace
}  // namespace jichuan
