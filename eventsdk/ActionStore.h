#pragma once

#include <array>
#include <cstdint>
#include <mutex>
#include <string>

#include "eventsdk/Value.h"

namespace TavrickDL {

class EventTrigger;

/// The folder for actions of event triggers, with a random salt kept in the preference
/// "TRDSDK_ACTIONS_SALT". No triggers exist in this system, so it holds no actions.
class ActionStore {
public:
    static constexpr std::string_view PF_KEY_ACTIONS_SALT = "TRDSDK_ACTIONS_SALT";

    /// Takes the stored salt or makes and stores a new one; creates the folder.
    explicit ActionStore(std::string location);
    virtual ~ActionStore() = default;

    virtual MapPtr Get(const EventTrigger& trigger) { return nullptr; }
    virtual void Put(const EventTrigger& trigger, MapPtr action) {}
    virtual void Remove(const EventTrigger& trigger) {}
    /// Deletes every file of the folder and forgets the salt (a new one comes with the next
    /// construction).
    virtual void Clear();

    const std::string& location() const { return location_; }
    const std::array<uint8_t, 32>& salt() const { return salt_; }

private:
    static inline std::mutex LOCK;
    std::string location_;
    std::array<uint8_t, 32> salt_{};
};

}  // namespace TavrickDL
