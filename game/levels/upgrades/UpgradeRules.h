#pragma once

#include <string>

struct UpgradeModel;

namespace Tavrick::Game::Levels {

/// What one level of an upgrade definition gives: the value held, the price of the next level
/// (0: nothing to buy) and the increment that level adds.
struct UpgradeStep {
    float value = 1;
    int price = 0;
    float nextValue = 0;
};

/// Why a definition cannot be sold, or empty when it can: fewer than two values, list prices
/// without a value for each bought level, negative or non-finite values or prices.
std::string UpgradeDefinitionProblem(const UpgradeModel& model);

/// The step at `level` (negative counts as 0). A missing or unusable definition holds its
/// first value (or 1) with nothing to buy; prices saturate instead of overflowing, and a
/// level of any size is evaluated without a walk over the levels.
UpgradeStep EvaluateUpgrade(const UpgradeModel* model, int level, float previousNextValue = 0);

}  // namespace Tavrick::Game::Levels
