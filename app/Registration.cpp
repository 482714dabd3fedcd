#include "app/Registration.h"

namespace Tavrick::App {

void RegisterAll() {
    // Each library adds its registration call here as it lands, in dependency order.
}

}  // namespace Tavrick::App
