/*
 * Checks that settings survive a flush and a new opening, and that deployment options come from a
 * file, flags or defaults. Each test has a temporary folder and a Disk whose steps can be made to
 * fail.
 */
#include "engine/Settings.h"

#include <gtest/gtest.h>

#include <CLI/CLI.hpp>

#include "base/Errors.h"
#include "base/Log.h"
#include "engine/Deployment.h"

namespace jichuan {
namespace {

class SettingsTest : public testing::Test {
protected:
    // Reads the folder anew each time, so it sees flushed values but not those still held by
    // another Settings.
    Settings Open() { return Settings(disk, folder.Path()); }

    Deployment Deploy(const std::string& flags) {
        Deployment deployment;
        CLI::App program;
        // The options must be known to the parser before it runs; parsing then fills the
        // deployment, which is returned afterwards.
        deployment.AddOptions(program, folder.Path("client.toml"));
        program.parse(flags);
        return deployment;
    }

    Log::Capture log;
    TemporaryFolder folder;
    Disk disk;
};

TEST_F(SettingsTest, KeepsWhatWasFlushed) {
    Settings settings = Open();
    settings.SetInt("sound", 0);
    settings.SetString("account", "阿栗\n");
    settings.Flush();
    settings.SetInt("unflushed", 1);

    const Settings again = Open();
    EXPECT_EQ(again.GetInt("sound", 1), 0);
    EXPECT_EQ(again.GetString("account"), "阿栗\n");
    // A value of another type counts as absent and gives the fallback.
    EXPECT_EQ(again.GetInt("account", 7), 7);
    EXPECT_FALSE(again.Has("unflushed"));
}

TEST_F(SettingsTest, AFailedFlushIsReportedAndCanBeTriedAgain) {
    Settings settings = Open();
    settings.SetInt("tactic", 2);
    // Fails the flush to disk. Flush throws and TryFlush returns false, but the value stays
    // pending, so a later try can still write it.
    disk.fault = [](Disk::Step step, const std::string&) { return step == Disk::Step::Flush; };
    EXPECT_THROW(settings.Flush(), StorageError);
    EXPECT_FALSE(settings.TryFlush());
    disk.fault = nullptr;
    EXPECT_TRUE(settings.TryFlush());
    EXPECT_EQ(Open().GetInt("tactic"), 2);
}

TEST_F(SettingsTest, ADamagedFileIsSetAside) {
    // JSON that breaks off in the middle. Opening falls back to the defaults and keeps the old
    // bytes under another name.
    disk.Write(folder.Path("settings.json"), "[{\"key\":");
    EXPECT_EQ(Open().GetInt("sound", 1), 1);
    EXPECT_EQ(disk.Read(folder.Path("settings.json.damaged")), "[{\"key\":");
}

TEST_F(SettingsTest, DeploymentFlagsWinOverTheFile) {
    EXPECT_EQ(Deploy("").platform, "windows");
    disk.Write(folder.Path("client.toml"), "public-station = \"https://a.test/\"\nplatform = \"android\"\n");
    const Deployment deployment = Deploy("--platform windows");
    EXPECT_EQ(deployment.platform, "windows");
    // The slash at the end is dropped, so the download page does not get two.
    EXPECT_EQ(deployment.UpdateServer(), "https://a.test");
    EXPECT_EQ(deployment.DownloadPage(), "https://a.test/download");
    EXPECT_THROW(Deploy("--download-page file:///etc"), CLI::ValidationError);
}

}  // namespace
}  // namespace jichuan
