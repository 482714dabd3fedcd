#pragma once

#include <string>

namespace Platform {

/// Why the store's purchasing service failed a purchase.
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

/// The member's name, as analytics sends it.
inline const char* PurchaseFailureReasonName(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown: break;
    }
    return "Unknown";
}

/// How the store sells a product.
enum class ProductType : int {
    Consumable = 0,
    NonConsumable = 1,
    Subscription = 2,
};

/// What the store tells about a product in the device's locale.
struct ProductMetadata {
    /// The price as the store shows it ("$0.99").
    std::string localizedPriceString;
    /// ISO 4217 code of the price ("USD").
    std::string isoCurrencyCode;
    /// The price as a decimal number (the store's decimal, kept here as a double).
    double localizedPrice = 0.0;
    std::string localizedTitle;
    std::string localizedDescription;
};

/// One product of the store's catalogue as the store knows it.
struct Product {
    /// The id the product was registered under.
    std::string definitionId;
    ProductType type = ProductType::Consumable;
    bool availableToPurchase = false;
    ProductMetadata metadata;
    /// The store's receipt of the last purchase; empty when there is none.
    std::string receipt;
    std::string transactionID;
    bool hasReceipt() const { return !receipt.empty(); }
};

}  // namespace Platform
