#pragma once

#include <vector>

#include "economy/skins/themes/ThemeAssetLoad.h"
#include "economy/skins/themes/ThemeBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Engine {
class Camera;
class Font;
class GameObject;
class Graphic;
class Image;
class Material;
class Renderer;
class Sprite;
class SpriteRenderer;
class Text;
class TextMesh;
class TextMeshFontAsset;
class TextMeshUI;
class TextMeshWorld;
}  // namespace Engine

namespace Tavrick::Skins {

/// Shows the item's colour on every colour target of its object; loads nothing.
class ThemeColorBehaviour : public ThemeBehaviour {
public:
    Config::SkinType ItemSkinType() const override { return Config::SkinType::Color; }
    void SetTheme(Config::ThemeItem& item) override;
    using ThemeBehaviour::SetTheme;

    bool _readme = false;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Engine::Graphic> _graphic;
    Engine::Ref<Engine::Text> _textComponent;
    Engine::Ref<Engine::TextMesh> _textMesh;
    Engine::Ref<Engine::TextMeshUI> _textMeshProUGUI;
    Engine::Ref<Engine::Camera> _camera;

protected:
    void Awake() override;
};

/// Shows the item's sprite on a UI image, as its override sprite when `_override` is set.
class ThemeImageBehaviour : public ThemeBehaviour {
public:
    Config::SkinType ItemSkinType() const override { return Config::SkinType::Image; }
    void SetTheme(Config::ThemeItem& item) override;
    using ThemeBehaviour::SetTheme;

    bool _override = false;
    Engine::Ref<Engine::Image> _image;
    ThemeAssetLoad<Engine::Sprite> _loadHandle;

protected:
    void Awake() override;

private:
    void Show(Engine::Sprite* sprite);
};

/// Shows the item's sprite on a sprite renderer.
class ThemeSpriteRendererBehaviour : public ThemeBehaviour {
public:
    Config::SkinType ItemSkinType() const override { return Config::SkinType::Image; }
    void SetTheme(Config::ThemeItem& item) override;
    using ThemeBehaviour::SetTheme;

    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    ThemeAssetLoad<Engine::Sprite> _loadHandle;

protected:
    void Awake() override;
};

/// Shows the item's material on the renderer, the UI graphic and the text-mesh texts' font.
class ThemeMaterialBehaviour : public ThemeBehaviour {
public:
    Config::SkinType ItemSkinType() const override { return Config::SkinType::Material; }
    void SetTheme(Config::ThemeItem& item) override;
    using ThemeBehaviour::SetTheme;

    Engine::Ref<Engine::Graphic> uiRenderer;
    Engine::Ref<Engine::Renderer> renderer;
    Engine::Ref<Engine::TextMeshUI> tmproTextUI;
    Engine::Ref<Engine::TextMeshWorld> tmproText;
    ThemeAssetLoad<Engine::Material> loadHandle;

protected:
    void Awake() override;

private:
    void Show(Engine::Material* material);
};

/// Shows a legacy font on the legacy text and text mesh, then a text-mesh font asset on both
/// text-mesh texts.
class ThemeFontBehavior : public ThemeBehaviour {
public:
    Config::SkinType ItemSkinType() const override { return Config::SkinType::Font; }
    void SetTheme(Config::ThemeItem& item) override;
    using ThemeBehaviour::SetTheme;

    Engine::Ref<Engine::Text> _textComponent;
    Engine::Ref<Engine::TextMesh> _textMesh;
    ThemeAssetLoad<Engine::Font> _loadHandle;
    Engine::Ref<Engine::TextMeshWorld> _textMeshPro;
    Engine::Ref<Engine::TextMeshUI> _textMeshProUGUI;
    ThemeAssetLoad<Engine::TextMeshFontAsset> _loadTMPHandle;

protected:
    void Awake() override;
};

/// Shows an instance of the item's template object as a child of its object. The engine copies
/// templates, not live objects: with caching on, the template it loaded becomes the item's
/// cached object.
class ThemePrefabBehaviour : public ThemeBehaviour {
public:
    Config::SkinType ItemSkinType() const override { return Config::SkinType::Prefab; }
    void SetTheme(Config::ThemeItem& item) override;
    using ThemeBehaviour::SetTheme;

    Engine::Ref<Engine::GameObject> instantiatedObj;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    Engine::Task<void> Instantiate(std::string address);
    void Clear();
    void ReleasePending();
    std::vector<Engine::AsyncOperationHandle<Engine::Prefab*>> pending_;
};

/// A theme of a group by index, as a switch button names it.
struct SkinId {
    /// Not read.
    std::string id;
    int skinId = 0;
    int groupID = 0;
};

/// Activates a theme by index on click.
class ButtonSkinSwitch : public UI::ButtonClickListener {
public:
    SkinId skinId;
    void OnButtonClick() override;
};

}  // namespace Tavrick::Skins
