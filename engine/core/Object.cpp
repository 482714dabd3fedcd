/*
 * Numbers each object from an atomic counter and nulls its shared control block on destruction.
 */
#include "engine/core/Object.h"

#include <atomic>

namespace Engine {

namespace {
std::atomic<int> g_nextInstanceId{1};
}

Object::Object() : id_(g_nextInstanceId++), control_(std::make_shared<detail::ObjectControl>()) {
    control_->object = this;
}

Object::~Object() { control_->object = nullptr; }

}  // namespace Engine
