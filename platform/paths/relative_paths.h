#pragma once
// Paths relative to a folder and back, and the small path utilities that go
// with them. Pure text operations on Windows-1252 text: nothing here touches
// the file system or fails on a missing file.
//
// Three families of paths meet here:
// - Linux paths: begin with a single "/". Separator "/"; names compare with
//   their letter case; a colon is an ordinary character of a name.
// - Windows forms kept in old files: a drive ("C:\Data"), a network path
//   ("\\server\share") or a path relative to the current drive's root
//   ("\Data"). Names compare without regard to letter case.
// - Web addresses ("http://server/web", "mailto:someone@example.com").
// The dashboard files store relative paths with "\", as they always have; a
// relative path read from a file may use either separator.
#include <string>
#include <string_view>

namespace platform {

// True when the path begins with "/" (Linux), with two separators in either
// direction (a network path), with a drive letter and a colon, or with a web
// address (a scheme followed by "://", or "mailto:"). A drive letter counts
// when it is followed by a separator or nothing ("c:\data", "C:"), and an
// upper-case one also before a name ("C:a.kvf"), so that a Linux name such as
// "a:b.kvf" stays relative.
bool IsAbsolutePath(std::string_view path);

// `path` relative to `baseFolder` (given with or without its closing
// separator), or `path` unchanged when either is not absolute or they share no
// root. Between two Linux paths the result is written with "\" (the form the
// files store); between Windows forms or web addresses it keeps the old slash
// mode: written with "/" when either argument holds a "/", else with "\".
std::string GetRelativePath(std::string_view baseFolder, std::string_view path);

// `path` resolved against `baseFolder`, or `path` unchanged when it is
// absolute. Each ".." climbs where it stands (never above the root) and "."
// steps are dropped. Against a Linux folder the result is written with "/";
// otherwise as the old slash mode had it. An empty folder stands for the root
// ("\" before the path).
std::string GetAbsolutePath(std::string_view baseFolder, std::string_view path);
// The same, appended to `out`: nothing but the result is held while it is
// worked out, however long the path or however many steps it has.
void AppendAbsolutePath(std::string& out, std::string_view baseFolder, std::string_view path);

// Everything up to and including the last "/" or "\"; the whole text when it
// holds neither.
std::string FolderOfPath(std::string_view path);
// Everything after the last "/" or "\", or after the colon of a drive letter
// ("C:a.kvf"); the whole text when it holds none of them.
std::string FileNameOfPath(std::string_view path);

bool UsesForwardSlashes(std::string_view path);
std::string BackslashesToSlashes(std::string_view path);
std::string SlashesToBackslashes(std::string_view path);

}  // namespace platform
