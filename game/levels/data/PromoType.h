#pragma once

#include "framework/config/EnumNames.h"

namespace Tavrick {

/// What the level-complete screen offers on a day of the week. Named by member name in remote data.
enum class PromoType {
    Empty = 0,
    WeekIsOver = 1,
    MetaGameElementUnlock = 2,
    BonusLevel = 3,
    MetaGameElementUnlockGiftBox = 4,
    JustLevelMoney = 5,
};

template <>
struct EnumTraits<PromoType> {
    static constexpr std::string_view name = "PromoType";
    static constexpr EnumMember<PromoType> members[] = {
        {PromoType::Empty, "Empty"},
        {PromoType::WeekIsOver, "WeekIsOver"},
        {PromoType::MetaGameElementUnlock, "MetaGameElementUnlock"},
        {PromoType::BonusLevel, "BonusLevel"},
        {PromoType::MetaGameElementUnlockGiftBox, "MetaGameElementUnlockGiftBox"},
        {PromoType::JustLevelMoney, "JustLevelMoney"},
    };
};

}  // namespace Tavrick
