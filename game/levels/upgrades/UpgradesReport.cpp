/*
 * Produces one text line per upgrade in the game data, joining its saved level with the value and
 * price the shared rules give. It reads the saves directly, so no upgrade button has to exist.
 */
#include "game/levels/upgrades/UpgradesReport.h"

#include <cstdio>

#include "engine/core/Json.h"
#include "framework/saves/ISaveService.h"
#include "framework/services/ServiceLocator.h"
#include "game/levels/data/IGameData.h"
#include "game/levels/upgrades/UpgradeRules.h"

namespace Tavrick::Game::Levels {

namespace {

// A missing service, a missing or malformed document and a negative level all read as level 0.
int SavedLevel(Saves::ISaveService* saves, const std::string& id) {
    if (!saves) return 0;
    std::optional<Engine::Json::Value> doc = saves->LoadSave(id);
    if (!doc || !doc->is_object()) return 0;
    auto it = doc->find("level");
    if (it == doc->end() || !it->is_number_integer()) return 0;
    long long level = it->get<long long>();
    // The upper limit keeps the `level + 1` of the report line within an int.
    return level < 0 ? 0 : level > 1000000000 ? 1000000000 : static_cast<int>(level);
}

std::string Number(float v) {
    char buffer[32];
    // "%g" keeps six significant digits: 2.5 prints as 2.5 and 1234567 as 1.23457e+06.
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(v));
    return buffer;
}

}  // namespace

std::vector<std::string> UpgradesReportLines() {
    std::vector<std::string> lines;
    IGameData* data = ServiceLocator::Get<IGameData>(true);
    if (!data) return lines;
    Saves::ISaveService* saves = ServiceLocator::Get<Saves::ISaveService>(true);
    for (const UpgradeModel& model : data->GetUpgrades()) {
        const int level = SavedLevel(saves, model.Id);
        UpgradeStep step = EvaluateUpgrade(&model, level);
        std::string line = "upgrade: " + model.Id + " Lv." + std::to_string(level + 1) + ", value " + Number(step.value);
        line += step.price > 0 ? ", price " + std::to_string(step.price) : ", nothing to buy";
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace Tavrick::Game::Levels
