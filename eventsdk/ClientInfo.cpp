/*
 * Turns what the engine reports about device, screen, system and clock into short text values.
 * Each public method keeps its result in a function-local static, so the work happens once, on the
 * first call, and C++ makes that initialisation thread-safe. A later change of the engine's
 * values, such as the screen size or time zone, is therefore not seen. Some values build on
 * others: the device name starts from `DeviceModel`, the type and the operating system consult it
 * on some paths, and `Locale` joins language and country.
 */
#include "eventsdk/ClientInfo.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <regex>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "eventsdk/Platform.h"

namespace TavrickDL {

namespace {

std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::toupper(c); });
    return s;
}

// The second search runs backwards, and `base()` turns its result into the position just after the
// last non-space character. Text of spaces alone is already empty after the first erase, and the
// second then removes nothing.
std::string Trim(std::string s) {
    auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), space));
    s.erase(std::find_if_not(s.rbegin(), s.rend(), space).base(), s.end());
    return s;
}

std::optional<std::string> ComputeDeviceModel() {
    std::string model = Engine::SystemInfo::deviceModel;
    // The cut comes before the trim, so a space left at the end by the cut goes too, and the
    // result can be shorter than 72.
    if (model.size() > 72) model.resize(72);
    return Trim(model);
}

std::optional<std::string> ComputeDeviceName() {
    static const std::map<std::string, std::string> names = {
        {"Amazon KFAPWA", "Kindle Fire HDX 8.9 (3rd Gen)"}, {"Amazon KFAPWI", "Kindle Fire HDX 8.9 (3rd Gen)"},
        {"Amazon KFARWI", "Fire HD 6 (4th Gen)"},           {"Amazon KFASWI", "Fire HD 7 (4th Gen)"},
        {"Amazon KFAUWI", "Fire 7 (2017)"},                 {"Amazon KFDOWI", "Fire HD 8 (2017)"},
        {"Amazon KFGIWI", "Fire HD 8 (2016)"},              {"Amazon KFJWI", "Kindle Fire HD 8.9 (2nd Gen)"},
        {"Amazon KFKAWI", "Fire HD 8 (2018)"},              {"Amazon KFMAWI", "Fire HD 10 (2019)"},
        {"Amazon KFMUWI", "Fire 7 (2019)"},                 {"Amazon KFOT", "Kindle Fire (2nd Gen)"},
        {"Amazon KFSAWA", "Fire HDX 8.9 (4th Gen)"},        {"Amazon KFSOWI", "Kindle Fire HD 7 (3rd Gen)"},
        {"Amazon KFSUWI", "Fire HD 10 (2017)"},             {"Amazon KFTHWA", "Kindle Fire HDX 7 (3rd Gen)"},
        {"Amazon KFTHWI", "Kindle Fire HDX 7 (3rd Gen)"},   {"Amazon KFTT", "Kindle Fire HD 7 (2nd Gen)"},
        {"Amazon Kindle Fire", "Kindle Fire (1st Gen)"},
    };
    const auto& model = ClientInfo::DeviceModel();
    if (!model) return std::nullopt;
    // The match is exact, case included; a model not in the table serves as its own name.
    auto it = names.find(*model);
    return it != names.end() ? it->second : *model;
}

std::string ComputeDeviceType() {
    if (!Engine::Application::isMobilePlatform()) return "PC";
    const std::string model = ClientInfo::DeviceModel().value_or("");
    // `rfind` with position 0 tests the start of the text only, so "iPhone" further in does not
    // match.
    if (model.rfind("iPhone", 0) == 0) return "MOBILE_PHONE";
    if (model.rfind("iPad", 0) == 0) return "TABLET";
    float dpi = Engine::Screen::dpi;
    // Without a usable density the size in inches cannot be worked out, and the division below
    // would be by zero.
    if (dpi <= 0) return "MOBILE_PHONE";
    // The diagonal in inches decides. 1200 x 1920 at 320 dpi is 3.75 x 6.0, about 7.1, a tablet;
    // 720 x 1280 at 320 dpi is 2.25 x 4.0, about 4.6, a phone. Exactly 6.0 is still a phone.
    double w = Engine::Screen::width / dpi, h = Engine::Screen::height / dpi;
    return std::sqrt(w * w + h * h) > 6.0 ? "TABLET" : "MOBILE_PHONE";
}

std::string ComputeOperatingSystem() {
    std::string os = Upper(Engine::SystemInfo::operatingSystem);
    // The tests below run in order and the first hit wins, so text naming both Linux and Android
    // gives "LINUX". They look for upper case, which is why `os` was converted first.
    auto has = [&](const char* s) { return os.find(s) != std::string::npos; };
    if (has("WINDOWS")) return "WINDOWS";
    if (has("OSX") || has("MAC")) return "OSX";
    if (has("IOS") || has("IPHONE") || has("IPAD")) return "IOS";
    if (has("LINUX")) return "LINUX";
    if (has("ANDROID")) return Upper(ClientInfo::DeviceModel().value_or("")).find("AMAZON") != std::string::npos ? "FIREOS" : "ANDROID";
    if (has("BLACKBERRY")) return "BLACKBERRY";
    return "UNKNOWN";
}

std::optional<std::string> ComputeOperatingSystemVersion() {
    static const std::regex number(R"([\d|\.]+)");
    std::smatch m;
    // A reference, not a temporary: `m` holds iterators into this string, and `m.str(0)` reads
    // through them.
    const std::string& os = Engine::SystemInfo::operatingSystem;
    // Takes the first match only: "Windows 10.0.19045" gives "10.0.19045". Text without a number
    // gives an empty string, not an absent value.
    return std::regex_search(os, m, number) ? m.str(0) : std::string();
}

std::string ComputeTimezoneOffset() {
    double hours = Engine::Clock::LocalOffset().TotalHours();
    int whole = static_cast<int>(hours);  // minutes are dropped: +05:30 gives +05
    std::string digits = std::to_string(std::abs(whole));
    if (digits.size() < 2) digits.insert(0, "0");
    // The sign comes from the truncated hours, so -03:30 gives "-03" and -00:30 gives "+00".
    return (whole >= 0 ? "+" : "-") + digits;
}

std::string ComputeLanguageCode() {
    switch (Engine::Application::systemLanguage()) {
        case Engine::SystemLanguage::English: return "en";
        case Engine::SystemLanguage::Russian: return "ru";
        case Engine::SystemLanguage::German: return "de";
        case Engine::SystemLanguage::French: return "fr";
        case Engine::SystemLanguage::Spanish: return "es";
        // Languages without a case of their own are reported as English.
        default: return "en";
    }
}

}  // namespace

const std::string& ClientInfo::Platform() {
    static const std::string v = [] {
        switch (Engine::Application::platform()) {
            case Engine::RuntimePlatform::Android: return std::string(Platform::ANDROID);
            case Engine::RuntimePlatform::IPhonePlayer: return std::string(Platform::IOS);
            case Engine::RuntimePlatform::LinuxPlayer:
            case Engine::RuntimePlatform::WindowsEditor: return std::string(Platform::PC_CLIENT);
        }
        // Reached for a platform without a case above; the lambda lets the static be set once from
        // a switch.
        return std::string(Platform::UNKNOWN);
    }();
    return v;
}

const std::optional<std::string>& ClientInfo::DeviceModel() {
    static const auto v = ComputeDeviceModel();
    return v;
}

const std::optional<std::string>& ClientInfo::DeviceName() {
    static const auto v = ComputeDeviceName();
    return v;
}

const std::string& ClientInfo::DeviceType() {
    static const auto v = ComputeDeviceType();
    return v;
}

const std::string& ClientInfo::OperatingSystem() {
    static const auto v = ComputeOperatingSystem();
    return v;
}

const std::optional<std::string>& ClientInfo::OperatingSystemVersion() {
    static const auto v = ComputeOperatingSystemVersion();
    return v;
}

const std::optional<std::string>& ClientInfo::Manufacturer() {
    // No platform build class to ask on this runtime.
    static const std::optional<std::string> v;
    return v;
}

const std::string& ClientInfo::TimezoneOffset() {
    static const auto v = ComputeTimezoneOffset();
    return v;
}

const std::optional<std::string>& ClientInfo::CountryCode() {
    // Never given a value, so `Locale` takes its "_ZZ" branch: Russian gives "ru_ZZ".
    static const std::optional<std::string> v;
    return v;
}

const std::string& ClientInfo::LanguageCode() {
    static const auto v = ComputeLanguageCode();
    return v;
}

const std::string& ClientInfo::Locale() {
    static const std::string v = CountryCode() ? LanguageCode() + "_" + *CountryCode() : LanguageCode() + "_ZZ";
    return v;
}

}  // namespace TavrickDL
