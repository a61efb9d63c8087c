#include "station/StationTicket.h"

#include <gmock/gmock.h>

#include "base/Disk.h"
#include "base/Errors.h"

namespace jichuan {
namespace {

const std::string kRid = "0123456789abcdef0123456789abcdef";

class TicketFile : public testing::Test {
protected:
    TemporaryFolder folder;
    Disk disk;
    const std::string path = folder.Path("post.pending");
    const StationTicket ticket{kRid, 42, 1700000000, 17};
};

TEST_F(TicketFile, IsWrittenReadBackAndRemoved) {
    EXPECT_EQ(StationTicket::Load(disk, path), std::nullopt);
    ticket.Begin(disk, path);
    EXPECT_EQ(disk.Read(path), "1|" + kRid + "|42|1700000000|17");
    EXPECT_EQ(StationTicket::Load(disk, path), ticket);

    EXPECT_TRUE(ticket.Finish(disk, path));
    EXPECT_THAT(disk.List(folder.Path()), testing::IsEmpty());
    EXPECT_TRUE(ticket.Finish(disk, path));
}

TEST_F(TicketFile, IsNeverReplacedOrRemovedByAnother) {
    const StationTicket other(kRid, 43, 1700000000, 17);
    ticket.Begin(disk, path);

    EXPECT_THROW(other.Begin(disk, path), StorageError);
    EXPECT_FALSE(other.Finish(disk, path));
    StationTicket::DiscardDamaged(disk, path);
    EXPECT_EQ(StationTicket::Load(disk, path), ticket);
    EXPECT_EQ(disk.List(folder.Path()).size(), 1u);
}

TEST_F(TicketFile, CountsAnyOtherSpellingAsDamage) {
    const std::string head = "1|" + kRid;
    for (const std::string& text : {
             std::string(),
             head + "|42|1700000000|17\n",
             head + "|042|1700000000|17",
             head + "|0|1700000000|17",
             head + "|9223372036854775807|1700000000|17",
             head + "|99999999999999999999|1700000000|17",
             head + "|42|253402272000|17",
             head + "|42|1700000000|29",
             head + "|42|1700000000|17|",
             "2|" + kRid + "|42|1700000000|17",
             std::string("1|0123456789ABCDEF0123456789ABCDEF|42|1700000000|17"),
             std::string(129, '1'),
         }) {
        disk.Write(path, text);
        EXPECT_THROW(StationTicket::Load(disk, path), InvalidData) << text;
        StationTicket::DiscardDamaged(disk, path);
        EXPECT_FALSE(disk.Exists(path)) << text;
    }
}

TEST_F(TicketFile, IsNotTakenForAbsentOrDamagedWhenItCannotBeRead) {
    ticket.Begin(disk, path);
    disk.fault = [](Disk::Step step, const std::string&) { return step == Disk::Step::Read; };
    EXPECT_THROW(StationTicket::Load(disk, path), StorageError);
    EXPECT_THROW(StationTicket::DiscardDamaged(disk, path), StorageError);
    EXPECT_TRUE(disk.Exists(path));
}

}  // namespace
}  // namespace jichuan
