#include "economy/items/ItemsRegistration.h"

namespace Tavrick::Economy {

void RegisterItems() {}

}  // namespace Tavrick::Economy
