/*
 * Records a two-part outline effect before each render of the component's own camera. The first
 * command buffer draws the objects registered in `OutlineManager` as flat colours, derives a mask
 * from them and blurs them through a chain of smaller images. The second composites the result at
 * a later camera event and releases the temporary images the first one requested, so the two
 * belong together. Enabling builds the material, property ids and buffers that recording needs;
 * disabling stops the recording before taking the buffers away.
 */
#include "game/sublevels/outline/OutlineCaster.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "game/sublevels/outline/OutlineManager.h"
#include "game/sublevels/outline/OutlineObject.h"

namespace Tavrick::Sublevels {

using Engine::BuiltinRenderTextureType;
using Engine::Color;
using Engine::FilterMode;
using Engine::RenderTextureFormat;

namespace {
// Pixels that no object draws stay zero in colour and in alpha.
const Color kClear{0, 0, 0, 0};
}

// Constructor and destructor are defined here because the header only forward-declares the types
// held by `std::unique_ptr`, and deleting them needs the complete types.
OutlineCaster::OutlineCaster() = default;
OutlineCaster::~OutlineCaster() = default;

void OutlineCaster::RegisterShader() {
    Engine::Shader* shader = Engine::Shader::Register(
        ShaderName, {"_Offset", "_MaskTex", "_Intensity", "_flatColor", "_alphaMap", "_alphaMap_ST",
                     "_SmallBlurryColorTex"});
    // 0-2 flat colour (occluded culled, occluded, unoccluded), 3 mask, 4-5 blur down and up,
    // 6 composite, 7-9 as 0-2 cut by the alpha map.
    shader->SetPassCount(PassCount);
}

// Before the first enable there is no material yet, so the value is only stored; `OnEnable` passes
// it on once `BlitMat` exists.
void OutlineCaster::SetColorIntensity(float value) {
    colorIntensity = value;
    if (BlitMat) BlitMat->SetFloat(intensityID, value);
}

void OutlineCaster::OnEnable() {
    cam = GetComponent<Engine::Camera>();
    // The flag is added with OR so depth modes already requested for this camera stay on.
    if (Engine::Camera* camera = cam.Get()) camera->depthTextureMode = camera->depthTextureMode | Engine::DepthTextureMode::Depth;
    RegisterShader();
    BlitMat = std::make_unique<Engine::Material>(Engine::Shader::Find(ShaderName));
    offsetID = Engine::Shader::PropertyToID("_Offset");
    maskMapID = Engine::Shader::PropertyToID("_MaskTex");
    intensityID = Engine::Shader::PropertyToID("_Intensity");
    outlineMap = Engine::Shader::PropertyToID("outlineMap");
    maskID = Engine::Shader::PropertyToID("maskMap");
    flatColorID = Engine::Shader::PropertyToID("_flatColor");
    alphaMapID = Engine::Shader::PropertyToID("_alphaMap");
    alphaMapstID = Engine::Shader::PropertyToID("_alphaMap_ST");
    smallBlurryColorSamplerID = Engine::Shader::PropertyToID("_SmallBlurryColorTex");
    SetDownScale(static_cast<float>(downScale));
    SetColorIntensity(colorIntensity);
    // Made on the first enable and kept across disables. Its single white pixel stands in for a
    // missing alpha map in `DrawObject`.
    if (!_neutralAlpha) {
        _neutralAlpha = std::make_unique<Engine::Texture2D>(1, 1);
        _neutralAlpha->SetPixel(0, 0, Color::white());
        _neutralAlpha->Apply();
    }

    buffer = std::make_unique<Engine::CommandBuffer>("Outline");
    finalBlitPassOnlyCommandBuffer = std::make_unique<Engine::CommandBuffer>("OutlineFinalBlit");
    if (Engine::Camera* camera = cam.Get()) {
        camera->AddCommandBuffer(bufferEvent, buffer.get());
        camera->AddCommandBuffer(finalBlitBufferEvent, finalBlitPassOnlyCommandBuffer.get());
    }
    Engine::Ref<OutlineCaster> self(this);
    // The event reports every camera, so the handler compares against its own and records once per
    // render of that camera. It holds a `Ref` and not `this`, and does nothing once the component
    // is gone.
    _preRender = Engine::Camera::onPreRender().Subscribe([self](Engine::Camera& camera) {
        OutlineCaster* caster = self.Get();
        if (caster && caster->cam.Get() == &camera) caster->DrawBuffer();
    });
}

void OutlineCaster::OnDisable() {
    // Unsubscribing comes first so that no render can start recording while the buffers are being
    // removed.
    _preRender.Reset();
    // The camera was given raw pointers, so the buffers must be detached from it before they are
    // destroyed below.
    if (Engine::Camera* camera = cam.Get()) {
        if (buffer) camera->RemoveCommandBuffer(bufferEvent, buffer.get());
        if (finalBlitPassOnlyCommandBuffer)
            camera->RemoveCommandBuffer(finalBlitBufferEvent, finalBlitPassOnlyCommandBuffer.get());
    }
    buffer.reset();
    finalBlitPassOnlyCommandBuffer.reset();
}

// Leaves the cleared image bound as the render target. The object draws rely on this: they name no
// target and land in whatever was cleared last.
void OutlineCaster::ClearTarget(int nameID) {
    buffer->SetRenderTarget(nameID);
    buffer->ClearRenderTarget(true, true, kClear);
}

// Records both buffers from scratch: flat colours, mask, blur, composite. Changes to the registry,
// `downScale` or `interation` therefore show up at the next render without any rebuild.
void OutlineCaster::DrawBuffer() {
    if (!buffer || !finalBlitPassOnlyCommandBuffer) return;
    // Without clearing, each frame's commands would be appended to those of the frames before.
    buffer->Clear();
    finalBlitPassOnlyCommandBuffer->Clear();

    // The size is a negated power of two: `downScale` 2 gives -4, and the blur levels continue
    // with -8 and -16. A negative `downScale` counts as 0 and gives -1.
    const int w = -(1 << std::max(downScale, 0));
    buffer->GetTemporaryRT(outlineMap, w, w, 0, FilterMode::Bilinear, RenderTextureFormat::ARGB32);
    ClearTarget(outlineMap);
    // Registry entries may refer to objects already gone and are skipped. Each material slot is
    // drawn as one submesh.
    for (const auto& ref : OutlineManager::Instance().objs) {
        const OutlineObject* obj = ref.Get();
        if (!obj) continue;
        for (int i = 0; i < static_cast<int>(obj->sharedMaterials.size()); ++i) DrawObject(*obj, i);
    }

    buffer->GetTemporaryRT(maskID, w, w, 0, FilterMode::Bilinear, RenderTextureFormat::R8);
    ClearTarget(maskID);
    // The mask comes from the unblurred image, so it keeps the objects' sharp shapes for the
    // composite.
    buffer->Blit(outlineMap, maskID, BlitMat.get(), 3);
    buffer->SetGlobalTexture(maskMapID, maskID);

    DualBlur(outlineMap);
    // The blur ends in its first level, which is why the front id is bound and not the last one.
    buffer->SetGlobalTexture(smallBlurryColorSamplerID, tempsRTs.front());

    finalBlitPassOnlyCommandBuffer->Blit(BuiltinRenderTextureType::None, BuiltinRenderTextureType::CameraTarget,
                                         BlitMat.get(), 6);
    // Released here and not in the first buffer because the composite above still reads the mask
    // and the blurred image through the global textures.
    finalBlitPassOnlyCommandBuffer->ReleaseTemporaryRT(outlineMap);
    finalBlitPassOnlyCommandBuffer->ReleaseTemporaryRT(maskID);
    for (int id : tempsRTs) finalBlitPassOnlyCommandBuffer->ReleaseTemporaryRT(id);
}

void OutlineCaster::DrawObject(const OutlineObject& obj, int submesh) {
    // `_occlusionCull` matters only together with `_occlusion`. An occluded object without culling
    // takes pass 1, and if transparent pass 1 + 7 = 8; an unoccluded one takes 2 or 9.
    int pass = !obj._occlusion ? 2 : (obj._occlusionCull ? 0 : 1);
    if (transparentSupported && obj._transparent) pass += 7;
    if (obj._transparent) {
        const Engine::Material* material = obj.sharedMaterials[submesh];
        if (material && material->HasProperty(obj.shaderPropertyNameID)) {
            const Engine::Vector2 scale = material->GetTextureScale(obj.shaderPropertyNameID);
            const Engine::Vector2 off = material->GetTextureOffset(obj.shaderPropertyNameID);
            buffer->SetGlobalTexture(alphaMapID, material->GetTexture(obj.shaderPropertyNameID));
            buffer->SetGlobalVector(alphaMapstID, {scale.x, scale.y, off.x, off.y});
        } else {
            // Without its own texture the object is cut by nothing, not by the previous one's.
            buffer->SetGlobalTexture(alphaMapID, _neutralAlpha.get());
            buffer->SetGlobalVector(alphaMapstID, {1, 1, 0, 0});
        }
    }
    buffer->SetGlobalColor(flatColorID, obj.color);
    buffer->DrawRenderer(obj.renderer.Get(), BlitMat.get(), submesh, pass);
}

// Scales `source` down through n levels and back up to the first. With n = 2 the path is source,
// level 0, level 1, level 0; with n = 1 the single downscale is already the result. `source`
// itself is not written.
void OutlineCaster::DualBlur(int source) {
    // Below one level there would be no result to composite.
    const int n = std::max(interation, 1);
    // The cache only grows, so lowering `interation` and raising it again builds no new names.
    while (static_cast<int>(_tempIdCache.size()) < n)
        _tempIdCache.push_back(Engine::Shader::PropertyToID("tempRT" + std::to_string(_tempIdCache.size())));
    // Holds exactly the levels requested this frame; `DrawBuffer` releases the images from this
    // same list.
    tempsRTs.assign(_tempIdCache.begin(), _tempIdCache.begin() + n);
    for (int k = 0; k < n; ++k) {
        const int size = -(1 << std::max(downScale + 1 + k, 0));
        buffer->GetTemporaryRT(tempsRTs[k], size, size, 0, FilterMode::Bilinear, RenderTextureFormat::ARGB32);
    }
    ClearTarget(tempsRTs[0]);
    buffer->Blit(source, tempsRTs[0], BlitMat.get(), 4);
    buffer->SetGlobalFloat(offsetID, offset);
    for (int k = 0; k + 1 < n; ++k) {
        ClearTarget(tempsRTs[k + 1]);
        buffer->Blit(tempsRTs[k], tempsRTs[k + 1], BlitMat.get(), 4);
    }
    // Runs from the smallest level upward, each step overwriting the next larger image, which the
    // way down has finished with.
    for (int k = n - 1; k >= 1; --k) {
        ClearTarget(tempsRTs[k - 1]);
        buffer->Blit(tempsRTs[k], tempsRTs[k - 1], BlitMat.get(), 5);
    }
}

}  // namespace Tavrick::Sublevels
