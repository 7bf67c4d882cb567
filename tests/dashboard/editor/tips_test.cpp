/*
 * Tests frmTip, which reads a tips file from a folder, starts at the tip after the stored current
 * tip and steps with ShowNextTip, wrapping from the last back to the first. It saves its place
 * only on Ok. The fixture installs a recording message service and keeps the test root as the
 * folder. WriteTips writes the bytes in binary, so both \r\n and \n line endings reach the loader
 * as written.
 */
#include "dashboard/editor/logic/tips.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "dashboard/core/settings_keys.h"
#include "platform/dialogs/message_service.h"
#include "support/isolated_environment.h"

namespace dashboard::editor {
namespace {

class TipsTest : public test_support::IsolatedTest {
  protected:
    void SetUp() override {
        IsolatedTest::SetUp();
        platform::InstallMessageService(messages);
        folder = RootFolder().string();
    }
    void TearDown() override {
        platform::InstallMessageService(nullptr);
        IsolatedTest::TearDown();
    }
    void WriteTips(const std::string& bytes) {
        std::ofstream(RootFolder() / std::string(kTipsFileName), std::ios::binary) << bytes;
    }
    // Each call builds a fresh frmTip, which reads the file and the settings again.
    frmTip Loaded() {
        frmTip tip;
        tip.Load(folder);
        return tip;
    }

    std::string folder;
    std::shared_ptr<platform::RecordingMessageService> messages =
        std::make_shared<platform::RecordingMessageService>();
};

// Stored 3 shows the fourth tip. Two steps wrap to "one", which is tip 1, and the setting stays 3
// until Ok.
TEST_F(TipsTest, WalksOnFromTheTipShownLastAndWrapsAround) {
    WriteTips("one\r\ntwo\r\nthree\r\nfour\r\nfive\r\n");
    SaveSetting(settings::kCurrentTip, "3");
    frmTip tip = Loaded();
    EXPECT_FALSE(tip.blnDontShow);
    EXPECT_TRUE(tip.ShowAtStartup());
    EXPECT_EQ(tip.TipText(), "four");
    tip.ShowNextTip();
    EXPECT_EQ(tip.TipText(), "five");
    tip.ShowNextTip();
    EXPECT_EQ(tip.TipText(), "one");
    // Only OK keeps the place.
    EXPECT_EQ(ReadSetting(settings::kCurrentTip), "3");
    tip.Ok();
    EXPECT_EQ(ReadSetting(settings::kCurrentTip), "1");
}

// Both 7, past the two tips, and -4 fall back to the first tip.
TEST_F(TipsTest, AStoredNumberOutsideTheTipsStartsAtTheFirst) {
    WriteTips("one\ntwo\n");
    for (const char* stored : {"7", "-4"}) {
        SaveSetting(settings::kCurrentTip, stored);
        EXPECT_EQ(Loaded().TipText(), "one") << stored;
    }
}

TEST_F(TipsTest, EveryLineIsATipEmptyOnesToo) {
    WriteTips("one\n\nthree");
    frmTip tip = Loaded();
    EXPECT_EQ(tip.TipText(), "one");
    tip.ShowNextTip();
    EXPECT_EQ(tip.TipText(), "");
    tip.ShowNextTip();
    EXPECT_EQ(tip.TipText(), "three");
    tip.ShowNextTip();
    EXPECT_EQ(tip.TipText(), "one");
}

// A missing file puts kTipsFileMissing in the tip, an empty file gives "", and LoadTips("")
// returns false.
TEST_F(TipsTest, AMissingFileIsToldInTheTipAndAnEmptyOneShowsNothing) {
    EXPECT_EQ(Loaded().TipText(), kTipsFileMissing);
    WriteTips("");
    EXPECT_EQ(Loaded().TipText(), "");
    frmTip tip;
    EXPECT_FALSE(tip.LoadTips(""));
}

// Turning tips off stores "0" and shows one message; turning them back on shows none.
TEST_F(TipsTest, SwitchedOffTheWindowIsNotShownAndTheMessageSaysHowToGetItBack) {
    WriteTips("one\n");
    frmTip tip = Loaded();
    tip.SetShowAtStartup(false);
    EXPECT_EQ(ReadSetting(settings::kShowTipsAtStartup), "0");
    ASSERT_EQ(messages->Messages().size(), 1u);
    EXPECT_EQ(messages->Messages()[0].prompt, "To show the tips again press CTRL+ALT+T");
    EXPECT_TRUE(Loaded().blnDontShow);
    tip.SetShowAtStartup(true);
    EXPECT_EQ(messages->Messages().size(), 1u);
    EXPECT_FALSE(Loaded().blnDontShow);
}

}  // namespace
}  // namespace dashboard::editor
