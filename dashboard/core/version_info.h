#pragma once
// The program's version texts, written once: the splash, the About box and
// anything else that names the product take them from here.
#include <string>

namespace dashboard::version {

inline constexpr char kProductName[] = "The Orvane";
inline constexpr char kFileDescription[] =
    "Dashboards of dials over SPC charts: view, print and publish them as web pages.";
inline constexpr char kCopyright[] = "Copyright (C) Valde Devado. All rights reserved.";
inline constexpr char kTrademarks[] =
    "The Orvane, Vedivurev and Kelvane are trademarks of Valde Devado.";
inline constexpr int kMajor = 2;
inline constexpr int kMinor = 0;
inline constexpr int kRevision = 0;

// "2.0.0": major, minor and revision joined by ".".
inline std::string BuildVersionNumber() {
    return std::to_string(kMajor) + "." + std::to_string(kMinor) + "." + std::to_string(kRevision);
}

// "Build Version 2.0.0", as the splash and the About box show it.
inline std::string BuildVersionText() { return "Build Version " + BuildVersionNumber(); }

}  // namespace dashboard::version
