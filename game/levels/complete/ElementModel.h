#pragma once

#include <string>

#include "framework/config/EnumNames.h"

namespace Tavrick::Game::Roulette {

/// What a roulette card gives.
enum class ElementType {
    Coins = 0,
    Gift = 1,
};

/// One card of the roulette strip (`Veraity` is spelled so: the card's weight in the choice of
/// the card the strip stops on).
struct ElementModel {
    ElementType Typ = ElementType::Coins;
    /// The meta-room element of a gift; empty for coins.
    std::string id;
    /// The coins of a coin card.
    int Amount = 0;
    float Veraity = 0.0f;
};

}  // namespace Tavrick::Game::Roulette

template <>
struct Tavrick::EnumTraits<Tavrick::Game::Roulette::ElementType> {
    static constexpr std::string_view name = "ElementType";
    static constexpr EnumMember<Tavrick::Game::Roulette::ElementType> members[] = {
        {Tavrick::Game::Roulette::ElementType::Coins, "Coins"},
        {Tavrick::Game::Roulette::ElementType::Gift, "Gift"},
    };
};
