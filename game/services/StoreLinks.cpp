#include "game/services/StoreLinks.h"

namespace game::store {

std::string gamePage(bool storeApp) {
  std::string url(storeApp ? kStoreApp : std::string(kStoreWeb) + "/store/apps/details?id=");
  url += kPackage;
  return url;
}

std::string makerPage() {
  std::string url(kStoreWeb);
  url += "/store/apps/dev?id=";
  url += kDeveloperId;
  url += "&hl=en";
  return url;
}

}  // namespace game::store
