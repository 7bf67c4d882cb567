#pragma once
// The maker's file-check component: what to do about a file that a dashboard
// or a chart names. The outside component could look elsewhere, offer a
// replacement, or let the person skip or cancel; on this platform the stand-in
// that is always there only asks whether the file exists as an ordinary file.
// Tests and hosts may install their own check.
#include <memory>
#include <string>

#include "platform/runtime/types.h"

namespace platform {

// What is handed to the component: its three text properties (whose options
// apply, the note shown in its dialogs, the caller's name), the file to check
// and the file that names it (the dashboard or the chart, empty when unsaved).
struct FileCheckRequest {
    std::string OptionsAppName;
    std::string OptionsNote;
    std::string CallerName;
    std::string strFile;
    std::string strOwnerFile;
};

// LocateFile's answer: the file is there, or was found elsewhere (at
// strNewPath), or the person wants to stop the run or cancel.
struct FileCheckResult {
    std::string strNewPath;
    bool blnExists = false;
    bool blnFoundElsewhere = false;
    bool blnStop = false;
    bool blnCancel = false;
};

// CheckFile's five answers. Usable: take the file as it is. Not usable with a
// replacement chosen: strReplacement is to be used from now on. Not usable
// without one: do not take the file. Cancel or skip exactly True (-1): cancel,
// or do not take the file.
struct CheckFileResult {
    std::string strReplacement;
    Flag blnUsable = kFalse;
    Flag blnReplacementChosen = kFalse;
    Flag blnCancel = kFalse;
    Flag blnSkip = kFalse;
};

class FileCheck {
  public:
    virtual ~FileCheck() = default;
    // The dashboard display's check of a chart file before its dial is read.
    virtual FileCheckResult LocateFile(const FileCheckRequest& request) = 0;
    // The chart reader's check of a chart's external data file; intCheckFlag
    // is the caller's, handed on unchanged.
    virtual CheckFileResult CheckFile(const FileCheckRequest& request, Integer intCheckFlag) = 0;
    // The component's File Not Found options window, shown modally with the
    // request's three properties (its file fields are not used). The
    // stand-in has no options to change: it shows the note in a box.
    virtual void ShowOptions(const FileCheckRequest& request);
};

// The stand-in: an existing ordinary file is there and usable, any other is
// not; it never relocates, replaces, asks, skips or cancels.
FileCheck& ExistingFilesCheck();

// The process-wide check the chart reader uses: the stand-in unless another
// is installed (nullptr puts the stand-in back).
FileCheck& InstalledFileCheck();
void InstallFileCheck(std::shared_ptr<FileCheck> check);

}  // namespace platform
