#include "platform/paths/relative_paths.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/runtime/text.h"

namespace platform {
namespace {

constexpr char kSlash = '/';
constexpr char kBackslash = '\\';
constexpr std::string_view kSeparators = "/\\";
constexpr std::string_view kParentStep = "..";
constexpr std::string_view kMailtoScheme = "mailto:";

bool IsSeparator(char c) { return c == kSlash || c == kBackslash; }
bool IsUpperAscii(char c) { return c >= 'A' && c <= 'Z'; }
bool IsAsciiLetter(char c) { return IsUpperAscii(c) || (c >= 'a' && c <= 'z'); }
bool IsSchemeCharacter(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
}

// "C:" at the start. A lower-case letter counts only before a separator or at
// the end, so that a Linux name like "a:b.kvf" is not taken for a drive.
bool HasDrivePrefix(std::string_view path) {
    if (path.size() < 2 || !IsAsciiLetter(path[0]) || path[1] != ':') return false;
    return path.size() == 2 || IsSeparator(path[2]) || IsUpperAscii(path[0]);
}

// Length of "scheme://" (either separator, as the old slash mode turned them)
// or "mailto:" at the start; 0 when the path is no web address.
std::size_t WebPrefixLength(std::string_view path) {
    if (EqualsIgnoreCase(path.substr(0, kMailtoScheme.size()), kMailtoScheme)) {
        return kMailtoScheme.size();
    }
    if (path.empty() || !IsAsciiLetter(path[0])) return 0;
    std::size_t i = 1;
    while (i < path.size() && IsSchemeCharacter(path[i])) ++i;
    const bool schemeEnd = path.size() >= i + 3 && path[i] == ':' && IsSeparator(path[i + 1]) &&
                           IsSeparator(path[i + 2]);
    return schemeEnd ? i + 3 : 0;
}

bool BeginsWithTwoSeparators(std::string_view path) {
    return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

// A Linux path: one leading "/" (two separators make a network path).
bool IsLinuxPath(std::string_view path) {
    return !path.empty() && path[0] == kSlash && !BeginsWithTwoSeparators(path);
}

// The part of a path that climbing never removes: "/", "\\" (network), "\"
// (the current drive's root), "C:\" or "C:", "http://server"; empty for a
// relative path.
std::size_t RootLength(std::string_view path) {
    if (BeginsWithTwoSeparators(path)) return 2;
    if (!path.empty() && IsSeparator(path[0])) return 1;
    if (HasDrivePrefix(path)) return path.size() > 2 && IsSeparator(path[2]) ? 3 : 2;
    if (const std::size_t prefix = WebPrefixLength(path)) {
        return std::min(path.find_first_of(kSeparators, prefix), path.size());
    }
    return 0;
}

std::string ReplaceCharacter(std::string_view text, char from, char to) {
    std::string result(text);
    std::replace(result.begin(), result.end(), from, to);
    return result;
}

bool SameName(std::string_view a, std::string_view b, bool caseSensitive) {
    return caseSensitive ? a == b : EqualsIgnoreCase(a, b);
}

// A path as its root and the names below it, with every "." dropped and every
// ".." applied where it stands.
struct SplitPath {
    std::string root;
    std::vector<std::string> names;
    bool endsWithSeparator = true;
};

// Calls `apply` with each step of a relative path, written with either
// separator, that is neither empty nor "."; true when the path ends with a
// separator (or is empty).
template <typename Apply>
bool WalkSteps(std::string_view steps, Apply&& apply) {
    std::size_t start = 0;
    while (true) {
        const std::size_t end = steps.find_first_of(kSeparators, start);
        const std::string_view step = steps.substr(start, end - start);
        if (!step.empty() && step != ".") apply(step);
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return steps.empty() || IsSeparator(steps.back());
}

// Adds the steps of a relative path; a ".." never climbs above the root.
void AppendSteps(SplitPath& split, std::string_view steps) {
    split.endsWithSeparator = WalkSteps(steps, [&](std::string_view step) {
        if (step != kParentStep) {
            split.names.emplace_back(step);
        } else if (!split.names.empty()) {
            split.names.pop_back();
        }
    });
}

SplitPath Split(std::string_view path) {
    const std::size_t rootLength = RootLength(path);
    SplitPath split{std::string(path.substr(0, rootLength)), {}, true};
    AppendSteps(split, path.substr(rootLength));
    return split;
}

// A path written at the end of `out`: its root, then its names one at a
// time with one separator between them, each ".." taking the last name off
// again (never the root). It holds nothing but the path itself, however
// many steps there are.
class PathBuilder {
  public:
    PathBuilder(std::string& out, std::string_view root, char separator)
        : out_(out), start_(out.size()), separator_(separator) {
        out_.append(root);
        rootEnd_ = out_.size();
    }

    // The steps of a relative path, written with either separator.
    void AppendSteps(std::string_view steps) {
        endsWithSeparator_ = WalkSteps(steps, [this](std::string_view step) { Step(step); });
    }

    // A folder, or a bare root, ends with its separator.
    void Finish() {
        if (endsWithSeparator_ || out_.size() == rootEnd_) AddSeparator();
    }

  private:
    void Step(std::string_view step) {
        if (step == kParentStep) {
            // Names hold no separator: the last one begins after the last
            // separator past the root.
            const std::size_t last =
                std::string_view(out_).substr(rootEnd_).find_last_of(kSeparators);
            out_.resize(last == std::string_view::npos ? rootEnd_ : rootEnd_ + last);
            return;
        }
        AddSeparator();
        out_.append(step);
    }

    void AddSeparator() {
        if (out_.size() > start_ && !IsSeparator(out_.back())) out_ += separator_;
    }

    std::string& out_;
    std::size_t start_;
    std::size_t rootEnd_ = 0;
    char separator_;
    bool endsWithSeparator_ = true;
};

// `path` resolved against `folder`, both taken with either separator, the
// result joined with `separator`.
void AppendResolved(std::string& out, std::string_view folder, std::string_view path,
                    char separator) {
    const std::size_t rootLength = RootLength(folder);
    PathBuilder built(out, folder.substr(0, rootLength), separator);
    built.AppendSteps(folder.substr(rootLength));
    built.AppendSteps(path);
    built.Finish();
}

// The relative form of `target` seen from `folder`, written with "\".
std::string RelativeSteps(SplitPath folder, SplitPath target, bool caseSensitive) {
    std::string name;
    if (!target.endsWithSeparator && !target.names.empty()) {
        name = target.names.back();
        target.names.pop_back();
    }
    std::size_t common = 0;
    while (common < folder.names.size() && common < target.names.size() &&
           SameName(folder.names[common], target.names[common], caseSensitive)) {
        ++common;
    }
    std::string result;
    for (std::size_t i = common; i < folder.names.size(); ++i) result += "..\\";
    for (std::size_t i = common; i < target.names.size(); ++i) result += target.names[i] + '\\';
    return result + name;
}

// Linux paths are taken as written; the Windows forms and web addresses are
// worked on in their backslash form, as the old code did.
std::string InModeForm(std::string_view path, bool linuxPaths) {
    return linuxPaths ? std::string(path) : SlashesToBackslashes(path);
}

// A folder with its closing separator, so that "C:" means "C:\".
std::string AsFolder(std::string folder) {
    if (folder.empty() || !IsSeparator(folder.back())) folder += kBackslash;
    return folder;
}

}  // namespace

bool IsAbsolutePath(std::string_view path) {
    if (!path.empty() && path[0] == kSlash) return true;
    return BeginsWithTwoSeparators(path) || HasDrivePrefix(path) || WebPrefixLength(path) > 0;
}

std::string GetRelativePath(std::string_view baseFolder, std::string_view path) {
    if (!IsAbsolutePath(baseFolder) || !IsAbsolutePath(path)) return std::string(path);
    // Linux names keep their letter case and the result takes the file's "\";
    // the Windows forms compare without case and keep the old slash mode.
    const bool linuxPaths = IsLinuxPath(baseFolder);
    const bool slashMode =
        !linuxPaths && (UsesForwardSlashes(baseFolder) || UsesForwardSlashes(path));
    const SplitPath folder = Split(AsFolder(InModeForm(baseFolder, linuxPaths)));
    const SplitPath target = Split(InModeForm(path, linuxPaths));
    if (!SameName(folder.root, target.root, linuxPaths)) return std::string(path);
    const std::string result = RelativeSteps(folder, target, linuxPaths);
    return slashMode ? BackslashesToSlashes(result) : result;
}

void AppendAbsolutePath(std::string& out, std::string_view baseFolder, std::string_view path) {
    if (IsAbsolutePath(path)) {
        out.append(path);
        return;
    }
    if (IsLinuxPath(baseFolder)) {
        AppendResolved(out, baseFolder, path, kSlash);
        return;
    }
    const bool slashMode = UsesForwardSlashes(baseFolder) || UsesForwardSlashes(path);
    const std::size_t start = out.size();
    // An empty folder stands for the root: the old code put a single ""
    // before the path.
    AppendResolved(
        out, baseFolder.empty() ? std::string(1, kBackslash) : SlashesToBackslashes(baseFolder),
        path, kBackslash);
    if (slashMode) {
        std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), kBackslash,
                     kSlash);
    }
}

std::string GetAbsolutePath(std::string_view baseFolder, std::string_view path) {
    std::string result;
    AppendAbsolutePath(result, baseFolder, path);
    return result;
}

std::string FolderOfPath(std::string_view path) {
    const std::size_t last = path.find_last_of(kSeparators);
    return std::string(last == std::string_view::npos ? path : path.substr(0, last + 1));
}

std::string FileNameOfPath(std::string_view path) {
    const std::size_t last = path.find_last_of(kSeparators);
    if (last != std::string_view::npos) return std::string(path.substr(last + 1));
    return std::string(HasDrivePrefix(path) ? path.substr(2) : path);
}

bool UsesForwardSlashes(std::string_view path) {
    return path.find(kSlash) != std::string_view::npos;
}

std::string BackslashesToSlashes(std::string_view path) {
    return ReplaceCharacter(path, kBackslash, kSlash);
}

std::string SlashesToBackslashes(std::string_view path) {
    return ReplaceCharacter(path, kSlash, kBackslash);
}

}  // namespace platform
