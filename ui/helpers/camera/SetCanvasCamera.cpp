#include "ui/helpers/CameraHelpers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/extensions/CameraExtensions.h"
#include "framework/extensions/EngineExtensions.h"
#include "ui/widgets/EnabledFollowers.h"

namespace Tavrick::Components {

namespace {

// A material of the image's own, so that changing it changes no other image.
Engine::Material* OwnMaterialOf(Engine::Image* image) {
    if (!image) return nullptr;
    Engine::Material* copy = UI::MakeOwnedMaterialCopy(image->gameObject(), *image->material());
    image->SetMaterial(copy);
    return copy;
}

float DeltaTime(bool unscaled) { return unscaled ? Engine::Time::unscaledDeltaTime : Engine::Time::deltaTime; }

}  // namespace

void ScreenAdjust::Awake() { currentCamera = GetComponent<Engine::Camera>(); }

void ScreenAdjust::Start() {
    auto* camera = currentCamera.Get();
    if (!camera || !camera->orthographic || Engine::Screen::height <= 0) return;
    float targetAspect = TargetWidth / TargetHeight;
    float screenAspect = static_cast<float>(Engine::Screen::width) / static_cast<float>(Engine::Screen::height);
    if (screenAspect < targetAspect) PixelsPerUnit /= targetAspect / screenAspect;
    camera->orthographicSize = TargetHeight / PixelsPerUnit / 2;
}

void PerspectiveCameraSetup::LateUpdate() {
    auto* target = _lookTarget.Get();
    if (!target) return;
    transform()->SetPosition(_shiftPos);
    if (_lockLookAt) {
        transform()->SetRotation(Engine::Quaternion::Euler(_xAngle, 0, 0));
    } else {
        transform()->LookAt(target->position(), _upAxis);
        _xAngle = transform()->eulerAngles().x;
    }
}

void FollowTarget::Update() {
    auto* t = target.Get();
    if (!t) return;
    Engine::Vector3 own = transform()->position(), goal = t->position();
    _destinationPosition = {FollowX ? goal.x : own.x, FollowY ? goal.y : own.y, FollowZ ? goal.z : own.z};
    if (lerpTime > 0) {
        float f = std::clamp(DeltaTime(unscaledTime) / lerpTime, 0.0f, 1.0f);
        transform()->SetPosition(own + (_destinationPosition - own) * f);
    } else {
        transform()->SetPosition(_destinationPosition);
    }
}

void FollowRotationToTarget::Update() {
    if (auto* p = targetPosition.Get()) transform()->SetPosition(p->position());
    auto* r = targetRotation.Get();
    if (!r) return;
    float d = Engine::Mathf::DeltaAngle(transform()->eulerAngles().y, r->eulerAngles().y);
    if (std::fabs(d) > angleSnap) transform()->Rotate({0, d * speed * Engine::Time::deltaTime, 0});
}

void Rotator::Update() {
    float dt = DeltaTime(unscaledTime);
    transform()->Rotate({xspeed * dt, yspeed * dt, zspeed * dt});
}

void MaterialAnimatorHelper::Start() { _targetMaterial = OwnMaterialOf(targetImage.Get()); }

void MaterialAnimatorHelper::Update() {
    if (!_targetMaterial || !targetImage) return;
    if (!_propertyOne.empty()) _targetMaterial->SetFloat(_propertyOne, _valueOne);
    if (!_propertyTwo.empty()) _targetMaterial->SetFloat(_propertyTwo, _valueTwo);
}

void AnimatedMaterial::Start() { _targetMaterial = OwnMaterialOf(targetImage.Get()); }

void AnimatedMaterial::Update() {
    if (!_targetMaterial || !targetImage || MaterialProperty.empty()) return;
    double t = UnscaledTime ? Engine::Time::unscaledTime : Engine::Time::time;
    _targetMaterial->SetFloat(MaterialProperty, static_cast<float>(t) * AnimationSpeed);
}

void MaterialAnimation::Start() { _targetMaterial = OwnMaterialOf(targetImage.Get()); }

void MaterialAnimation::OnEnable() { StartCoroutine(Sweep(), "Sweep"); }

Engine::Task<void> MaterialAnimation::Sweep() {
    for (;;) {
        _animated += Engine::Time::unscaledDeltaTime * AnimationSpeed;
        if (_animated <= 1) {
            if (_targetMaterial && targetImage)
                for (const std::string& property : MaterialProperties) _targetMaterial->SetFloat(property, _animated);
            co_await Engine::EndOfFrame();
        } else {
            _animated = 0;
            co_await Engine::WaitForSeconds(AnimationPauseTime);
        }
    }
}

void GradientQuad::Awake() {
    meshQuadComponent = GetComponent<Engine::MeshFilter>();
    ResetToBaseColor();
}

void GradientQuad::UpdateColor(Engine::Color topLeft, Engine::Color topRight, Engine::Color downLeft,
                               Engine::Color downRight) {
    auto* filter = meshQuadComponent.Get();
    Engine::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh) return;
    std::vector<Engine::Color> colors(mesh->vertices.size(), Engine::Color::clear());
    const Engine::Color corners[4] = {downLeft, topRight, downRight, topLeft};
    for (size_t i = 0; i < colors.size() && i < 4; ++i) colors[i] = corners[i];
    mesh->colors = std::move(colors);
}

ScreenShootQuadCamera::ScreenShootQuadCamera() = default;
ScreenShootQuadCamera::~ScreenShootQuadCamera() = default;

void ScreenShootQuadCamera::ResetPreviewTexture() { _previewTexture.reset(); }

void ScreenShootQuadCamera::Awake() {
    _camera = GetComponent<Engine::Camera>();
    gameObject()->SetActive(false);
}

Engine::Texture2D* ScreenShootQuadCamera::TakeScreenShoot(int resolution) {
    gameObject()->SetActive(true);
    auto* camera = _camera.Get();
    _previewRenderTexture = std::make_unique<Engine::RenderTexture>(resolution, resolution, 0, Engine::RenderTextureFormat::ARGB32);
    _previewRenderTexture->name = "_ScreenShootQuadCameraRenderTexture";
    _previewRenderTexture->wrapMode = Engine::TextureWrapMode::Clamp;
    if (camera) camera->SetTargetTexture(_previewRenderTexture.get());
    if (!_previewTexture) {
        _previewTexture = std::make_unique<Engine::Texture2D>(resolution, resolution, Engine::TextureFormat::RGB24, false);
        _previewTexture->name = "ScreenShootQuadCamera _previewTexture";
        _previewTexture->anisoLevel = 0;
        _previewTexture->wrapMode = Engine::TextureWrapMode::Clamp;
    }
    if (camera) camera->Render();
    Engine::RenderTexture::SetActive(_previewRenderTexture.get());
    _previewTexture->ReadPixels({0, 0, static_cast<float>(resolution), static_cast<float>(resolution)}, 0, 0);
    _previewTexture->Apply();
    gameObject()->SetActive(false);
    return _previewTexture.get();
}

void ScreenShootQuadCamera::OnDisable() {
    Engine::RenderTexture::SetActive(nullptr);
    if (auto* camera = _camera.Get()) camera->SetTargetTexture(nullptr);
    _previewRenderTexture.reset();
}

void BoundsHelper::ResetToDefaults() {
    _centerShift = {};
    _size = {};
    _prevSize.reset();
    _prevCenter.reset();
    _autoBounds = true;
}

void BoundsHelper::Awake() {
    _prevSize.reset();
    _prevCenter.reset();
    Setup();
}

void BoundsHelper::Setup() {
    Engine::Vector3 at = transform()->position();
    if (_autoBounds) {
        aabb = EngineExtensions::GetCalculatedBounds(transform());
        aabb.center = {at.x, aabb.center.y, at.z};
    } else {
        aabb.center = at;
    }
    // Offsets apply to the first measure, so repeated set-ups do not pile them up.
    if (_size != Engine::Vector3{}) {
        if (!_prevSize) _prevSize = aabb.size();
        aabb.extents = (*_prevSize + _size) * 0.5f;
    }
    if (_centerShift != Engine::Vector3{}) {
        if (!_prevCenter) _prevCenter = aabb.center;
        aabb.center = *_prevCenter + _centerShift;
    }
}

float BoundsHelper::Width() const { return std::fabs(aabb.size().x); }
float BoundsHelper::Height() const { return std::fabs(aabb.size().y); }

void FitCameraToBounds::Awake() { _camera = GetComponent<Engine::Camera>(); }

void FitCameraToBounds::FitToBounds() {
    auto* bounds = Bounds.Get();
    auto* camera = _camera.Get();
    if (!bounds || !camera) return;
    if (_distance <= 0) _distance = Engine::Vector3::Distance(camera->transform()->position(), bounds->aabb.center);
    if (_aspect > 0) {
        CameraExtensions::CalcFOV(*camera, _defaultFov, _aspect);
    } else {
        camera->fieldOfView = _defaultFov;
        CameraExtensions::FitPerspective(*camera, _distance, bounds->aabb);
    }
}

void ParallaxGyroscope::Start() {
    startPosition = transform()->position();
    startAcceleration = Engine::Input::acceleration();
}

void ParallaxGyroscope::Update() {
    Engine::Vector3 a = Engine::Input::acceleration();
    float dx = std::clamp(a.x - startAcceleration.x, -_limitX, _limitX);
    float dy = std::clamp(a.y - startAcceleration.y, -_limitY, _limitY);
    Engine::Vector3 goal{startPosition.x - dx * _multyplierX, startPosition.y - dy * _multyplierY, startPosition.z};
    Engine::Vector3 position = transform()->position();
    if (Engine::Vector3::Distance(position, goal) > _minAcceleration)
        transform()->SetPosition(position + (goal - position) * (_speed * Engine::Time::unscaledDeltaTime));
}

}  // namespace Tavrick::Components

namespace Game::Helpers {

void SetCanvasCamera::Awake() {
    auto* canvas = GetComponent<Engine::Canvas>();
    if (!canvas || canvas->renderMode != Engine::RenderMode::ScreenSpaceOverlay) return;
    canvas->renderMode = Engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = _camera ? _camera.Get() : Engine::Camera::main();
    canvas->planeDistance = _planeDistance;
}

void SetCanvasCamera::Start() { Engine::Destroy(this); }

void UISpriteAnimationHelper::Awake() { _source = GetComponent<Engine::Image>(); }

void UISpriteAnimationHelper::OnEnable() {
    if (_autoStart) StartAnimation();
}

void UISpriteAnimationHelper::StartAnimation() {
    _animation.Stop();
    _animation = StartCoroutine(Animate(), "Animate");
}

Engine::Task<void> UISpriteAnimationHelper::Animate() {
    if (_frames.empty()) co_return;
    do {
        for (const auto& frame : _frames) {
            if (_delay > 0) co_await Engine::WaitForSeconds(_delay);
            else co_await Engine::NextFrame();
            if (auto* image = _source.Get()) image->SetOverrideSprite(frame.Get());
        }
    } while (_loop);
}

}  // namespace Game::Helpers

namespace Tavrick::Game::Helpers {

void SetSharedMaterial::Update() {
    if (!_update || !_material) return;
    _update = false;
    for (auto* renderer : GetComponentsInChildren<Engine::Renderer>(true)) renderer->SetSharedMaterial(_material.Get());
}

}  // namespace Tavrick::Game::Helpers
