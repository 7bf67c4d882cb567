#pragma once
// What every stand-in program does: record how it was started in the log named
// by SPC_FAKE_LOG, then wait and end as the test asked.
//
// Log format (bytes, LF line ends), one record per run, appended in one write:
//
//     run<TAB><program><TAB><window state><TAB><argument 1><TAB>...<LF>
//     list<TAB><the list file's contents><LF>        (fake_kelvane, multi-open only)
//
// <window state> is the SPC_WINDOW_STATE the program was started with (empty
// when none). Arguments are the bytes the program received (UTF-8). In every
// field a backslash, TAB, CR and LF are written as \\, \t, \r and \n, so any
// bytes survive. tests/support/fake_programs.h reads it back.
#include <string>
#include <string_view>
#include <vector>

namespace fakes {

std::string EscapeLogField(std::string_view bytes);

// The record of this run; `extraLines` are whole lines to add after it.
void AppendRunRecord(std::string_view program, const std::vector<std::string>& arguments,
                     const std::vector<std::string>& extraLines = {});

// Sleeps SPC_FAKE_DELAY_MS milliseconds (none when unset).
void DelayAsAsked();
// The exit code asked for in SPC_FAKE_EXIT_CODE (0 when unset).
int ExitCodeAsAsked();

// The whole run of a fake that only records: log, delay, exit code.
int RecordAndExit(std::string_view program, int argc, char** argv);

}  // namespace fakes
