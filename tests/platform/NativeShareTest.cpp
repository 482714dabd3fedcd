/*
 * Checks that shares are recorded and that callbacks get the scripted result after the scripted
 * number of frames, with an engine reset emptying the record.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/testing/EngineTest.h"
#include "platform/NativeShare.h"

using Platform::NativeShare;

namespace {

class NativeShareTest : public Engine::EngineTest {};

TEST_F(NativeShareTest, SharesAreRecordedAndAnsweredAsScripted) {
    std::vector<NativeShare::Result> answers;
    auto record = [&](NativeShare::Result r) { answers.push_back(r); };
    NativeShare::ShareText("look at this", "subject", record);
    EXPECT_EQ(answers, std::vector<NativeShare::Result>{NativeShare::Result::Shared});

    // With a delay of 2 the first Step must leave the answer count at 1 and the second raises it
    // to 2.
    NativeShare::ScriptResult(NativeShare::Result::Dismissed, 2);
    const std::string file = dataDir + "/log.txt";
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before it is shared.
    std::ofstream(file) << "lines";
    NativeShare::ShareFile(file, {}, record);
    Step();
    EXPECT_EQ(answers.size(), 1u);
    Step();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], NativeShare::Result::Dismissed);

    // A missing file cannot be attached.
    NativeShare::ScriptResult(NativeShare::Result::Shared);
    NativeShare::ShareFile(dataDir + "/missing.txt", {}, record);
    EXPECT_EQ(answers.back(), NativeShare::Result::Unavailable);

    // The refused share is recorded as well, with fileExisted false.
    ASSERT_EQ(NativeShare::Shares().size(), 3u);
    EXPECT_EQ(NativeShare::Shares()[0].text, "look at this");
    EXPECT_EQ(NativeShare::Shares()[0].subject, "subject");
    EXPECT_EQ(NativeShare::Shares()[1].filePath, file);
    EXPECT_TRUE(NativeShare::Shares()[1].fileExisted);
    EXPECT_FALSE(NativeShare::Shares()[2].fileExisted);
}

TEST_F(NativeShareTest, AnEngineResetForgetsTheShares) {
    NativeShare::ShareText("a");
    Engine::Reset();
    EXPECT_TRUE(NativeShare::Shares().empty());
}

}  // namespace
