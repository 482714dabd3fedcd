#pragma once

#include <string>
#include <vector>

#include "economy/metaroom/RoomData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Record.h"
#include "engine/core/Task.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

/// The room view's record of the selected decor variants and the one-time pointer hint.
struct SwitchSelectedSave {
    bool IsTutorAlreadyShowed = false;
    std::vector<std::string> SelectedIds;

    TAVRICK_RECORD(IsTutorAlreadyShowed, SelectedIds)
};

/// The small picker of the owned variants of one place in the room.
class MetaElementsSwitcher : public Engine::Behaviour {
public:
    using Product = Tavrick::Game::MetaRoom::Data::RoomElementProductModel;

    /// (from, to): a variant was picked; from is the shown one.
    Engine::Event<Product*, Product*> OnSomeElementClick;
    std::vector<Engine::Ref<Engine::Image>> Imgs;
    std::vector<Engine::Ref<Engine::Image>> ImgSelects;
    Engine::Ref<Engine::RectTransform> Canvas;
    std::vector<Product*> Elements;
    /// Real time of the last block (pick, unlock, store closing).
    float LastOpenTime = -1000.0f;

    /// Opens the picker with the products, marking `selected`; nothing within 0.5 s of a block.
    void Init(const std::vector<Product*>& products, const std::string& selected);
    /// A slot's button.
    void OnElemClick(int slot);
    void ResetTime();
    void Hide();
    bool IsShown() const;

private:
    Engine::Task<void> Place();

    std::string _selectedId;
};
