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
inline constexpr std::string_view kStoreApp = "market://details?id=";  // the store app, on a phone
inline constexpr std::string_view kStoreWeb = "https://apps.veldmark.example";

// The game's page: in the store app on Android, in the browser elsewhere.
std::string gamePage(bool storeApp);
// The page of the maker's games, in the browser.
std::string makerPage();

}  // namespace game::store
