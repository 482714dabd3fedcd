/*
 * Implements both offerwall platforms as stand-alone stubs whose calls only log which define
 * enables the SDK.
 */
#include "engine/core/Debug.h"
#include "monetisation/offer/OfferPlatformFyber.h"
#include "monetisation/offer/OfferPlatformMistplay.h"

namespace Tavrick::Offer {

// The backend rewards flag is ignored.
void OfferPlatformFyber::Init(bool) {
    Engine::Debug::LogWarning("OfferPlatformFyber : add SDK_FYBER_OFFER symbol to project settings defines");
}

// None of the three callbacks is run; the warning is the only effect.
void OfferPlatformFyber::ShowOffersWindow(OfferCallback, OfferCallback, OfferCallback) {
    Engine::Debug::LogWarning("OfferPlatformFyber : add SDK_FYBER_OFFER symbol to project settings defines");
}

void OfferPlatformMistplay::Init(bool) {
    Engine::Debug::LogWarning("OfferPlatformMistplay : add SDK_MISTPLAY_OFFER symbol to project settings defines");
}

// As with the other platform, the callbacks are dropped without being run.
void OfferPlatformMistplay::ShowOffersWindow(OfferCallback, OfferCallback, OfferCallback) {
    Engine::Debug::LogWarning("OfferPlatformMistplay : add SDK_MISTPLAY_OFFER symbol to project settings defines");
}

}  // namespace Tavrick::Offer
