#pragma once
// The report information texts the example gives, kept byte for byte in
// golden files; "{folder}" in them stands for the example copy's folder.
#include <filesystem>
#include <string>

#include "platform/runtime/item_file.h"
#include "support/source_tree.h"

namespace dashboard::web::report::testing {

inline std::string GoldenText(const std::string& name, const std::filesystem::path& exampleFolder) {
    const auto file = test_support::SourceTree() / "tests" / "dashboard" / "web" / "report" / "golden" / name;
    std::string text = platform::ReadFileBytes(file.string());
    const std::string placeholder = "{folder}";
    for (std::size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
        text.replace(at, placeholder.size(), exampleFolder.string());
    }
    return text;
}

}  // namespace dashboard::web::report::testing
