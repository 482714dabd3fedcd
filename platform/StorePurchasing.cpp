/*
 * Simulates a store whose unfinished purchases outlive the run in a JSON file. Initialize builds
 * the product list from the registered ids and the catalogue, tells the listener, then delivers
 * again what the file still holds. A purchase goes from InitiatePurchase through Succeed, which
 * writes the record, to Deliver, which hands it to the listener; Complete takes the record out
 * again. Delayed answers carry the generation they started in, and Initialize and Detach raise it,
 * so an answer meant for an earlier listener is dropped.
 */
#include "platform/StorePurchasing.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/io/File.h"
#include "platform/StandIn.h"

namespace Platform {

namespace {

struct PendingRecord {
    std::string productId;
    std::string transactionID;
    std::string receipt;
    TAVRICK_RECORD(productId, transactionID, receipt)
};

// The file keeps the next transaction number too, so ids stay unique across runs.
struct PendingFile {
    // The number the next purchase will use. It starts at 1, and the reader treats a smaller
    // number as an unreadable file.
    int nextTransaction = 1;
    std::vector<PendingRecord> pending;
    TAVRICK_RECORD(nextTransaction, pending)
};

PendingFile ReadPendingFile() {
    PendingFile file;
    std::optional<std::string> text = Engine::File::Read(StorePurchasing::PendingPath());
    if (!text) return file;
    // Parsed into a second object, so that a parse failing halfway cannot leak fields into the
    // fresh file returned instead. A missing file gives the same defaults without a log line,
    // being normal on a first run.
    PendingFile read;
    if (!Engine::Json::FromJsonOverwrite(*text, read) || read.nextTransaction < 1) {
        Engine::Debug::LogError("StorePurchasing: the pending file is unreadable, started afresh");
        return file;
    }
    return read;
}

void WritePendingFile(const PendingFile& file) {
    std::string error;
    if (!Engine::File::WriteAtomic(StorePurchasing::PendingPath(), Engine::Json::ToJson(file, true), &error))
        Engine::Debug::LogError("StorePurchasing: the pending file could not be written: " + error);
}

}  // namespace

StorePurchasing::State& StorePurchasing::state() { return StandInState<State>(); }

std::string StorePurchasing::PendingPath() { return Engine::Application::persistentDataPath() + "/StorePending.json"; }

std::vector<StorePurchasing::Pending> StorePurchasing::PendingOnDisk() {
    std::vector<Pending> out;
    const PendingFile file = ReadPendingFile();
    for (const PendingRecord& r : file.pending) out.push_back({r.productId, r.transactionID, r.receipt});
    return out;
}

// The pointer leads into the catalogue vector, so don't keep it over a change of the catalogue;
// Initialize's answer may rebuild it.
const StorePurchasing::StoreProduct* StorePurchasing::Find(const std::string& id) {
    for (const StoreProduct& p : state().catalogue)
        if (p.id == id) return &p;
    return nullptr;
}

void StorePurchasing::Initialize(IStoreListener& listener, const ConfigurationBuilder& builder) {
    State& s = state();
    std::string ids;
    for (const auto& [id, type] : builder.products) ids += (ids.empty() ? "" : ",") + id;
    s.calls.push_back("Initialize " + ids);
    // Kept as a bare pointer: the listener must call Detach before it is destroyed.
    s.listener = &listener;
    s.registered = builder.products;
    InitAnswer answer;
    if (!s.initAnswers.empty()) {
        answer = s.initAnswers.front();
        s.initAnswers.pop_front();
    }
    // With two calls in a row the first holds generation 1 and the second 2; when the first answer
    // comes due, 1 no longer matches and it ends without a word to the listener.
    const int generation = ++s.generation;
    AnswerLater(answer.frames, [answer, generation] {
        State& st = state();
        if (st.generation != generation || !st.listener) return;
        if (!answer.succeed) {
            if (answer.message.empty()) st.listener->OnInitializeFailed(answer.reason);
            else st.listener->OnInitializeFailed(answer.reason, answer.message);
            return;
        }
        st.products.clear();
        // Without a catalogue set by the test, the store sells just what was registered, with
        // StoreProduct's defaults. It is rebuilt at each initialization, so it follows the newest
        // registration.
        if (!st.catalogueSet) {
            st.catalogue.clear();
            for (const auto& [id, type] : st.registered) {
                StoreProduct sold;
                sold.id = id;
                sold.type = type;
                st.catalogue.push_back(std::move(sold));
            }
        }
        for (const auto& [id, type] : st.registered) {
            const StoreProduct* sold = Find(id);
            // A registered id that the catalogue lacks is left out, and WithID then returns null
            // for it.
            if (!sold) continue;
            Product p;
            p.definitionId = id;
            p.type = type;
            p.availableToPurchase = sold->availableToPurchase;
            p.metadata.localizedPriceString = sold->localizedPriceString;
            p.metadata.isoCurrencyCode = sold->isoCurrencyCode;
            p.metadata.localizedPrice = sold->localizedPrice;
            // Of the catalogue's receipts, only those of a running subscription or trial show up
            // at startup; other products start without one.
            p.receipt = sold->subscription != SubscriptionStatus::None ? sold->receipt : "";
            st.products.push_back(std::move(p));
        }
        st.initialized = true;
        st.listener->OnInitialized(st.controller, st.extensions);
        // What an earlier run processed but never completed comes again.
        const PendingFile file = ReadPendingFile();
        // Walks a copy read once, because Deliver may complete a purchase and rewrite the file
        // meanwhile. The check comes before each delivery, as the listener may detach or
        // initialize anew while handling the one before.
        for (const PendingRecord& r : file.pending) {
            if (st.generation != generation || !st.listener) return;
            Deliver({r.productId, r.transactionID, r.receipt});
        }
    });
}

void StorePurchasing::Detach(IStoreListener& listener) {
    State& s = state();
    // A listener that has already been replaced must not cut off its successor, so its late Detach
    // does nothing.
    if (s.listener != &listener) return;
    s.listener = nullptr;
    s.initialized = false;
    ++s.generation;
}

// Needs a listener; the callers check for one first. The listener gets a copy of the product, and
// for an id the store no longer lists, one that carries just the id, transaction and receipt.
// Unless it answers Complete, the record stays on disk until it is confirmed or delivered again by
// a later Initialize.
void StorePurchasing::Deliver(const Pending& pending) {
    State& s = state();
    Product* product = s.controller.WithID(pending.productId);
    PurchaseEventArgs args;
    if (product) args.purchasedProduct = *product;
    args.purchasedProduct.definitionId = pending.productId;
    args.purchasedProduct.transactionID = pending.transactionID;
    args.purchasedProduct.receipt = pending.receipt;
    const PurchaseProcessingResult result = s.listener->ProcessPurchase(args);
    if (result == PurchaseProcessingResult::Complete) Complete(pending.transactionID);
}

void StorePurchasing::Complete(const std::string& transactionID) {
    // Drops one completion, as if it got lost on the way: the record stays in the file and the
    // next successful Initialize delivers it again.
    if (state().loseNextCompletion) {
        state().loseNextCompletion = false;
        return;
    }
    PendingFile file = ReadPendingFile();
    const size_t before = file.pending.size();
    std::erase_if(file.pending, [&](const PendingRecord& r) { return r.transactionID == transactionID; });
    // An unknown or already completed transaction changes neither the file nor the calls, so one
    // purchase shows at most one "Complete" entry.
    if (file.pending.size() == before) return;
    state().calls.push_back("Complete " + transactionID);
    WritePendingFile(file);
}

void StoreController::ConfirmPendingPurchase(const Product& product) {
    StorePurchasing::state().calls.push_back("Confirm " + product.definitionId);
    // Matching goes by transaction id, which Deliver puts into the product it hands to the
    // listener; that copy is the one to confirm with.
    StorePurchasing::Complete(product.transactionID);
}

void StorePurchasing::Succeed(const std::string& productId) {
    State& s = state();
    if (!s.listener) return;
    PendingFile file = ReadPendingFile();
    const StoreProduct* sold = Find(productId);
    // The number is used and then raised: with 4 in the file this purchase becomes "T4" and 5 is
    // stored. An id outside the catalogue still succeeds, with the text "receipt" as its receipt.
    PendingRecord record{productId, "T" + std::to_string(file.nextTransaction++), sold ? sold->receipt : "receipt"};
    file.pending.push_back(record);
    // On disk before the listener hears of it: a kill from here on delivers it again.
    WritePendingFile(file);
    // Set before the delivery, so a listener that asks the controller while processing already
    // sees the receipt.
    if (Product* p = s.controller.WithID(productId)) p->receipt = record.receipt;
    Deliver({record.productId, record.transactionID, record.receipt});
}

// The pointer is good until the next initialization answer rebuilds the product list, so look the
// product up again after that.
Product* StoreController::WithID(const std::string& id) {
    for (Product& p : StorePurchasing::state().products)
        if (p.definitionId == id) return &p;
    return nullptr;
}

std::vector<Product*> StoreController::All() {
    std::vector<Product*> out;
    for (Product& p : StorePurchasing::state().products) out.push_back(&p);
    return out;
}

void StoreController::InitiatePurchase(Product& product) {
    using S = StorePurchasing;
    S::State& s = S::state();
    // Copied because the answer may come frames later, when the product behind the reference may
    // be gone.
    const std::string id = product.definitionId;
    s.calls.push_back("Purchase " + id);
    S::PurchaseAnswer answer;
    if (!s.purchaseAnswers.empty()) {
        answer = s.purchaseAnswers.front();
        s.purchaseAnswers.pop_front();
    }
    const int generation = s.generation;
    // Compares the generation without raising it, so several purchases can wait side by side; a
    // Detach or a new Initialize silences them together.
    auto alive = [generation] { return S::state().generation == generation && S::state().listener; };
    switch (answer.outcome) {
        case S::PurchaseOutcome::NoAnswer: return;
        case S::PurchaseOutcome::Success:
            AnswerLater(answer.frames, [id, alive] {
                if (alive()) S::Succeed(id);
            });
            return;
        case S::PurchaseOutcome::DeferredThenSuccess:
            AnswerLater(answer.frames, [id, alive, answer] {
                if (!alive()) return;
                S::state().calls.push_back("Deferred " + id);
                // The second wait starts when the first ends: with frames 2 and deferredFrames 5,
                // "Deferred" is recorded after 2 frames and the purchase succeeds 5 frames after
                // that. The pending file has no record of it until then.
                AnswerLater(answer.deferredFrames, [id, alive] {
                    if (alive()) S::Succeed(id);
                });
            });
            return;
        case S::PurchaseOutcome::Failure:
            AnswerLater(answer.frames, [id, alive, reason = answer.reason] {
                if (!alive()) return;
                // A product the store doesn't list is still reported, as a default Product with
                // the requested id, so the listener can tell which purchase failed.
                Product failed;
                if (Product* p = S::state().controller.WithID(id)) failed = *p;
                failed.definitionId = id;
                S::state().listener->OnPurchaseFailed(failed, reason);
            });
            return;
    }
}

std::optional<SubscriptionInfo> StoreController::GetSubscriptionInfo(const Product& product) {
    const StorePurchasing::StoreProduct* sold = StorePurchasing::Find(product.definitionId);
    // Judged by the catalogue entry, not by the type or receipt in the product passed in. A trial
    // differs from an active subscription just in the second flag.
    if (!sold || sold->type != ProductType::Subscription) return std::nullopt;
    switch (sold->subscription) {
        case SubscriptionStatus::None: return std::nullopt;
        case SubscriptionStatus::Active: return SubscriptionInfo{true, false};
        case SubscriptionStatus::FreeTrial: return SubscriptionInfo{true, true};
    }
    return std::nullopt;
}

void AppleExtensions::RestoreTransactions(std::function<void(bool)> callback) {
    using S = StorePurchasing;
    S::State& s = S::state();
    s.calls.push_back("Restore");
    // Unscripted, a restore succeeds after 1 frame. It reports just the result and delivers no
    // purchases itself.
    std::pair<bool, int> answer{true, 1};
    if (!s.restoreAnswers.empty()) {
        answer = s.restoreAnswers.front();
        s.restoreAnswers.pop_front();
    }
    const int generation = s.generation;
    AnswerLater(answer.second, [cb = std::move(callback), result = answer.first, generation] {
        if (S::state().generation == generation && cb) cb(result);
    });
}

}  // namespace Platform
