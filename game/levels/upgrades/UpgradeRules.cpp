/*
 * Computes an upgrade's value, next price and next increment from its definition and level, with
 * no state of its own. EvaluateUpgrade relies on UpgradeDefinitionProblem to rule out empty lists
 * and bad indexes before it does arithmetic.
 */
#include "game/levels/upgrades/UpgradeRules.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "game/levels/data/UpgradeModel.h"

namespace Tavrick::Game::Levels {

std::string UpgradeDefinitionProblem(const UpgradeModel& model) {
    if (model.Value.size() < 2) return "fewer than two values";
    for (float v : model.Value)
        if (!std::isfinite(v) || v < 0) return "a negative or non-finite value";
    if (model.Price.empty()) return "no prices";
    for (int p : model.Price)
        if (p < 0) return "a negative price";
    // Exactly two prices are a base and a step rather than a list, so they need no matching
    // values.
    if (model.Price.size() != 2 && model.Value.size() <= model.Price.size())
        return "listed prices without a value for each level";
    return {};
}

UpgradeStep EvaluateUpgrade(const UpgradeModel* model, int level, float previousNextValue) {
    UpgradeStep step;
    step.nextValue = previousNextValue;
    if (!model) return step;
    if (!UpgradeDefinitionProblem(*model).empty()) {
        if (!model->Value.empty() && std::isfinite(model->Value[0]) && model->Value[0] >= 0)
            step.value = model->Value[0];
        return step;
    }
    const auto& values = model->Value;
    const auto& prices = model->Price;
    const int64_t L = level < 0 ? 0 : level;
    const int64_t increments = static_cast<int64_t>(values.size()) - 1;

    // Value[0] plus the increments taken cyclically: whole cycles, then the rest.
    double cycle = 0;
    // With values {1, 2, 3} and level 5, a cycle adds 5; two cycles and one more increment give 1
    // + 10 + 2 = 13.
    for (size_t i = 1; i < values.size(); ++i) cycle += values[i];
    double value = values[0] + static_cast<double>(L / increments) * cycle;
    for (int64_t i = 0; i < L % increments; ++i) value += values[static_cast<size_t>(1 + i)];
    step.value = std::isfinite(value) && value < 3.4e38 ? static_cast<float>(value) : 3.4e38f;

    // A `MaxLevel` of 0 means no limit.
    if (model->MaxLevel != 0 && L >= model->MaxLevel) {
        step.price = 0;
        return step;
    }
    int64_t price;
    if (prices.size() == 2) {
        // Prices {100, 50} ask 150 at level 0 and 200 at level 1.
        price = prices[0] + (L + 1) * static_cast<int64_t>(prices[1]);
        step.nextValue = values[static_cast<size_t>(1 + L % increments)];
    } else if (L < static_cast<int64_t>(prices.size())) {
        price = prices[static_cast<size_t>(L)];
        step.nextValue = values[static_cast<size_t>(L + 1)];
    } else {
        // Past the end of the list, the last price and increment repeat.
        price = prices.back();
        step.nextValue = values.back();
    }
    step.price = price > INT_MAX ? INT_MAX : static_cast<int>(price);
    return step;
}

}  // namespace Tavrick::Game::Levels
