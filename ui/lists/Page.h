#pragma once

#include <any>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace Tavrick::UI {

class Content;

/// The root of a page asset; its object's name is its id.
class Page : public Engine::Behaviour {
public:
    virtual void Show(const std::any& data, bool forceRefresh);
    /// Unfocuses and marks hidden; the object stays active, so it still scrolls into view.
    virtual void Hide();
    virtual void Refresh() {}

    bool IsFocused() const { return _isFocused; }
    /// Raises the focused or unfocused event on every assignment.
    void SetIsFocused(bool value);
    bool IsHidden() const { return _isHiden; }
    /// The name of the page's object: the pager renames each page to its id.
    const std::string& UniqueID() const;

    Engine::Event<Page*> PageFocusedEvent;
    Engine::Event<Page*> PageUnFocusedEvent;
    Engine::Ref<Content> _content;

private:
    bool _isFocused = false;
    bool _isHiden = false;
};

}  // namespace Tavrick::UI
