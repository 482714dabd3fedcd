#pragma once

namespace Tavrick::GDPR {

/// The translation keys of the two popups' texts (in the built-in table).
inline constexpr const char* kConsentTitleKey = "GdprTitle";
inline constexpr const char* kConsentDescriptionKey = "GdprDescription";
inline constexpr const char* kConsentAcceptKey = "GdprAccept";
inline constexpr const char* kConsentTermsKey = "GdprTerms";
inline constexpr const char* kConsentPrivacyKey = "Privacy";
inline constexpr const char* kForgetTitleKey = "ForgetMeTitle";
inline constexpr const char* kForgetDescriptionKey = "ForgetMeDescription";
inline constexpr const char* kForgetAcceptKey = "ForgetMeAccept";
inline constexpr const char* kForgetCloseKey = "ForgetMeCancel";

/// Registers the consent popup ("Popups/GDPR": title, description, the accept button, the 18+
/// toggle and the links to the terms and the privacy policy, no close button) and the forget-me
/// confirmation ("Popups/GDPRForget": title, description, accept, close and a loading
/// indicator) over the UI framework's generic templates.
void RegisterConsentPopups();

}  // namespace Tavrick::GDPR
