/*
 * Builds the event in two stages: the constructor checks and adds the four required parts, then
 * chained setters add optional store details. T is the deriving class itself, so a chain keeps its
 * full type. A bad required part makes the whole event invalid, while a bad optional one is logged
 * and left out.
 */
#pragma once

#include <string>
#include <string_view>

#include "eventsdk/GameEventTRD.h"
#include "eventsdk/ProductTRD.h"

namespace TavrickDL {

/// An event named "transaction": what was received and spent, and the store's details.
template <class T>
class Transaction : public GameEvent<T> {
public:
    /// Checks in order: name, type, received, spent; the first failure logs its message and
    /// leaves an invalid event. A missing product is a null pointer.
    Transaction(std::string_view name, std::string_view type, const ProductTRD* productsReceived,
                const ProductTRD* productsSpent) {
        // Set before the checks, so an event that fails them still has its name.
        this->_name = "transaction";
        // The chain stops at the first match: an empty type together with a null `productsSpent`
        // reports the type alone.
        const char* failure = name.empty()        ? "Name cannot be null or empty"
                              : type.empty()        ? "Type cannot be null or empty"
                              : !productsReceived ? "Products received cannot be null"
                              : !productsSpent    ? "Products spent cannot be null"
                                                  : nullptr;
        // Returns before the first AddParam, so a failed event gets none of the four parameters,
        // and the pointers below are not null when they are dereferenced.
        if (failure) {
            this->Fail(failure);
            return;
        }
        this->AddParam("transactionName", Value(name));
        this->AddParam("transactionType", Value(type));
        this->AddParam("productsReceived", *productsReceived);
        this->AddParam("productsSpent", *productsSpent);
    }

    T& SetTransactionId(std::string_view v) { return Set("transactionID", v, "transactionId cannot be null or empty"); }
    T& SetReceipt(std::string_view v) { return Set("transactionReceipt", v, "receipt cannot be null or empty"); }
    T& SetReceiptSignature(std::string_view v) {
        return Set("transactionReceiptSignature", v, "receipt signature cannot be null or empty");
    }
    T& SetServer(std::string_view v) { return Set("transactionServer", v, "server cannot be null or empty"); }
    T& SetTransactorId(std::string_view v) { return Set("transactorID", v, "transactorId cannot be null or empty"); }
    T& SetProductId(std::string_view v) { return Set("productID", v, "productId cannot be null or empty"); }

private:
    // An empty value adds nothing and leaves a value set earlier under the key as it was; the
    // chain goes on either way.
    T& Set(std::string_view key, std::string_view value, std::string_view message) {
        if (value.empty()) Logger::LogError(message);
        else this->AddParam(key, Value(value));
        // Valid only while T derives from Transaction<T>, as TransactionTRD does.
        return static_cast<T&>(*this);
    }
};

class TransactionTRD : public Transaction<TransactionTRD> {
public:
    TransactionTRD(std::string_view name, std::string_view type, const ProductTRD* productsReceived,
                   const ProductTRD* productsSpent)
        : Transaction(name, type, productsReceived, productsSpent) {}
    // References cannot be null, so the product checks pass here; name and type can still fail.
    TransactionTRD(std::string_view name, std::string_view type, const ProductTRD& productsReceived,
                   const ProductTRD& productsSpent)
        : Transaction(name, type, &productsReceived, &productsSpent) {}
};

}  // namespace TavrickDL
