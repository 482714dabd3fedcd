/*
 * Records rendering commands as plain data: each recording call appends one entry to a list, in
 * call order, and nothing is drawn or checked here. The recording methods go through Add, which
 * creates an entry of the given type with default fields, and then fill in the fields which that
 * type uses. A reader of the list must therefore look at an entry's type first to know which
 * fields count.
 */
#include "engine/render/CommandBuffer.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Engine {

// The reference points into the vector, so the next Add may invalidate it; callers fill it in at
// once and do not keep it.
RenderCommand& CommandBuffer::Add(RenderCommandType type) {
    RenderCommand& c = commands_.emplace_back();
    c.type = type;
    return c;
}

void CommandBuffer::GetTemporaryRT(int nameID, int width, int height, int depthBuffer, FilterMode filter,
                                   RenderTextureFormat format) {
    RenderCommand& c = Add(RenderCommandType::GetTemporaryRT);
    c.nameID = nameID;
    c.width = width;
    c.height = height;
    c.depthBuffer = depthBuffer;
    c.filter = filter;
    c.format = format;
}

void CommandBuffer::ReleaseTemporaryRT(int nameID) { Add(RenderCommandType::ReleaseTemporaryRT).nameID = nameID; }

void CommandBuffer::SetRenderTarget(RenderTargetIdentifier target) {
    Add(RenderCommandType::SetRenderTarget).target = target;
}

// The colour is stored even when clearColor is false, so a reader has to test the flag before
// using it.
void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, Color backgroundColor) {
    RenderCommand& c = Add(RenderCommandType::ClearRenderTarget);
    c.clearDepth = clearDepth;
    c.clearColor = clearColor;
    c.color = backgroundColor;
}

void CommandBuffer::DrawRenderer(Renderer* renderer, Material* material, int submeshIndex, int shaderPass) {
    RenderCommand& c = Add(RenderCommandType::DrawRenderer);
    c.renderer = renderer;
    c.material = material;
    c.submeshIndex = submeshIndex;
    c.pass = shaderPass;
}

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier dest, Material* material, int pass) {
    RenderCommand& c = Add(RenderCommandType::Blit);
    c.source = source;
    c.target = dest;
    c.material = material;
    c.pass = pass;
}

// The texture goes into the source field, as Blit's input does, and target keeps its default.
void CommandBuffer::SetGlobalTexture(int nameID, RenderTargetIdentifier value) {
    RenderCommand& c = Add(RenderCommandType::SetGlobalTexture);
    c.nameID = nameID;
    c.source = value;
}

void CommandBuffer::SetGlobalVector(int nameID, Vector4 value) {
    RenderCommand& c = Add(RenderCommandType::SetGlobalVector);
    c.nameID = nameID;
    c.vector = value;
}

void CommandBuffer::SetGlobalColor(int nameID, Color value) {
    RenderCommand& c = Add(RenderCommandType::SetGlobalColor);
    c.nameID = nameID;
    c.color = value;
}

void CommandBuffer::SetGlobalFloat(int nameID, float value) {
    RenderCommand& c = Add(RenderCommandType::SetGlobalFloat);
    c.nameID = nameID;
    c.value = value;
}

}  // namespace Engine
