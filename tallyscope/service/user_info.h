#pragma once
// Facts about the user that the library takes from the platform: the
// documents folder and the login name.
#include <string>

namespace tallyscope {

// The user's documents folder, as the platform gives it; "" when it cannot
// be had. Never raises.
std::string GetMyDocumentsPath();

// The login name, cut at a NUL when one is held; "" when none is known.
// Never raises.
std::string GetCurrentUserName();

}  // namespace tallyscope
