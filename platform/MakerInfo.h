#pragma once

// The maker's web presence, shown in the titles and opened by the links.
namespace pegelwart {

inline constexpr const char* kMakerDomain = "www.quendrik.de";
inline constexpr const char* kMakerHomePage = "https://www.quendrik.de/";
inline constexpr const char* kProductName = "Pegelwart";

}  // namespace pegelwart
