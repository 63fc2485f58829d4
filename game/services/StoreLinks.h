#pragma once
// Where the game is shared and rated: its name, its maker, its package and the maker's
// developer identifier on the app store, and the store's addresses.
#include <string>
#include <string_view>

namespace game::store {

inline constexpr std::string_view kProductName = "Veldmark Metro";
inline constexpr std::string_view kMakerName = "Northgate Rail Studio";
inline constexpr std::string_view kPackage = "com.northgaterail.veldmarkmetro";
inline constexpr std::string_view kDeveloperId = "Northgate+Rail+Studio";
inline constexpr std::string_view kStoreApp = "market://details?id=";  // the store app's game page
inline constexpr std::string_view kStoreWeb = "https://apps.veldmark.example";

// The store web site's page of the package that follows.
std::string webDetails();
// The game's page in the store app; where there is no store app the platform opens the same
// page on the web site.
std::string rateLink();
// The game's page on the store's web site, for the shared text.
std::string gamePage();
// The page of the maker's games, in the browser.
std::string makerPage();

}  // namespace game::store
