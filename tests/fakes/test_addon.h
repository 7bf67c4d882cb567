#pragma once
// The test add-on (test_addon.cpp): a library speaking the add-on interface
// (platform/components/addon_abi.h) for any class identifier, whose objects
// keep every property put into them and record every member access, in order,
// in one log per loaded library.
//
// Members of each object besides what is put into it:
//   IntegerValue  Integer 12            LongValue    Long 100000
//   SingleValue   Single 1.5            DoubleValue  Double 2.25
//   BooleanValue  Boolean, sent as 1 (not normalised, on purpose)
//   StringValue   String "A", NUL, 0xE9, 0xFF (4 bytes)
//   DateValue     Date 38061.5 (2004-03-15 12:00)
//   IntegerArray  Integer(3 To 5) = 7, 8, 9
//   SingleMatrix  Single(1 To 3, 0 To 1) = (1,0) 1.5, (2,0) 2.5, (3,0) 3.5,
//                 (1,1) 10.5, (2,1) 20.5, (3,1) 30.5
//   BooleanArray  Boolean(0 To 2), sent as 1, 0, 5
//   StringArray   String(1 To 2) = "x", NUL, "y" and the byte 0x80
//   Echo(x)       returns x unchanged
//   Increment(...) changes every argument: numbers and dates + 1, a Boolean
//                 turned over (true sent as 1), text + "!", every array
//                 element likewise
//   Fail(number, source, description) fails with that error
// A property put with indices, P(i) or P(i, j), is kept under its indices;
// reading P(i) of a property holding an array gives the element. An unknown
// member fails with error 438 (source: the class identifier, no description).
// A class identifier containing "Refused" is not created.
//
// Log lines: "create <class>", "release <class>", "<class> get <Name>(<indices>)",
// "<class> put <Name>(<indices>) = <value>", "<class> call <Name>(<args>)",
// with the name as the host spelt it; "(<indices>)" only when there are any.
// Values: Empty, Integer 12, Long 7, Single 1.5, Double 2.25, Date 38061.5,
// Boolean -1, String "A\x00\xe9" (bytes below 0x20, from 0x7F, '"' and '\'
// escaped as \xhh), arrays as Single(1 To 3, 0 To 1) {1.5, 2.5, ...} in storage
// order.
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Copies the log (lines joined by '\n') into `buffer` as far as it fits and
// returns its whole length.
typedef int32_t (*spc_test_addon_log_fn)(char* buffer, int32_t capacity);
typedef void (*spc_test_addon_clear_log_fn)(void);

#define SPC_TEST_ADDON_LOG_SYMBOL "spc_test_addon_log"
#define SPC_TEST_ADDON_CLEAR_LOG_SYMBOL "spc_test_addon_clear_log"

#ifdef __cplusplus
}
#endif
