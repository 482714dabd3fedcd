/*
 * Checks the conversion of text to the configuration enumerations and back, and the building of
 * store links. A converter is handed raw text and gives either the member it names or that
 * converter's own fallback together with a warning that quotes the text. The log captures count
 * warnings as well as match them, so a converter that warns twice or stays silent fails just like
 * one that returns the wrong value. A template then walks the member tables and checks that names
 * and values agree in both directions.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "engine/core/Debug.h"
#include "framework/config/ConstantsConvert.h"
#include "framework/config/StoreConstants.h"

using namespace Tavrick;
using Engine::LogType;

namespace {

// The text is appended exactly as it was passed in, not trimmed, so the case of three blanks
// expects a message that ends in those three blanks.
std::string Warning(const char* enumName, const std::string& text) {
    return std::string("ConstantsConvert ") + enumName + " doesn't contain any values with name: " + text;
}

struct PlaceCase {
    std::string text;
    PLACE expected;
    // True expects exactly one warning for the text, false expects none at all.
    bool warns;
};

}  // namespace

TEST(ConstantsConvert, PlaceAcceptsMemberNamesOnly) {
    const PlaceCase cases[] = {
        {"shop", PLACE::Shop, false},
        {"Shop", PLACE::Shop, false},
        {"  UPGRADES\t", PLACE::Upgrades, false},
        {"levelcomplete", PLACE::LevelComplete, false},
        {"Shpo", PLACE::Loading, true},
        {"", PLACE::Loading, true},
        {"   ", PLACE::Loading, true},
        // Numbers and comma lists name no member, even when their value would be one.
        {"4", PLACE::Loading, true},
        {"102", PLACE::Loading, true},
        {"Shop, Promo", PLACE::Loading, true},
        {"Shop,", PLACE::Loading, true},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case keeps the count of 1 or 0 below tied to this one text.
        Engine::LogCapture logs;
        EXPECT_EQ(ConstantsConvert::StringToPlace(c.text), c.expected) << "'" << c.text << "'";
        EXPECT_EQ(logs.Has(LogType::Warning, Warning("PLACE", c.text)), c.warns) << "'" << c.text << "'";
        EXPECT_EQ(logs.CountOfType(LogType::Warning), c.warns ? 1 : 0) << logs.Dump();
    }
}

TEST(ConstantsConvert, EachConverterHasItsFallbackAndWarning) {
    // One capture spans all the converters, so the warnings add up: nope, 7, PlayStore, the empty
    // text, 101 and MainMenu make the total of 6 checked at the end.
    Engine::LogCapture logs;
    EXPECT_EQ(ConstantsConvert::StringToReason("levelcomplete"), REASON::LevelComplete);
    EXPECT_EQ(ConstantsConvert::StringToReason("nope"), REASON::Iap);
    EXPECT_TRUE(logs.Has(LogType::Warning, Warning("REASON", "nope")));

    EXPECT_EQ(ConstantsConvert::StringToPopup(" gdpr "), POPUP::GDPR);
    EXPECT_EQ(ConstantsConvert::StringToPopup("7"), POPUP::PurchaseSuccess);
    EXPECT_TRUE(logs.Has(LogType::Warning, Warning("POPUP", "7")));

    EXPECT_EQ(ConstantsConvert::StringToStore("googleplay"), STORE::GooglePlay);
    EXPECT_EQ(ConstantsConvert::StringToStore("PlayStore"), STORE::Unknown);
    EXPECT_TRUE(logs.Has(LogType::Warning, Warning("STORE", "PlayStore")));

    EXPECT_EQ(ConstantsConvert::StringToCurrency("coins"), CURRENCY::Coins);
    // Currency and screen have no fallback member. A failed conversion gives nullopt, so a caller
    // has to test the result before using it.
    EXPECT_EQ(ConstantsConvert::StringToCurrency(""), std::nullopt);
    EXPECT_TRUE(logs.Has(LogType::Warning, Warning("CURRENCY", "")));
    EXPECT_EQ(ConstantsConvert::StringToCurrency("101"), std::nullopt);
    EXPECT_TRUE(logs.Has(LogType::Warning, Warning("CURRENCY", "101")));

    EXPECT_EQ(ConstantsConvert::StringToScreen("PROJECT"), SCREEN::Project);
    EXPECT_EQ(ConstantsConvert::StringToScreen("MainMenu"), std::nullopt);
    EXPECT_TRUE(logs.Has(LogType::Warning, Warning("SCREEN", "MainMenu")));

    EXPECT_EQ(logs.CountOfType(LogType::Warning), 6) << logs.Dump();
}

namespace {
// Every member's name reads back as that member, and no two names of one enumeration clash
// when case is ignored (the converters would then pick the wrong one).
template <class E>
void ExpectNamesRoundTrip() {
    // Holds the names in lower case. insert reports false on a repeat, so Shop and SHOP in one
    // enumeration would fail the last check of the loop.
    std::set<std::string> lowered;
    for (const auto& m : EnumMembers<E>()) {
        // Two names sharing one value would fail here for one of them, since a value is written as
        // a single name.
        EXPECT_EQ(EnumToString(m.value), m.name);
        EXPECT_EQ(ConstantsConvert::StringToEnum<E>(m.name), m.value) << m.name;
        std::string low(m.name);
        // std::tolower is undefined for negative values other than EOF, and char may be signed,
        // hence the step through unsigned char.
        for (char& ch : low) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_TRUE(lowered.insert(low).second) << EnumTypeName<E>() << "." << m.name;
    }
}
}  // namespace

// The list is kept by hand: an enumeration gets this check only once it has a line here.
TEST(ConstantsConvert, EveryMemberNameRoundTrips) {
    ExpectNamesRoundTrip<STORE>();
    ExpectNamesRoundTrip<CURRENCY>();
    ExpectNamesRoundTrip<REASON>();
    ExpectNamesRoundTrip<PLACE>();
    ExpectNamesRoundTrip<POPUP>();
    ExpectNamesRoundTrip<SCREEN>();
    ExpectNamesRoundTrip<PopupShow>();
}

TEST(ConstantsConvert, ValueOutsideTheMembersWritesAsItsNumber) {
    // Such a text does not read back through the converter, which refuses digits, as "101" shows
    // above.
    EXPECT_EQ(EnumToString(static_cast<CURRENCY>(157)), "157");
    EXPECT_EQ(EnumToString(PLACE::MultiplyX2Coins), "MultiplyX2Coins");
    EXPECT_EQ(EnumFromName<CURRENCY>("coins"), std::nullopt);  // exact unless asked otherwise
    EXPECT_EQ(EnumFromName<CURRENCY>("coins", true), CURRENCY::Coins);
}

TEST(StoreConstants, AppLinkEscapesTheAppId) {
    // The links expected below are those of this store, so a build for another one shows up here
    // first.
    EXPECT_EQ(StoreConstants::GetCurrentStore(), STORE::GooglePlay);
    EXPECT_EQ(StoreConstants::GetCurrentStoreAppLink("com.tavrick.fire_truck-2"),
              "https://play.google.com/store/apps/details?id=com.tavrick.fire_truck-2");
    // Each reserved character becomes a percent sign and two hex digits, so & turns into %26 and a
    // blank into %20. The percent sign itself must become %25, or it would be read as the start of
    // another escape.
    EXPECT_EQ(StoreConstants::GetCurrentStoreAppLink("a&b=c d/e?#%"),
              "https://play.google.com/store/apps/details?id=a%26b%3Dc%20d%2Fe%3F%23%25");
    EXPECT_EQ(StoreConstants::GetCurrentReviewAppLink("a&b"), StoreConstants::GetCurrentStoreAppLink("a&b"));
}
