/*
 * Showing a page activates its object and hands the data to its content, while hiding leaves the
 * object active and changes the focus and hidden flags.
 */
#include "ui/lists/Page.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "ui/widgets/Content.h"

namespace Tavrick::UI {

const std::string& Page::UniqueID() const { return gameObject()->name; }

void Page::Show(const std::any& data, bool forceRefresh) {
    if (Engine::Application::isDevelopmentBuild()) Engine::Debug::Log("Page: Show : " + UniqueID(), gameObject());
    gameObject()->SetActive(true);
    _isHiden = false;
    if (auto* content = _content.Get()) content->Show(AsContentData(data));
    // SetIsFocused raises its event on every assignment, so a page the pager focused just before
    // calling Show must not be assigned again here.
    if (!_isFocused) SetIsFocused(true);
}

void Page::Hide() {
    if (Engine::Application::isDevelopmentBuild()) Engine::Debug::Log("Page: Hide : " + UniqueID(), gameObject());
    SetIsFocused(false);
    _isHiden = true;
}

void Page::SetIsFocused(bool value) {
    _isFocused = value;
    if (value) PageFocusedEvent.Invoke(this);
    else PageUnFocusedEvent.Invoke(this);
}

}  // namespace Tavrick::UI
