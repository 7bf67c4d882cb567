#pragma once
// Finding the main program that makes a dashboard's web pages: the ".dsh"
// file association (type "Dashboard_Dsh_Identify", letter case ignored) in
// the registry store, as the old program read it; where no ".dsh" key exists
// at all (normal here: no installer writes one), the "vedivurev" in
// Batchweave's own folder.
#include <string>
#include <string_view>

namespace batchweave {

inline constexpr std::string_view kDashboardExtension = ".dsh";
inline constexpr std::string_view kDashboardFileTypeId = "Dashboard_Dsh_Identify";
inline constexpr std::string_view kMainProgramName = "vedivurev";

inline constexpr std::string_view kNotTheMainProgram =
    "The default program to open the dashboard '.dsh' files is not The Orvane. Please contact "
    "Valde Devado.";
inline constexpr std::string_view kUnableToCheckAssociation =
    "Unable to check SPC file association.";

enum class AssociationState {
    kNoKey,       // no key for the extension
    kFound,       // the open command's program part in launchText
    kUnreadable,  // the extension's key exists, its value cannot be read
    kForeign,     // another file type, or no open command under it
};

struct Association {
    AssociationState state = AssociationState::kNoKey;
    std::string launchText;
};

// Reads the association (every key it opens closed again), without messages.
Association LookUpAssociation(std::string_view strExtension, std::string_view strFileTypeId);

// The launch text of the program that opens files of the extension, or "";
// shows "Unable to check SPC file association." when the extension's value
// cannot be read.
std::string GetAssociatedProgram(std::string_view strExtension, std::string_view strFileTypeId);

struct MainProgram {
    std::string program;  // the executable's full path; "" = none usable
    bool fromAssociation = false;
    // Where it came from, for the user: "... (from the '.dsh' association)".
    std::string Description() const;
};

// The main program: the association's (which must name an existing,
// executable file), or, with no ".dsh" key at all, "vedivurev" in
// `ownFolder` (Batchweave's folder), which must exist and be executable.
// Shows "Unable to check SPC file association." for an unreadable value;
// the caller shows kNotTheMainProgram when nothing usable is found.
MainProgram FindMainProgram(std::string_view ownFolder);

}  // namespace batchweave
