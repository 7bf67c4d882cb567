// The component factory: classes registered in code, outside add-ons found
// through the registry store and reached through the add-on interface (the
// test add-on, tests/fakes/test_addon.h), and the one platform state that the
// libraries of a process share.
#include <gtest/gtest.h>

#include "support/runtime_errors.h"

#include <QCoreApplication>
#include <QLibrary>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/components/component_factory.h"
#include "platform/components/late_bound.h"
#include "platform/components/variant.h"
#include "platform/runtime/errors.h"
#include "platform/stores/registry_store.h"
#include "platform/stores/settings.h"
#include "support/isolated_environment.h"
#include "tests/fakes/state_probe.h"
#include "tests/fakes/test_addon.h"

namespace platform {
namespace {

using namespace std::string_literals;
namespace fs = std::filesystem;

// The test libraries are looked for beside the test executable.
fs::path BinFolder() { return QCoreApplication::applicationDirPath().toStdString(); }
fs::path TestAddOnPath() { return BinFolder() / "spc_test_addon.so"; }

const auto ErrorOf = test_support::RaisedError;

// Runs the action and returns the number of the error it raised.
Long ErrorNumberOf(const std::function<void()>& action) { return test_support::ErrorOf(action); }

// The log of the test add-on, read through its own exports.
class AddOnLog {
  public:
    // Loads the same add-on file the factory loads. If loading fails, the function pointers stay
    // null, Loaded reports false, and Error gives the reason.
    AddOnLog() : library_(QString::fromStdString(TestAddOnPath().string())) {
        if (!library_.load()) return;
        read_ =
            reinterpret_cast<spc_test_addon_log_fn>(library_.resolve(SPC_TEST_ADDON_LOG_SYMBOL));
        clear_ = reinterpret_cast<spc_test_addon_clear_log_fn>(
            library_.resolve(SPC_TEST_ADDON_CLEAR_LOG_SYMBOL));
    }
    bool Loaded() const { return read_ != nullptr && clear_ != nullptr; }
    QString Error() const { return library_.errorString(); }
    void Clear() { clear_(); }
    std::vector<std::string> Lines() const {
        // Called with a null buffer, read_ returns the log length, and the second call fills a
        // buffer of that size. Splitting on '\n' yields no empty last line, e.g. "a\nb\n" gives
        // {"a", "b"}: the first pass ends at 1, the second at 3, then start is 4 and the loop
        // stops.
        std::string text(static_cast<std::size_t>(read_(nullptr, 0)), '\0');
        read_(text.data(), static_cast<int32_t>(text.size()));
        std::vector<std::string> lines;
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            lines.push_back(text.substr(start, end - start));
            start = end + 1;
        }
        return lines;
    }

  private:
    QLibrary library_;
    spc_test_addon_log_fn read_ = nullptr;
    spc_test_addon_clear_log_fn clear_ = nullptr;
};

// A minimal component whose serial lets a test tell which call of a creator made it.
struct Gadget : ComponentObject {
    int serial = 0;
};

class ComponentFactoryTest : public test_support::IsolatedTest {
  protected:
    // Stops the test before its body if the add-on or its log exports cannot be found. Clearing
    // the log means each test sees only its own entries.
    void SetUp() override {
        IsolatedTest::SetUp();
        ASSERT_TRUE(log_.Loaded()) << log_.Error().toStdString();
        log_.Clear();
    }
    void TearDown() override {
        // Code registrations are removed after every test, so one test's classes cannot be created
        // in the next.
        for (const char* id : {"SpcTest.clsGadget", "SpcTest.clsData", "Host.clsProbe"}) {
            UnregisterClass(id);
        }
        IsolatedTest::TearDown();
    }

    AddOnLog log_;
};

// --- Classes registered in code ---------------------------------------------

TEST_F(ComponentFactoryTest, CodeClassIsCreatedByIdentifierInAnyCase) {
    // Each CreateObject calls the creator again, so the two objects get serials 1 and 2.
    int made = 0;
    RegisterClass("SpcTest.clsGadget", [&made] {
        auto gadget = std::make_shared<Gadget>();
        gadget->serial = ++made;
        return gadget;
    });
    EXPECT_TRUE(IsClassRegistered("SPCTEST.CLSGADGET"));
    EXPECT_EQ(CreateObjectAs<Gadget>("spctest.clsgadget")->serial, 1);
    EXPECT_EQ(CreateObjectAs<Gadget>("SpcTest.clsGadget")->serial, 2);
    // Not a late-bound class.
    EXPECT_EQ(ErrorNumberOf([] { CreateLateBoundObject("SpcTest.clsGadget"); }),
              error_number::kTypeMismatch);

    // Unregistering also ignores case.
    UnregisterClass("SPCTEST.clsGadget");
    EXPECT_FALSE(IsClassRegistered("SpcTest.clsGadget"));
    EXPECT_EQ(ErrorNumberOf([] { CreateObject("SpcTest.clsGadget"); }),
              error_number::kCannotCreateObject);
}

// With a code class and a registry entry under one identifier, the code creator is used. The
// add-on is never asked to create, so its log stays empty.
TEST_F(ComponentFactoryTest, CodeClassWinsOverTheRegistry) {
    RegisterAddOnClass("SpcTest.clsData", TestAddOnPath().string());
    RegisterClass("SpcTest.clsData", [] { return std::make_shared<Gadget>(); });
    EXPECT_NE(std::dynamic_pointer_cast<Gadget>(CreateObject("SpcTest.clsData")), nullptr);
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(ComponentFactoryTest, UnknownIdentifierRaises429) {
    const auto error = ErrorOf([] { CreateObject("Nobody.clsNothing"); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number(), error_number::kCannotCreateObject);
    EXPECT_EQ(error->Description(), "ActiveX component can't create object");
    EXPECT_FALSE(IsClassRegistered("Nobody.clsNothing"));
}

TEST_F(ComponentFactoryTest, CreatorThatGivesNothingRaises429) {
    // A creator that returns an empty pointer is treated like an unknown class.
    RegisterClass("SpcTest.clsGadget", [] { return std::shared_ptr<ComponentObject>(); });
    EXPECT_EQ(ErrorNumberOf([] { CreateObject("SpcTest.clsGadget"); }),
              error_number::kCannotCreateObject);
}

// --- Add-ons through the registry store -------------------------------------

TEST_F(ComponentFactoryTest, RegisteredAddOnIsCreatedFromItsLibrary) {
    // Registration stores the library path as the default value of the identifier's InprocServer32
    // key under the classes root.
    RegisterAddOnClass("SpcTest.clsData", TestAddOnPath().string());
    EXPECT_EQ(ReadRegistryValue(kHkeyClassesRoot, "SpcTest.clsData\\InprocServer32", ""),
              TestAddOnPath().string());
    EXPECT_TRUE(IsClassRegistered("spctest.CLSDATA"));
    const auto object = CreateLateBoundObject("spctest.CLSDATA");
    ASSERT_NE(object, nullptr);
    // The add-on is told the identifier as the caller spelled it, not as it was registered.
    EXPECT_EQ(log_.Lines(), std::vector<std::string>{"create spctest.CLSDATA"});
}

TEST_F(ComponentFactoryTest, AnAddOnOfTheFirstVersionLoadsOneOfAnUnknownVersionDoesNot) {
    // The first-version library creates objects. The v99 library is refused when an object is
    // created, with the same error as an unknown class.
    RegisterAddOnClass("Old.clsData", (BinFolder() / "spc_test_addon_v1.so").string());
    RegisterAddOnClass("Future.clsData", (BinFolder() / "spc_test_addon_v99.so").string());
    EXPECT_NE(CreateLateBoundObject("Old.clsData"), nullptr);
    EXPECT_EQ(ErrorNumberOf([] { CreateLateBoundObject("Future.clsData"); }),
              error_number::kCannotCreateObject);
}

TEST_F(ComponentFactoryTest, RegistrationsThatDoNotResolveRaise429) {
    // A file with the library suffix but text content.
    const fs::path textFile = RootFolder() / "not_a_library.so";
    std::ofstream(textFile) << "text";
    struct Case {
        const char* label;
        std::string identifier;
        std::string path;  // registered under HKEY_CLASSES_ROOT\<key>\InprocServer32
        std::string key;
    };
    // Each case writes one registry value and then tries to create. Every case must fail with the
    // same error number.
    const Case cases[] = {
        {"missing file", "Bad.Missing", (BinFolder() / "no_such_addon.so").string(), "Bad.Missing"},
        {"relative path", "Bad.Relative", "spc_test_addon.so", "Bad.Relative"},
        {"a folder", "Bad.Folder", BinFolder().string(), "Bad.Folder"},
        {"not a library", "Bad.Text", textFile.string(), "Bad.Text"},
        {"no add-on entry points", "Bad.Probe", (BinFolder() / "state_probe_a.so").string(),
         "Bad.Probe"},
        {"empty path", "Bad.Empty", "", "Bad.Empty"},
        {"the add-on refuses the class", "SpcTest.Refused", TestAddOnPath().string(),
         "SpcTest.Refused"},
        // An identifier is one key name: it cannot reach a key further down.
        {"identifier with a backslash", "Outer\\Inner", TestAddOnPath().string(), "Outer\\Inner"},
        // An identifier's text is never a file name to load.
        {"library file name", "spc_test_addon", "", "Unrelated"},
        {"library path", TestAddOnPath().string(), "", "Unrelated"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Writing the key directly, rather than through RegisterAddOnClass, allows empty, relative
        // and odd paths and keys.
        SetRegistryValue(kHkeyClassesRoot, JoinRegistryPath(c.key, "InprocServer32"), "", c.path);
        EXPECT_EQ(ErrorNumberOf([&] { CreateObject(c.identifier); }),
                  error_number::kCannotCreateObject);
    }
    // Only the refused class reached the add-on's create; every other case failed without calling
    // into the add-on.
    EXPECT_EQ(log_.Lines(), std::vector<std::string>{"create SpcTest.Refused"});
    EXPECT_FALSE(IsClassRegistered("Outer\\Inner"));
    EXPECT_FALSE(IsClassRegistered("Bad.Empty"));
    // IsClassRegistered is false for an empty path and for an identifier with a backslash. It does
    // not check that the library loads.
    EXPECT_TRUE(IsClassRegistered("Bad.Missing"));  // registered, though it cannot load
}

// --- Late-bound members of an add-on -----------------------------------------

template <typename T>
CheckedArray<T> Filled(Long lower, Long upper, std::vector<T> values) {
    // Fills elements in the array's iteration order. values.at throws if too few values are given;
    // extra values are ignored.
    CheckedArray<T> array(lower, upper);
    std::size_t k = 0;
    for (T& element : array) element = values.at(k++);
    return array;
}

template <typename T>
CheckedArray<T> Filled(Long lower1, Long upper1, Long lower2, Long upper2, std::vector<T> values) {
    // For two dimensions, iteration runs the first index fastest. The SingleMatrix check below
    // relies on this order: (1,0), (2,0), (3,0), (1,1), and so on.
    CheckedArray<T> array(lower1, upper1, lower2, upper2);
    std::size_t k = 0;
    for (T& element : array) element = values.at(k++);
    return array;
}

// Registers two classes from one add-on and creates clsData. The log is then cleared, so tests see
// only their own accesses and not the create line.
class AddOnTest : public ComponentFactoryTest {
  protected:
    void SetUp() override {
        ComponentFactoryTest::SetUp();
        for (const char* id : {"SpcTest.clsData", "SpcTest.clsInfo"}) {
            RegisterAddOnClass(id, TestAddOnPath().string());
        }
        data_ = CreateLateBoundObject("SpcTest.clsData");
        log_.Clear();
    }
    void TearDown() override {
        // Releasing the object here makes its release happen before the base teardown unregisters
        // the classes.
        data_.reset();
        ComponentFactoryTest::TearDown();
    }

    std::shared_ptr<LateBoundObject> data_;
};

TEST_F(AddOnTest, GetsEveryValueType) {
    struct Case {
        const char* member;
        Variant expected;
    };
    // Member names match in any case, as the mixed spellings show.
    const Case cases[] = {
        {"IntegerValue", Variant(Integer{12})},
        {"longvalue", Variant(Long{100000})},
        {"SINGLEVALUE", Variant(Single{1.5f})},
        {"DoubleValue", Variant(Double{2.25})},
        {"BooleanValue", Variant::Boolean(true)},  // sent as 1
        {"StringValue", Variant("A\0\xE9\xFF"s)},
        {"DateValue", Variant::DateValue(38061.5)},
        {"IntegerArray", Variant(VariantArray(Filled<Integer>(3, 5, {7, 8, 9})))},
        {"SingleMatrix", Variant(VariantArray(
                             Filled<Single>(1, 3, 0, 1, {1.5f, 2.5f, 3.5f, 10.5f, 20.5f, 30.5f})))},
        {"BooleanArray", Variant(VariantArray::Booleans(Filled<Flag>(0, 2, {-1, 0, -1})))},
        {"StringArray", Variant(VariantArray(Filled<std::string>(1, 2, {"x\0y"s, "\x80"s})))},
    };
    // Both type and value must match, so an equal value of another type fails the first check.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        const Variant got = data_->Get(c.member);
        EXPECT_EQ(got.Type(), c.expected.Type());
        EXPECT_TRUE(got == c.expected);
    }
    // Element(2,0) is 2.5 and Element(1,1) is 10.5, so the add-on's values fill the first index
    // fastest.
    const Variant got = data_->Get("SingleMatrix");
    const VariantArray& matrix = got.AsArray();
    EXPECT_EQ(matrix.Element(2, 0), Variant(Single{2.5f}));
    EXPECT_EQ(matrix.Element(1, 1), Variant(Single{10.5f}));
}

// One value of each kind the interface carries: empty, each scalar type, strings with an embedded
// zero and high bytes, the empty string, arrays with negative, empty (0 To -1) and two-dimensional
// bounds, Null, and a Variant array of mixed values.
std::vector<Variant> ValuesOfEveryType() {
    return {
        Variant(),
        Variant(Integer{-12345}),
        Variant(Long{-2000000000}),
        Variant(Single{0.1f}),
        Variant(Double{1.0 / 3}),
        Variant::Boolean(true),
        Variant::Boolean(false),
        Variant("N\0\x80\xFF end"s),
        Variant(""s),
        Variant::DateValue(38061.75),
        Variant(VariantArray(Filled<Long>(-3, -1, {1, -2, 2147483647}))),
        Variant(VariantArray(Filled<Single>(-2, 0, 5, 6, {1, 2, 3, 4, 5, 6.5f}))),
        Variant(VariantArray(Filled<Double>(1, 1, 1, 2, {1e300, -0.5}))),
        Variant(VariantArray(Filled<Integer>(0, -1, {}))),
        Variant(VariantArray::Booleans(Filled<Flag>(7, 8, {-1, 0}))),
        Variant(VariantArray(Filled<std::string>(1, 2, 1, 1, {"\0"s, "\xE9t\xE9"s}))),
        Variant(VariantArray::Dates(Filled<Date>(1, 1, {2.5}))),
        Variant::Null(),
        // A record table as the data wizard returns it: field by record.
        Variant(VariantArray(Filled<Variant>(
            0, 1, 3, 4, {Variant("7"s), Variant::Null(), Variant(Single{1.5f}), Variant()}))),
    };
}

TEST_F(AddOnTest, PutThenGetKeepsEveryValue) {
    for (const Variant& value : ValuesOfEveryType()) {
        SCOPED_TRACE(VariantTypeName(value.Type()));
        // Put as "Stored" and read as "STORED": names are matched without case.
        data_->Put("Stored", value);
        EXPECT_TRUE(data_->Get("STORED") == value);
    }
}

TEST_F(AddOnTest, EchoReturnsEveryValue) {
    for (const Variant& value : ValuesOfEveryType()) {
        SCOPED_TRACE(VariantTypeName(value.Type()));
        std::vector<Variant> args{value};
        EXPECT_TRUE(data_->Call("echo", args) == value);
        // echo must also leave its argument unchanged.
        EXPECT_TRUE(args[0] == value);
    }
}

// Element (i,j) holds 10i+j, and the log lists 13, 23, 14, 24, so i runs fastest. The string shows
// its quote, zero and high byte as hex escapes.
TEST_F(AddOnTest, AddOnSeesArraysWithTheFirstIndexFastest) {
    CheckedArray<Single> matrix(1, 2, 3, 4);
    for (Long i = 1; i <= 2; ++i) {
        for (Long j = 3; j <= 4; ++j) matrix(i, j) = static_cast<Single>(10 * i + j);
    }
    data_->Put("Matrix", Variant(VariantArray(matrix)));
    data_->Put("Text", Variant("a\"\0\xE9"s));
    EXPECT_EQ(log_.Lines(),
              (std::vector<std::string>{
                  "SpcTest.clsData put Matrix = Single(1 To 2, 3 To 4) {13, 23, 14, 24}",
                  "SpcTest.clsData put Text = String \"a\\x22\\x00\\xe9\"",
              }));
}

TEST_F(AddOnTest, IndexedMembers) {
    // Indexes match by value, not type: put with Integer 3, read with Long 3.
    data_->Put("XData", {Variant(Integer{3})}, Variant(Single{1.5f}));
    data_->Put("PointStatsUcl", {Variant(Long{4}), Variant(Integer{1})}, Variant(Single{9.5f}));
    EXPECT_EQ(data_->Get("xdata", {Variant(Long{3})}), Variant(Single{1.5f}));
    EXPECT_EQ(data_->Get("PointStatsUcl", {Variant(Integer{4}), Variant(Integer{1})}),
              Variant(Single{9.5f}));
    // IntegerArray is 3 To 5 holding 7, 8, 9, so index 4 gives 8. Index 6 lies outside and raises
    // subscript out of range.
    EXPECT_EQ(data_->Get("IntegerArray", {Variant(Integer{4})}), Variant(Integer{8}));
    EXPECT_EQ(data_->Get("SingleMatrix", {Variant(Long{3}), Variant(Long{1})}),
              Variant(Single{30.5f}));
    EXPECT_EQ(ErrorNumberOf([&] { data_->Get("IntegerArray", {Variant(Integer{6})}); }),
              error_number::kSubscriptOutOfRange);
    // The log keeps each index with the type it was sent as.
    EXPECT_EQ(log_.Lines().at(1),
              "SpcTest.clsData put PointStatsUcl(Long 4, Integer 1) = Single 9.5");
}

// Per the expected values, Increment adds one to numbers and dates, flips Booleans, and appends
// '!' to strings. It does the same element by element in arrays, keeping their bounds.
TEST_F(AddOnTest, ArgumentsChangedByTheAddOnComeBack) {
    std::vector<Variant> args{
        Variant(Integer{1}),
        Variant(Long{2}),
        Variant(Single{2.5f}),
        Variant(Double{3.25}),
        Variant::Boolean(true),
        Variant::Boolean(false),  // turned over to a raw 1
        Variant("a\0"s),
        Variant::DateValue(10),
        Variant(VariantArray(Filled<Integer>(2, 3, {1, 2}))),
        Variant(VariantArray(Filled<std::string>(0, 0, {"z"s}))),
        Variant(VariantArray::Booleans(Filled<Flag>(1, 2, {-1, 0}))),
    };
    const std::vector<Variant> expected{
        Variant(Integer{2}),
        Variant(Long{3}),
        Variant(Single{3.5f}),
        Variant(Double{4.25}),
        Variant::Boolean(false),
        Variant::Boolean(true),
        Variant("a\0!"s),
        Variant::DateValue(11),
        Variant(VariantArray(Filled<Integer>(2, 3, {2, 3}))),
        Variant(VariantArray(Filled<std::string>(0, 0, {"z!"s}))),
        Variant(VariantArray::Booleans(Filled<Flag>(1, 2, {0, -1}))),
    };
    EXPECT_TRUE(data_->Call("Increment", args).IsEmpty());
    ASSERT_EQ(args.size(), expected.size());
    for (std::size_t k = 0; k < args.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(args[k].Type(), expected[k].Type());
        EXPECT_TRUE(args[k] == expected[k]);
    }
    // The add-on sends a raw 1 for true, and it arrives as kTrue.
    EXPECT_EQ(args[5].ToInteger(), kTrue);  // normalised
}

TEST_F(AddOnTest, UnknownMemberRaises438) {
    for (const auto& attempt : std::vector<std::function<void()>>{
             [&] { data_->Get("NoSuchMember"); },
             [&] { data_->Call("NoSuchMethod"); },
         }) {
        const auto error = ErrorOf(attempt);
        ASSERT_TRUE(error);
        EXPECT_EQ(error->Number(), error_number::kMemberNotSupported);
        // The source is the object's identifier as it was spelled when created.
        EXPECT_EQ(error->Source(), "SpcTest.clsData");
        EXPECT_EQ(error->Description(), "Object doesn't support this property or method");
    }
}

TEST_F(AddOnTest, ErrorReportedByTheAddOnIsRaised) {
    // Fail raises the number, source and description it is given. The description keeps its high
    // byte and embedded zero.
    const Long number = error_number::kObjectErrorBase + 513;
    const auto error = ErrorOf([&] {
        data_->Call("Fail",
                    {Variant(number), Variant("Fake source"s), Variant("Limits \xE9\0lost"s)});
    });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Number(), number);
    EXPECT_EQ(error->Source(), "Fake source");
    EXPECT_EQ(error->Description(), "Limits \xE9\0lost"s);

    // No number and no texts: the old runtime's automation error.
    const auto bare = ErrorOf([&] {
        data_->Call("Fail", {Variant(Long{0}), Variant(), Variant()});
    });
    ASSERT_TRUE(bare);
    // With number 0 and empty texts, the error is 440, with the object's identifier as its source.
    EXPECT_EQ(bare->Number(), 440);
    EXPECT_EQ(bare->Source(), "SpcTest.clsData");
    EXPECT_EQ(bare->Description(), "Automation error");
}

TEST_F(AddOnTest, ObjectsDoNotCrossTheInterface) {
    const Variant object(std::make_shared<MemberTable>());
    // Object values are refused with a type mismatch before the add-on is reached, so the log
    // stays empty.
    EXPECT_EQ(ErrorNumberOf([&] { data_->Put("Owner", object); }), error_number::kTypeMismatch);
    EXPECT_EQ(ErrorNumberOf([&] { data_->Call("Echo", {object}); }), error_number::kTypeMismatch);
    EXPECT_TRUE(log_.Lines().empty());
}

TEST_F(AddOnTest, EveryAccessIsLoggedInOrder) {
    // The add-on logs this object under the lower-case spelling used here.
    auto info = CreateLateBoundObject("spctest.clsInfo");
    data_->Put("KelvaneVersion", Variant("0003.0009.0453"s));
    EXPECT_EQ(ErrorNumberOf([&] { info->Get("NumberOfDataSets"); }),
              error_number::kMemberNotSupported);
    data_->Put("Locked", Variant(Integer{0}));
    EXPECT_EQ(ErrorNumberOf([&] { data_->Call("Show"); }), error_number::kMemberNotSupported);
    data_->Get("Locked");
    info.reset();
    data_.reset();
    // Failed member accesses are logged too. Releases are logged when the last pointer goes, in
    // reset order.
    EXPECT_EQ(log_.Lines(), (std::vector<std::string>{
                                "create spctest.clsInfo",
                                "SpcTest.clsData put KelvaneVersion = String \"0003.0009.0453\"",
                                "spctest.clsInfo get NumberOfDataSets",
                                "SpcTest.clsData put Locked = Integer 0",
                                "SpcTest.clsData call Show",
                                "SpcTest.clsData get Locked",
                                "release spctest.clsInfo",
                                "release SpcTest.clsData",
                            }));
}

// --- One platform state per process -------------------------------------------

TEST_F(ComponentFactoryTest, LibrariesShareTheHostsPlatformState) {
    // The host saves a setting that each probe library must read back, showing they share one
    // settings store.
    SaveSetting(SPC_STATE_PROBE_APP, SPC_STATE_PROBE_SECTION, SPC_STATE_PROBE_KEY, "seen \xE9");
    int made = 0;
    RegisterClass("Host.clsProbe", [&made] {
        ++made;
        return std::make_shared<Gadget>();
    });
    // Two separate probe libraries are loaded. Each must see the host's setting and its
    // code-registered class.
    for (const char* probe : {"a", "b"}) {
        SCOPED_TRACE(probe);
        QLibrary library(
            QString::fromStdString((BinFolder() / ("state_probe_"s + probe + ".so")).string()));
        ASSERT_TRUE(library.load()) << library.errorString().toStdString();
        const auto name =
            reinterpret_cast<spc_state_probe_name_fn>(library.resolve(SPC_STATE_PROBE_NAME_SYMBOL));
        const auto read = reinterpret_cast<spc_state_probe_read_setting_fn>(
            library.resolve(SPC_STATE_PROBE_READ_SETTING_SYMBOL));
        const auto create = reinterpret_cast<spc_state_probe_create_fn>(
            library.resolve(SPC_STATE_PROBE_CREATE_SYMBOL));
        ASSERT_TRUE(name && read && create);
        EXPECT_EQ(std::string(name()), probe);

        char buffer[32];
        // read returns the number of bytes written; the buffer is not zero-terminated.
        const int32_t length = read(buffer, sizeof buffer);
        EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(length)), "seen \xE9");
        // create takes a name and its length (13 for "HOST.CLSPROBE"). It returns 0 on success or
        // the error number, and the lookup ignores case.
        EXPECT_EQ(create("HOST.CLSPROBE", 13), 0);
        EXPECT_EQ(create("Host.clsMissing", 15), error_number::kCannotCreateObject);
    }
    // Each probe's successful create calls the host's creator once, so there are two calls in all.
    EXPECT_EQ(made, 2);
}

}  // namespace
}  // namespace platform
