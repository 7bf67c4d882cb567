#pragma once
// One store file on disk, read through a process-wide cache and changed under a
// lock, so that several processes (the main program, the batch program, the
// charting program's stand-in) can share it.
//
// Reads come from memory; each read checks the file's identity, size and
// modification and change times (to the nanosecond) and reads it again when
// another process has replaced it. Inside a read scope (store_read_scope.h)
// only the scope's first read of a file checks it. A change is applied to the
// file as it is on disk while a sibling lock file "<file>.lock" is held, and
// written atomically (a temporary file renamed over the old one); a change
// that changes nothing writes nothing, and a document left without sections
// removes the file.
#include <filesystem>
#include <functional>
#include <memory>

#include "platform/stores/store_document.h"

namespace platform {

// The file's contents; an empty document when it does not exist or cannot be
// read.
std::shared_ptr<const StoreDocument> ReadStoreFile(const std::filesystem::path& file);

// Applies `change` (which returns whether it changed the document) to the
// file's current contents. Raises error 75 (path/file access error) when the
// file cannot be locked or written; the old file is then left as it was.
void ChangeStoreFile(const std::filesystem::path& file,
                     const std::function<bool(StoreDocument&)>& change);

}  // namespace platform
