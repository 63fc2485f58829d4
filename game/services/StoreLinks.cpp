/*
 * Joins the store addresses with the package or developer identifier; webDetails() ends in "id="
 * so that gamePage() can append the package name directly.
 */
#include "game/services/StoreLinks.h"

namespace game::store {

std::string webDetails() {
  std::string url(kStoreWeb);
  url += "/store/apps/details?id=";
  return url;
}

std::string rateLink() {
  std::string url(kStoreApp);
  url += kPackage;
  return url;
}

std::string gamePage() {
  return webDetails() + std::string(kPackage);
}

std::string makerPage() {
  std::string url(kStoreWeb);
  url += "/store/apps/dev?id=";
  url += kDeveloperId;
  url += "&hl=en";
  return url;
}

}  // namespace game::store
