/*
 * Puts a theme item on concrete targets: colours, sprites, materials, fonts and template
 * instances. `Awake` fills target references left empty from the component's own object, and
 * `SetTheme` then writes to those that exist. For assets, it first tries the one cached in the
 * item; otherwise it loads by the item's resource path, shows the result and offers it to the item
 * through `SetPreloaded`. Templates use a coroutine and a list of pending handles instead of
 * `ThemeAssetLoad`, since several of their loads may overlap.
 */
#include "economy/skins/themes/ThemeComponents.h"

#include "economy/skins/SkinsManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Tavrick::Skins {

namespace {
/// The item's cached asset as T; a destroyed or other kind of asset counts as none.
template <class T>
T* Cached(const Config::ThemeItem& item) {
    // The cast gives null both for an empty cache and for an asset of another kind, and callers
    // treat either as a reason to load.
    return dynamic_cast<T*>(item.PreloadAsset.Get());
}
// A reference that is already set wins, so a component can theme a target on another object; a
// missing component leaves the field null.
template <class T>
void TakeOwn(Engine::Ref<T>& field, Engine::GameObject* go) {
    if (!field) field = go->GetComponent<T>();
}
}  // namespace

// ---- colour ---------------------------------------------------------------------------------

void ThemeColorBehaviour::Awake() {
    Engine::GameObject* go = gameObject();
    TakeOwn(_spriteRenderer, go);
    TakeOwn(_graphic, go);
    TakeOwn(_textComponent, go);
    TakeOwn(_textMesh, go);
    TakeOwn(_textMeshProUGUI, go);
    TakeOwn(_camera, go);
}

// The colour is in the item itself, so the change is complete on return, with nothing pending.
void ThemeColorBehaviour::SetTheme(Config::ThemeItem& item) {
    const Engine::Color c = item.GetColor();
    if (_spriteRenderer) _spriteRenderer->color = c;
    if (_graphic) _graphic->SetColor(c);
    if (_textComponent) _textComponent->SetColor(c);
    if (_textMesh) _textMesh->color = c;
    if (_textMeshProUGUI) _textMeshProUGUI->SetColor(c);
    if (_camera) _camera->backgroundColor = c;
}

// ---- image ----------------------------------------------------------------------------------

void ThemeImageBehaviour::Awake() {
    TakeOwn(_image, gameObject());
    if (!_image) Engine::Debug::LogError("[ThemeImageBehaviour] no UI image on " + gameObject()->name, this);
}

void ThemeImageBehaviour::Show(Engine::Sprite* sprite) {
    if (!_image) return;
    if (_override) _image->SetOverrideSprite(sprite);
    else _image->SetSprite(sprite);
}

void ThemeImageBehaviour::SetTheme(Config::ThemeItem& item) {
    if (auto* sprite = Cached<Engine::Sprite>(item)) return Show(sprite);
    // Capturing `this` is sound because the load handle is a member: its destructor drops the
    // subscription, so the callback can't outlive the component. Starting again also drops the
    // earlier callback, so a slow load of a previous theme can't overwrite a newer one.
    _loadHandle.Start(item.ResourcePath, [this](Engine::Sprite* sprite) {
        Show(sprite);
        // Showing doesn't depend on this call, which does nothing while caching is off.
        SetPreloaded(sprite);
    });
}

// ---- sprite renderer ------------------------------------------------------------------------

void ThemeSpriteRendererBehaviour::Awake() {
    TakeOwn(_spriteRenderer, gameObject());
    if (!_spriteRenderer)
        Engine::Debug::LogError("[ThemeSpriteRendererBehaviour] no sprite renderer on " + gameObject()->name, this);
}

void ThemeSpriteRendererBehaviour::SetTheme(Config::ThemeItem& item) {
    if (auto* sprite = Cached<Engine::Sprite>(item)) {
        if (_spriteRenderer) _spriteRenderer->SetSprite(sprite);
        return;
    }
    // The renderer is tested again inside the callback, as it may have gone while the sprite was
    // loading.
    _loadHandle.Start(item.ResourcePath, [this](Engine::Sprite* sprite) {
        if (_spriteRenderer) _spriteRenderer->SetSprite(sprite);
        SetPreloaded(sprite);
    });
}

// ---- material -------------------------------------------------------------------------------

void ThemeMaterialBehaviour::Awake() {
    Engine::GameObject* go = gameObject();
    TakeOwn(uiRenderer, go);
    TakeOwn(renderer, go);
    TakeOwn(tmproTextUI, go);
    TakeOwn(tmproText, go);
    // A missing renderer is only logged; the other targets found still take the material.
    if (!renderer) Engine::Debug::LogError("[ThemeMaterialBehaviour] no renderer on " + go->name, this);
}

void ThemeMaterialBehaviour::Show(Engine::Material* material) {
    if (renderer) renderer->SetMaterial(material);
    if (uiRenderer) uiRenderer->SetMaterial(material);
    if (tmproTextUI) tmproTextUI->SetFontSharedMaterial(material);
    if (tmproText) tmproText->SetFontSharedMaterial(material);
}

void ThemeMaterialBehaviour::SetTheme(Config::ThemeItem& item) {
    if (auto* material = Cached<Engine::Material>(item)) return Show(material);
    loadHandle.Start(item.ResourcePath, [this](Engine::Material* material) {
        Show(material);
        SetPreloaded(material);
    });
}

// ---- font -----------------------------------------------------------------------------------

void ThemeFontBehavior::Awake() {
    Engine::GameObject* go = gameObject();
    TakeOwn(_textComponent, go);
    TakeOwn(_textMesh, go);
    TakeOwn(_textMeshPro, go);
    TakeOwn(_textMeshProUGUI, go);
}

void ThemeFontBehavior::SetTheme(Config::ThemeItem& item) {
    // First pass: a legacy font for the legacy text and the text mesh.
    if (_textComponent || _textMesh) {
        // The item holds a single cached asset. On an object with both legacy and text-mesh texts,
        // at most one of the two passes can find its kind there, and the other one loads.
        if (auto* font = Cached<Engine::Font>(item)) {
            if (_textComponent) _textComponent->SetFont(font);
            if (_textMesh) _textMesh->font = font;
        } else {
            _loadHandle.Start(item.ResourcePath, [this](Engine::Font* font) {
                if (_textComponent) _textComponent->SetFont(font);
                else if (_textMesh) _textMesh->font = font;
                SetPreloaded(font);
            });
        }
    }
    // Second pass: a text-mesh font asset for both text-mesh texts.
    if (_textMeshPro || _textMeshProUGUI) {
        auto show = [this](Engine::TextMeshFontAsset* font) {
            if (_textMeshPro) _textMeshPro->SetFont(font);
            if (_textMeshProUGUI) _textMeshProUGUI->SetFont(font);
        };
        if (auto* font = Cached<Engine::TextMeshFontAsset>(item)) {
            show(font);
        } else {
            // This pass has a handle of its own, because both loads may run at once and must not
            // cancel each other.
            _loadTMPHandle.Start(item.ResourcePath, [this, show](Engine::TextMeshFontAsset* font) {
                show(font);
                SetPreloaded(font);
            });
        }
    }
}

// ---- template -------------------------------------------------------------------------------

void ThemePrefabBehaviour::SetTheme(Config::ThemeItem& item) {
    if (auto* prefab = Cached<Engine::Prefab>(item)) {
        // The old view goes first: `Clear` destroys every child, so calling it after instantiating
        // would remove the new instance too.
        Clear();
        Engine::GameObject* instance = Engine::Instantiate(*prefab, transform());
        if (instance) {
            instance->transform()->SetLocalPosition(Engine::Vector3::zero());
            instance->transform()->SetLocalRotation(Engine::Quaternion::identity());
        }
        instantiatedObj = instance;
        return;
    }
    // The path is copied into the coroutine, which runs on after this call and so must not depend
    // on the item's string.
    StartCoroutine(Instantiate(item.ResourcePath));
}

Engine::Task<void> ThemePrefabBehaviour::Instantiate(std::string address) {
    // Overlapping applications each finish; the one that completes last stays. The routine
    // ends with the component, so nothing is built for a disabled or destroyed one.
    auto handle = Engine::Addressables::LoadAssetAsync<Engine::Prefab>(address);
    // If the component is disabled during the wait, the lines after it never run; the copy in this
    // list lets `ReleasePending` release the load.
    pending_.push_back(handle);
    Engine::Prefab* prefab = co_await handle;
    // From here on this routine alone owns the handle. Leaving it in the list would let
    // `ReleasePending` release it a second time.
    std::erase_if(pending_, [&](const auto& h) { return h.Operation() == handle.Operation(); });
    // Runs even when the load gave no template, so a failed load leaves the object empty instead
    // of showing the previous theme.
    Clear();
    if (prefab) {
        Engine::GameObject* instance = Engine::Instantiate(*prefab, transform());
        instantiatedObj = instance;
        if (instance) SetPreloaded(prefab);
    }
    if (handle.IsValid()) Engine::Addressables::Release(handle);
}

void ThemePrefabBehaviour::Clear() {
    if (Engine::GameObject* old = instantiatedObj.Get()) {
        if (!Engine::Addressables::ReleaseInstance(old)) Engine::Destroy(old);
    }
    instantiatedObj = nullptr;
    Engine::Transform* t = transform();
    // Counting down keeps the remaining indices valid whether or not a destroyed child leaves the
    // list at once. Children placed by hand are removed as well.
    for (int i = t->childCount() - 1; i >= 0; --i) Engine::Destroy(t->GetChild(i)->gameObject());
}

void ThemePrefabBehaviour::ReleasePending() {
    for (const auto& handle : pending_)
        if (handle.IsValid()) Engine::Addressables::Release(handle);
    pending_.clear();
}

void ThemePrefabBehaviour::OnDisable() {
    // Only unfinished loads are dropped; an instance already shown stays in place while the
    // component is disabled.
    ReleasePending();
    ThemeBehaviour::OnDisable();
}

// The list is empty if disabling already released it, so a second pass does nothing.
void ThemePrefabBehaviour::OnDestroy() { ReleasePending(); }

// ---- switch button --------------------------------------------------------------------------

void ButtonSkinSwitch::OnButtonClick() { SkinsManager::SetActiveSkin(skinId.skinId, skinId.groupID); }

}  // namespace Tavrick::Skins
