// CallAddOn: the envelope of the exchange (protocol versions, capability
// checks, information strings, cancel, read-only, new and duplicated charts),
// its error trap and exit steps, and an add-on that is not installed.
#include "tallyscope/service/addon/addon_call.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "addon_test_support.h"
#include "tallyscope/chartdata/record_store.h"

namespace tallyscope::addon_tests {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ObjectRef = std::shared_ptr<platform::LateBoundObject>;

// The members of the call itself, as opposed to the chart's parts.
const std::set<std::string> kEnvelopeMembers{"DataTransmitVersion",
                                             "blnReadOnly",
                                             "KelvaneVersion",
                                             "NumberOfDataSets",
                                             "ProvidePictureBoxReference",
                                             "DLLInfoStringRelatedToNumberOfData",
                                             "DLLInfoString",
                                             "Locked",
                                             "Show",
                                             "Cancel",
                                             "blnCreateNewChart",
                                             "blnDuplicatePreviousChart",
                                             "NewChart",
                                             "ReadOnly",
                                             "Description"};

// Filters a fake add-on log down to the object lifetimes and the envelope members, so that tests
// can check the call's order without the chart parts in between.
std::vector<std::string> Envelope(const std::vector<std::string>& log) {
    std::vector<std::string> kept;
    for (const std::string& line : log) {
        // Create and release lines have no member field, so they are kept whole; they show that
        // the exchange is bracketed by the objects' lifetimes.
        if (line.starts_with("create ") || line.starts_with("release ")) {
            kept.push_back(line);
            continue;
        }
        // The member is the third field. In "clsData put blnReadOnly Boolean 0" the second blank
        // is at index 11, so start is 12 and the member runs to the next blank or '(':
        // "blnReadOnly". For "clsData call Show" no blank or '(' follows, so npos minus start is
        // huge and substr simply takes the rest of the line, "Show".
        const std::size_t start = line.find(' ', line.find(' ') + 1) + 1;
        const std::string member = line.substr(start, line.find_first_of(" (", start) - start);
        if (kEnvelopeMembers.contains(member)) kept.push_back(line);
    }
    return kept;
}

bool Contains(const std::vector<std::string>& log, const std::string& line) {
    return std::find(log.begin(), log.end(), line) != log.end();
}

class AddOnCallTest : public AddOnTest {
  protected:
    void SetUp() override {
        AddOnTest::SetUp();
        SizeChart(2);
    }

    // Passes empty data and info references. The expectations check that when CallAddOn creates
    // both objects itself, it leaves both references null afterwards.
    AddOnCallOutcome Call(const std::string& special = {}, const std::string& name = kAddOnName) {
        ObjectRef data;
        ObjectRef info;
        const AddOnCallOutcome outcome = CallAddOn(name, kFalse, special, data, info);
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(info, nullptr);
        return outcome;
    }
};

// An unknown name returns before any object is created: the log is empty, no message appears, the
// chart is unchanged and the last-call time stays 0.
TEST_F(AddOnCallTest, AnAddOnThatIsNotInstalledIsSkippedSilently) {
    AddOn().Script(AddOnScript("2;"));
    const WorkingChart before = Chart();
    EXPECT_EQ(Call({}, "NotInstalled"), AddOnCallOutcome::kNotInstalled);
    EXPECT_THAT(AddOn().Log(), IsEmpty());
    EXPECT_THAT(MessageTexts(), IsEmpty());
    EXPECT_TRUE(Chart() == before);
    EXPECT_EQ(AddOnCalls().dteLastAddOnCall, 0);
}

TEST_F(AddOnCallTest, TheCurrentProtocolsEnvelopeInOrder) {
    AddOn().Script(AddOnScript("2;"));
    // In the current protocol the version is read first, blnReadOnly is written and the three
    // capabilities are queried. Show is called only after the information string and the lock flag
    // have been sent, and the results are read back before both objects are released.
    EXPECT_EQ(Call(), AddOnCallOutcome::kCompleted);
    EXPECT_THAT(
        Envelope(AddOn().Log()),
        ElementsAre("create VeruDIVA.clsData", "create VeruDIVA.clsInfo",
                    "clsData get DataTransmitVersion", "clsData put blnReadOnly Boolean 0",
                    "clsData put KelvaneVersion String \"0003.0009.0453\"",
                    "clsInfo get NumberOfDataSets", "clsInfo get ProvidePictureBoxReference",
                    "clsInfo get DLLInfoStringRelatedToNumberOfData",
                    "clsData put DLLInfoString String \"\"", "clsData put Locked Integer 0",
                    "clsData call Show", "clsData get Cancel", "clsData get blnCreateNewChart",
                    "clsData get blnReadOnly", "clsData get DLLInfoString",
                    "release VeruDIVA.clsData", "release VeruDIVA.clsInfo"));
    const std::vector<std::string> log = AddOn().Log();
    // The parts go between the information string and the lock flag, the
    // chart type first and the titles last; the read-back follows the
    // information string.
    const auto at = [&](const std::string& line) {
        // Gives a line's position in the log, so EXPECT_LT checks that one line comes before
        // another.
        return std::find(log.begin(), log.end(), line) - log.begin();
    };
    EXPECT_LT(at("clsData put DLLInfoString String \"\""), at("clsData put CType Integer -1"));
    EXPECT_LT(at("clsData put DecimalPlaces Integer " + std::to_string(Chart().DecPl(1))),
              at("clsData put Locked Integer 0"));
    EXPECT_LT(at("clsData get DLLInfoString"), at("clsData get CType"));
    // The call mode is back at 0 once the call ends, and a nonzero last-call time shows that the
    // call was recorded.
    EXPECT_EQ(AddOnCalls().intAddOnCallMode, 0);
    EXPECT_NE(AddOnCalls().dteLastAddOnCall, 0);
    EXPECT_THAT(MessageTexts(), IsEmpty());
}

TEST_F(AddOnCallTest, TheOldProtocolTakesReadOnlyFromTheDescriptionAndGetsNoBlocks) {
    // The stored entry already matches what the script sends back and the chart is marked
    // unchanged, so the old-protocol call reports kUnchanged.
    Chart().strDLLInfoString(1) = "VeruDIVA\told";
    Chart().blnDataChanged = kFalse;
    AddOn().Script(AddOnScript("1.0", "set ReadOnly Boolean -1\nset DLLInfoString String old\n"));
    EXPECT_EQ(Call(), AddOnCallOutcome::kUnchanged);
    const std::vector<std::string> log = AddOn().Log();
    // Version "1.0" gets no blnReadOnly write and no new-chart query; read-only comes from
    // clsInfo's ReadOnly instead.
    EXPECT_FALSE(Contains(log, "clsData put blnReadOnly Boolean 0"));
    EXPECT_TRUE(Contains(log, "clsInfo get ReadOnly"));
    EXPECT_FALSE(Contains(log, "clsData get blnCreateNewChart"));
    // The block probe and the extras write must not both appear, so the old protocol is not sent
    // the block exchange.
    EXPECT_FALSE(Contains(log, "clsData get QuickDataTransmit !438") &&
                 Contains(log, "clsData put strExtrasSent String \"\""));
    EXPECT_EQ(Chart().blnDataChanged, kFalse);
    EXPECT_EQ(Chart().strDLLInfoString(1), "VeruDIVA\told");
}

TEST_F(AddOnCallTest, AnUnknownProtocolIsRefusedAfterReadOnlyWasWritten) {
    AddOn().Script(AddOnScript("2.1;symbols;"));
    // The refusal message starts with the version string exactly as the add-on reported it. The
    // envelope stops right after the blnReadOnly write, with both objects still released.
    EXPECT_EQ(Call(), AddOnCallOutcome::kRefused);
    EXPECT_THAT(MessageTexts(), ElementsAre("2.1;symbols;\r\nPlease update Kelvane (transmit "
                                            "version) - Contact valde."));
    EXPECT_THAT(Envelope(AddOn().Log()),
                ElementsAre("create VeruDIVA.clsData", "create VeruDIVA.clsInfo",
                            "clsData get DataTransmitVersion", "clsData put blnReadOnly Boolean 0",
                            "release VeruDIVA.clsData", "release VeruDIVA.clsInfo"));
    EXPECT_EQ(Messages().Messages().front().buttons, platform::message_box::kExclamation);
}

struct CapabilityCase {
    const char* script;
    const char* message;
};

TEST_F(AddOnCallTest, CapabilitiesTheLibraryLacksAreRefused) {
    const CapabilityCase cases[] = {
        {"set NumberOfDataSets Integer 2\n",
         "Please update Kelvane (number of data sets) - Contact valde."},
        {"set ProvidePictureBoxReference Boolean -1\n",
         "Please update Kelvane (picture box reference true) - Contact valde."},
        {"set DLLInfoStringRelatedToNumberOfData Boolean 1\n",
         "Please update Kelvane (DLLInfoStringRelatedToNumberOfData) - Contact valde."},
    };
    // Messages are cleared for each case so that each one sees only its own refusal. A refused
    // capability never reaches Show.
    for (const CapabilityCase& c : cases) {
        Messages().Clear();
        AddOn().Script(AddOnScript("2;", c.script));
        EXPECT_EQ(Call(), AddOnCallOutcome::kRefused) << c.message;
        EXPECT_THAT(MessageTexts(), ElementsAre(c.message));
        EXPECT_FALSE(Contains(AddOn().Log(), "clsData call Show"));
    }
}

TEST_F(AddOnCallTest, SpecialInformationIsSentFirstAndStoredAsItComesBack) {
    AddOn().Script(AddOnScript("2;"));
    EXPECT_EQ(Call("symbols0;returnindicators;"), AddOnCallOutcome::kCompleted);
    // The special text goes out as "KVInfoSpecial=" plus the text plus a tab, which the log shows
    // as \x09. It is stored back as the add-on's name, a tab, then what the add-on returned.
    EXPECT_TRUE(Contains(AddOn().Log(),
                         "clsData put DLLInfoString String "
                         "\"KVInfoSpecial=symbols0;returnindicators;\\x09\""));
    EXPECT_EQ(Chart().strDLLInfoString(1), "VeruDIVA\tKVInfoSpecial=symbols0;returnindicators;\t");
}

TEST_F(AddOnCallTest, TheEntryIsFoundWithoutRegardToCaseOrBlanksAndReplaced) {
    WorkingChart& c = Chart();
    // Slot 1 has no tab after the name, so it is not an entry. Slot 3's "verudiva " matches
    // despite its case and its trailing blank; what follows its first tab, "old\tfields", is sent,
    // and the reply is stored under the name in its canonical spelling.
    c.strDLLInfoString(1) = "no tab here VeruDIVA";
    c.strDLLInfoString(2) = "Other\tx";
    c.strDLLInfoString(3) = "verudiva \told\tfields";
    AddOn().Script(AddOnScript("2;", "set DLLInfoString String new\\tone\n"));
    Call();
    EXPECT_TRUE(Contains(AddOn().Log(), "clsData put DLLInfoString String \"old\\x09fields\""));
    EXPECT_EQ(c.strDLLInfoString(3), "VeruDIVA\tnew\tone");
    EXPECT_EQ(c.strDLLInfoString(2), "Other\tx");
}

TEST_F(AddOnCallTest, AnEmptyInformationStringFreesTheEntry) {
    Chart().strDLLInfoString(4) = "VeruDIVA\told";
    // An empty returned string clears slot 4 rather than storing the name with an empty value.
    AddOn().Script(AddOnScript("2;", "set DLLInfoString String \n"));
    Call();
    EXPECT_EQ(Chart().strDLLInfoString(4), "");
}

TEST_F(AddOnCallTest, WithEveryEntryTakenTheStringIsNotStoredButTheChartComesBack) {
    // Every one of the kAddOnInfoStrings slots belongs to another add-on. The returned string is
    // lost with a message, but the CType read shows the chart is still read back and the call
    // completes.
    for (Long k = 1; k <= kAddOnInfoStrings; ++k) {
        Chart().strDLLInfoString(k) = "Other" + std::to_string(k) + "\tx";
    }
    AddOn().Script(AddOnScript("2;", "set DLLInfoString String mine\n"));
    EXPECT_EQ(Call(), AddOnCallOutcome::kCompleted);
    EXPECT_THAT(MessageTexts(),
                ElementsAre("Unable to store data specific to add-on, update kelvane."));
    EXPECT_TRUE(Contains(AddOn().Log(), "clsData get CType"));
}

TEST_F(AddOnCallTest, CancelLeavesTheChartAndItsStringsButEndsTheCall) {
    Chart().strDLLInfoString(1) = "VeruDIVA\told";
    AddOn().Script(AddOnScript("2;", "set Cancel Boolean -1\nset DLLInfoString String new\n"));
    const WorkingChart before = Chart();
    // Cancel is read before anything is stored, so the returned "new" string never replaces "old".
    // The objects are still released, as the last log line shows.
    EXPECT_EQ(Call(), AddOnCallOutcome::kCancelled);
    // Every field the chart keeps is as it was (sending the labels only
    // refreshed the library's next label).
    EXPECT_TRUE(static_cast<const ChartFields&>(Chart()) == before);
    EXPECT_NE(AddOnCalls().dteLastAddOnCall, 0);
    EXPECT_EQ(AddOn().Log().back(), "release VeruDIVA.clsInfo");
}

TEST_F(AddOnCallTest, AReadOnlyAddOnGetsItsStringStoredButTheChartIsNotReadBack) {
    AddOn().Script(AddOnScript("2;", "set blnReadOnly Boolean -1\nset DLLInfoString String r\n"));
    // The information string is stored and the chart marked changed, but with blnReadOnly set
    // nothing of the chart is read back.
    EXPECT_EQ(Call(), AddOnCallOutcome::kReadOnly);
    EXPECT_EQ(Chart().strDLLInfoString(1), "VeruDIVA\tr");
    EXPECT_EQ(Chart().blnDataChanged, kTrue);
    EXPECT_FALSE(Contains(AddOn().Log(), "clsData get CType"));
}

TEST_F(AddOnCallTest, ANewChartIsSentAgainAndNamedAfterTheCounter) {
    // With counter 4 the new chart is named "Chart4" and the counter moves to 5. Record 0 keeps
    // the previous chart under "old.kvf".
    Chart().intUntitledChartNumber = 4;
    Chart().strKelvaneFileName = "old.kvf";
    AddOn().Script(AddOnScript("2;", "set blnCreateNewChart Boolean -1\n"));
    EXPECT_EQ(Call(), AddOnCallOutcome::kCompleted);
    const WorkingChart& c = Chart();
    EXPECT_EQ(c.strKelvaneFileName, "Chart4");
    EXPECT_EQ(c.intUntitledChartNumber, 5);
    EXPECT_EQ(c.blnKelvaneFileNameSetByUser, kFalse);
    EXPECT_NE(c.intCurrentChartRecord, 0);
    EXPECT_EQ(ChartRecord(0).strKelvaneFileName, "old.kvf");
    const std::vector<std::string> envelope = Envelope(AddOn().Log());
    // Two Locked writes show that the chart is sent a second time after NewChart.
    EXPECT_EQ(std::count(envelope.begin(), envelope.end(), "clsData put Locked Integer 0"), 2);
    EXPECT_TRUE(Contains(envelope, "clsData call NewChart"));
}

TEST_F(AddOnCallTest, ADuplicatedChartIsACopyOfThePreviousOneInANewRecord) {
    Chart().strKelvaneFileName = "old.kvf";
    Chart().Title(0) = "Original";
    AddOn().Script(AddOnScript("2;",
                               "set blnCreateNewChart Boolean -1\n"
                               "set blnDuplicatePreviousChart Boolean -1\n"
                               "set blnReadOnly Boolean -1\n"));
    Call();
    const WorkingChart& c = Chart();
    // The duplicate keeps the previous chart's title under a new "Chart..." name in a record of
    // its own. It is made without asking the add-on for NewChart.
    EXPECT_EQ(c.Title(0), "Original");
    EXPECT_EQ(c.strKelvaneFileName.substr(0, 5), "Chart");
    EXPECT_NE(c.intCurrentChartRecord, 0);
    EXPECT_EQ(ChartRecord(c.intCurrentChartRecord).strKelvaneFileName, c.strKelvaneFileName);
    EXPECT_FALSE(Contains(AddOn().Log(), "clsData call NewChart"));
}

TEST_F(AddOnCallTest, AMissingMemberTheCallNeedsIsReportedAndTheCallEnds) {
    AddOn().Script(AddOnScript("2;", "missing Show\n"));
    // The symbols advice appears in the message because the special text asked for symbols.
    EXPECT_EQ(Call("symbols0;returnindicators;"), AddOnCallOutcome::kFailed);
    ASSERT_EQ(MessageTexts().size(), 1u);
    const std::string text = MessageTexts().front();
    EXPECT_THAT(text, HasSubstr("There was an error calling the add-on/attachment VeruDIVA\r\n\r\n"
                                "438: "));
    EXPECT_THAT(text, HasSubstr("\r\n\r\nPlease turn off the option to set the symbols from this "
                                "add-on,  and then turn this option back on."));
    EXPECT_THAT(text, HasSubstr("\r\n\r\nPlease contact Valde Devado for help or if this problem "
                                "persists."));
    // Even after a failure the call mode returns to 0 and both objects are released.
    EXPECT_EQ(AddOnCalls().intAddOnCallMode, 0);
    EXPECT_EQ(AddOn().Log().back(), "release VeruDIVA.clsInfo");
}

TEST_F(AddOnCallTest, EachPartKeepsItsOwnErrorPolicy) {
    // The data part skips what the add-on lacks; the chart-type part does not.
    AddOn().Script(AddOnScript("2;", "missing XData\nmissing Omissions\n"));
    EXPECT_EQ(Call(), AddOnCallOutcome::kCompleted);
    EXPECT_THAT(MessageTexts(), IsEmpty());
    // Same fixture, new script: the chart-type part needs CusumTarget, so its absence ends the
    // call with the member error.
    AddOn().Script(AddOnScript("2;", "missing CusumTarget\n"));
    EXPECT_EQ(Call(), AddOnCallOutcome::kFailed);
    EXPECT_THAT(MessageTexts(), ElementsAre(HasSubstr("438: ")));
}

TEST_F(AddOnCallTest, ADataObjectPassedInIsLeftToTheCaller) {
    AddOn().Script(AddOnScript("2;"));
    ObjectRef data = NewDataObject();
    ObjectRef info;
    // A data object handed in is neither released nor cleared; the info object created inside the
    // call is released and comes back null.
    CallAddOn(kAddOnName, kFalse, {}, data, info);
    EXPECT_NE(data, nullptr);
    EXPECT_EQ(info, nullptr);
    EXPECT_FALSE(Contains(AddOn().Log(), "release VeruDIVA.clsData"));
    EXPECT_TRUE(Contains(AddOn().Log(), "release VeruDIVA.clsInfo"));
}

TEST_F(AddOnCallTest, AnAddOnWhoseLibraryDoesNotLoadIsReported) {
    // Both classes point to a library file that does not exist, so creating the objects fails. The
    // message names the add-on and carries 429.
    platform::RegisterAddOnClass("Broken.clsData", (RootFolder() / "missing.so").string());
    platform::RegisterAddOnClass("Broken.clsInfo", (RootFolder() / "missing.so").string());
    EXPECT_EQ(Call({}, "Broken"), AddOnCallOutcome::kFailed);
    EXPECT_THAT(MessageTexts(), ElementsAre(HasSubstr("Broken\r\n\r\n429: ")));
}

TEST_F(AddOnCallTest, TheUndoTextAsksForTheDescription) {
    AddOn().Script(AddOnScript("2;"));
    ObjectRef data;
    ObjectRef info;
    // Passing kTrue as the second argument makes the call ask clsInfo for its Description.
    CallAddOn(kAddOnName, kTrue, {}, data, info);
    EXPECT_TRUE(Contains(AddOn().Log(), "clsInfo get Description"));
}

}  // namespace
}  // namespace tallyscope::addon_tests
