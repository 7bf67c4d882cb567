#pragma once
// The recording add-on (recording_addon.cpp): a stand-in for the chart
// library's outside add-ons (the run-rule add-on and any other), speaking the
// add-on interface (platform/components/addon_abi.h) for any class
// identifier. It logs every member access, in order, with the type of each
// value sent, and answers from a script.
//
// Objects keep what is put into them and give it back when it is read (with
// the type it was put with). A member neither put nor scripted fails with
// error 438, as a member an add-on lacks does. Methods (Show, NewChart) do
// nothing unless scripted to fail; a method whose name is scripted as a value
// returns it (GetArray).
//
// Script lines (one per line; blank lines ignored):
//   set <Member> <Type> <value>   the member reads as this value, whatever
//                                 was put; Member may carry indices, "Symbol(3)"
//   array <Member> <Type> <lower> <v1> <v2> ...
//                                 the member reads as a one-dimensional array
//                                 (of String: each word a text, escapes as below)
//   grid <Member> <columns> <w1> <w2> ...
//                                 the member reads (or the method returns) a
//                                 two-dimensional array of Variants, column
//                                 0 To columns - 1 by record 0 To n - 1,
//                                 filled record by record: each word a String
//                                 (escapes as below), "(null)" a Null
//   missing <Member>              every access of the member fails with 438
//   fail <Member> <number>        every access of the member fails with that
//                                 error number
// Types: Integer, Long, Single, Double, Boolean, String. A String value is
// the rest of the line, with \t, \r, \n, \0 and \\ as escapes.
//
// Log lines: "create <class>", "release <class>", and for the objects, named
// by the part of their class identifier after the last '.':
//   "clsData put <Name>[(<indices>)] <Type> <value>"
//   "clsData get <Name>[(<indices>)]"
//   "clsData call <Name>[ <Type> <value>, ...]" (the arguments as sent)
// with " !<number>" appended when the access failed. Values: numbers as
// written by to_chars, Booleans -1/0, Strings quoted with bytes below 0x20,
// from 0x7F, '"' and '\' as \xhh, arrays as "Array <Type>(<lower> To
// <upper>[, <lower> To <upper>])".
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Replaces the script and empties the log.
typedef void (*spc_recording_addon_script_fn)(const char* text, int32_t length);
// Copies the log (lines joined by '\n') into `buffer` as far as it fits and
// returns its whole length.
typedef int32_t (*spc_recording_addon_log_fn)(char* buffer, int32_t capacity);

#define SPC_RECORDING_ADDON_SCRIPT_SYMBOL "spc_recording_addon_script"
#define SPC_RECORDING_ADDON_LOG_SYMBOL "spc_recording_addon_log"

#ifdef __cplusplus
}
#endif
