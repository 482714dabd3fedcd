/*
 * Checks the command lists that the outline caster records for its camera. Objects built by a
 * helper enter a global registry when they are enabled, the caster draws what is registered, and
 * the tests read back two buffers: one with the outline and blur work, the other with the final
 * blit and the texture releases. Several tests call the draw step directly instead of running a
 * frame, so they compare the result of exactly that call.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "game/sublevels/outline/OutlineCaster.h"
#include "game/sublevels/outline/OutlineManager.h"
#include "game/sublevels/outline/OutlineObject.h"
#include "tests/game/sublevels/SublevelsFixture.h"

namespace {

using namespace Tavrick::Sublevels;
using Engine::CommandBuffer;
using Engine::GameObject;
using Engine::RenderCommand;
using Engine::RenderCommandType;
using Engine::Shader;

class OutlineCasterTest : public SublevelsTest::SublevelsFixture {
protected:
    void SetUp() override {
        SublevelsFixture::SetUp();
        // The manager is one instance for the whole test program. Entries left by an earlier test
        // would add draws to the lists that are compared here command by command.
        OutlineManager::Instance().objs.clear();
        OutlineCaster::RegisterShader();
        GameObject* camObject = Make("Camera");
        camera = camObject->AddComponent<Engine::Camera>();
        caster = camObject->AddComponent<OutlineCaster>();
    }

    // Builds a registered object with one fresh material per submesh. The materials go to the end
    // of `owned`, so with one material per object owned[0] belongs to the first object built and
    // owned[1] to the second.
    OutlineObject* Outlined(const std::string& name, int materials, bool transparent = false) {
        GameObject* go = Make(name);
        auto* renderer = go->AddComponent<Engine::MeshRenderer>();
        std::vector<Engine::Material*> shared;
        for (int i = 0; i < materials; ++i) {
            // The renderer is given raw pointers. Each material has its own allocation, so those
            // pointers stay valid when `owned` grows and moves its elements.
            owned.push_back(std::make_unique<Engine::Material>(Shader::Standard()));
            shared.push_back(owned.back().get());
        }
        renderer->SetSharedMaterials(shared);
        // The object is inactive while the component is added, so that enabling happens only at
        // SetActive(true), with the materials and `_transparent` already in place.
        go->SetActive(false);
        auto* outline = go->AddComponent<OutlineObject>();
        outline->_transparent = transparent;
        go->SetActive(true);
        return outline;
    }
    const std::vector<RenderCommand>& Main() const { return caster->buffer->commands(); }
    const std::vector<RenderCommand>& Final() const { return caster->finalBlitPassOnlyCommandBuffer->commands(); }
    // Counts in the main buffer only; the final blit lives in the other buffer and is not
    // included.
    int Count(RenderCommandType type) const {
        int n = 0;
        for (const auto& c : Main()) n += c.type == type ? 1 : 0;
        return n;
    }

    Engine::Camera* camera = nullptr;
    OutlineCaster* caster = nullptr;
    std::vector<std::unique_ptr<Engine::Material>> owned;
};

// With no object registered, a plain frame must still record commands. Disabling the caster has to
// take both buffers off the camera again, hence the count of 0.
TEST_F(OutlineCasterTest, AttachesBothBuffersAndRecordsBeforeEveryRender) {
    EXPECT_EQ(Shader::Find(OutlineCaster::ShaderName)->passCount(), 10);
    ASSERT_EQ(camera->GetCommandBuffers(Engine::CameraEvent::AfterSkybox).size(), 1u);
    EXPECT_EQ(camera->GetCommandBuffers(Engine::CameraEvent::AfterSkybox)[0]->name, "Outline");
    ASSERT_EQ(camera->GetCommandBuffers(Engine::CameraEvent::AfterForwardAlpha).size(), 1u);
    EXPECT_EQ(camera->GetCommandBuffers(Engine::CameraEvent::AfterForwardAlpha)[0]->name, "OutlineFinalBlit");
    // The mode is a set of flags, so only the depth bit is tested and other bits may be set as
    // well.
    EXPECT_TRUE((camera->depthTextureMode & Engine::DepthTextureMode::Depth) == Engine::DepthTextureMode::Depth);
    EXPECT_FLOAT_EQ(caster->BlitMat->GetFloat("_Intensity"), 3.0f);
    Step();
    EXPECT_FALSE(Main().empty());  // recorded in the draw phase, with nothing registered
    caster->SetEnabled(false);
    EXPECT_EQ(camera->commandBufferCount(), 0);
}

// Turns each recorded command into a short line of text, so that a mismatch shows the whole
// sequence. The order matters: a target has to be obtained before it is drawn to, and the outline
// map must be filled before the mask and blur blits read it.
TEST_F(OutlineCasterTest, ExactCommandsForOneObject) {
    OutlineObject* obj = Outlined("Bin", 1);
    obj->color = Engine::Color::red();
    obj->_occlusion = true;
    obj->_occlusionCull = true;
    caster->DrawBuffer();
    const int outline = Shader::PropertyToID("outlineMap");
    const int mask = Shader::PropertyToID("maskMap");
    const int t0 = Shader::PropertyToID("tempRT0");
    const int t1 = Shader::PropertyToID("tempRT1");
    std::vector<std::string> got;
    for (const RenderCommand& c : Main()) {
        std::string line;
        switch (c.type) {
            case RenderCommandType::GetTemporaryRT:
                line = "get " + Shader::IDToProperty(c.nameID) + " " + std::to_string(c.width) + " " +
                       std::to_string(static_cast<int>(c.format));
                break;
            case RenderCommandType::SetRenderTarget: line = "target " + Shader::IDToProperty(c.target.nameID); break;
            case RenderCommandType::ClearRenderTarget: line = "clear"; break;
            case RenderCommandType::SetGlobalColor: line = "color " + Shader::IDToProperty(c.nameID); break;
            case RenderCommandType::DrawRenderer:
                line = "draw " + std::to_string(c.submeshIndex) + " pass " + std::to_string(c.pass);
                break;
            case RenderCommandType::Blit:
                line = "blit " + Shader::IDToProperty(c.source.nameID) + ">" + Shader::IDToProperty(c.target.nameID) +
                       " pass " + std::to_string(c.pass);
                break;
            case RenderCommandType::SetGlobalTexture: line = "texture " + Shader::IDToProperty(c.nameID); break;
            case RenderCommandType::SetGlobalFloat: line = "float " + Shader::IDToProperty(c.nameID); break;
            default: line = "other"; break;
        }
        got.push_back(line);
    }
    // Two blur levels are expected. The sizes go -4 for the outline map, then -8 and -16 for the
    // two temporaries. The chain copies the outline into tempRT0, goes down into tempRT1 with pass
    // 4 and comes back up into tempRT0 with pass 5, so the last texture set is the blurred one.
    const std::vector<std::string> expected = {
        "get outlineMap -4 0", "target outlineMap", "clear",
        "color _flatColor", "draw 0 pass 0",
        "get maskMap -4 16", "target maskMap", "clear",
        "blit outlineMap>maskMap pass 3", "texture _MaskTex",
        "get tempRT0 -8 0", "get tempRT1 -16 0",
        "target tempRT0", "clear", "blit outlineMap>tempRT0 pass 4", "float _Offset",
        "target tempRT1", "clear", "blit tempRT0>tempRT1 pass 4",
        "target tempRT0", "clear", "blit tempRT1>tempRT0 pass 5",
        "texture _SmallBlurryColorTex",
    };
    EXPECT_EQ(got, expected);
    // One blit to the camera and four releases. They sit in the later buffer because the final
    // blit still needs the textures that the main buffer produced.
    ASSERT_EQ(Final().size(), 5u);
    EXPECT_EQ(Final()[0].type, RenderCommandType::Blit);
    EXPECT_EQ(Final()[0].pass, 6);
    EXPECT_EQ(Final()[0].target.type, Engine::BuiltinRenderTextureType::CameraTarget);
    std::vector<int> released;
    for (size_t i = 1; i < Final().size(); ++i) released.push_back(Final()[i].nameID);
    EXPECT_EQ(released, (std::vector<int>{outline, mask, t0, t1}));
    // Entry 3 follows get, target and clear: it is the object's own colour, set just before its
    // draw.
    EXPECT_EQ(Main()[3].color, Engine::Color::red());
}

TEST_F(OutlineCasterTest, EachSubMeshIsDrawnWithItsPass) {
    struct Case {
        bool occlusion, cull, transparent, supported;
        int pass;
    };
    // For supported objects the flags alone choose the pass: opaque gives 2, 0 or 1, transparent
    // gives 9 or 7. The last row has a transparent object on a caster without that support, which
    // falls back to 2, the same pass as the plain opaque row.
    const std::vector<Case> cases = {
        {false, false, false, true, 2}, {true, true, false, true, 0}, {true, false, false, true, 1},
        {false, false, true, true, 9},  {true, true, true, true, 7},  {false, false, true, false, 2},
    };
    for (const Case& c : cases) {
        OutlineObject* obj = Outlined("Part", 3, c.transparent);
        obj->_occlusion = c.occlusion;
        obj->_occlusionCull = c.cull;
        caster->transparentSupported = c.supported;
        caster->DrawBuffer();
        std::vector<std::pair<int, int>> draws;
        for (const RenderCommand& r : Main())
            if (r.type == RenderCommandType::DrawRenderer) draws.emplace_back(r.submeshIndex, r.pass);
        EXPECT_EQ(draws, (std::vector<std::pair<int, int>>{{0, c.pass}, {1, c.pass}, {2, c.pass}})) << c.pass;
        // Destroyed at once, so that the next case finds only its own object registered and its
        // three draws stay the complete list.
        Engine::DestroyImmediate(obj->gameObject());
    }
}

// Each transparent object must set both the map and its scale and offset. Otherwise the second
// object would be drawn with the global values left by the first.
TEST_F(OutlineCasterTest, TransparentObjectWithoutTheTextureGetsANeutralAlphaMap) {
    OutlineObject* textured = Outlined("Textured", 1, true);
    Engine::Texture2D leaves(4, 4);
    owned[0]->SetTexture("_MainTex", &leaves);
    owned[0]->SetTextureScale("_MainTex", {2, 3});
    owned[0]->SetTextureOffset("_MainTex", {0.5f, 0.25f});
    // The texture was assigned after the object had been enabled, so it is disabled and enabled
    // again to register with the texture in place.
    textured->OnDisable();
    textured->OnEnable();
    Engine::Shader::Register("Tests/NoTexture");
    OutlineObject* bare = Outlined("Bare", 1, true);
    owned[1]->SetShader(Shader::Find("Tests/NoTexture"));
    caster->DrawBuffer();
    std::vector<const RenderCommand*> maps, sts;
    for (const RenderCommand& c : Main()) {
        if (c.type == RenderCommandType::SetGlobalTexture && c.nameID == caster->alphaMapID) maps.push_back(&c);
        if (c.type == RenderCommandType::SetGlobalVector && c.nameID == caster->alphaMapstID) sts.push_back(&c);
    }
    ASSERT_EQ(maps.size(), 2u);
    ASSERT_EQ(sts.size(), 2u);
    EXPECT_EQ(maps[0]->source.texture, &leaves);
    // Scale fills x and y, offset fills z and w: {2, 3} and {0.5, 0.25} become {2, 3, 0.5, 0.25}.
    // The neutral value for the bare object is scale 1 and offset 0.
    EXPECT_EQ(sts[0]->vector, (Engine::Vector4{2, 3, 0.5f, 0.25f}));
    EXPECT_NE(maps[1]->source.texture, &leaves);
    EXPECT_NE(maps[1]->source.texture, nullptr);
    EXPECT_EQ(sts[1]->vector, (Engine::Vector4{1, 1, 0, 0}));
    (void)bare;
}

TEST_F(OutlineCasterTest, BlurLevelsFollowInteration) {
    struct Case {
        float written;
        int stored;
        int images;
    };
    // The written float is truncated, so 3.7 is stored as 3. A stored 0 still gives one blur
    // image. For three images the blits are one for the mask, one copy in and 2 * 2 steps, 6 in
    // all.
    for (const Case& c : std::vector<Case>{{1, 1, 1}, {0, 0, 1}, {3.7f, 3, 3}}) {
        caster->SetInteration(c.written);
        EXPECT_EQ(caster->interation, c.stored);
        caster->DrawBuffer();
        EXPECT_EQ(static_cast<int>(caster->tempsRTs.size()), c.images) << c.written;
        // One copy in, then one down and one up step per further level.
        EXPECT_EQ(Count(RenderCommandType::Blit), 1 + 1 + 2 * (c.images - 1)) << c.written;
    }
    caster->SetDownScale(2.9f);
    EXPECT_EQ(caster->downScale, 2);
    EXPECT_FLOAT_EQ(caster->DownScale(), 2.0f);
}

// Enabling appends at the end, so switching A off and on moves it behind B. Deactivating the game
// object removes its entry just as disabling the component does.
TEST_F(OutlineCasterTest, RegistryKeepsEnablingOrder) {
    OutlineObject* a = Outlined("A", 1);
    OutlineObject* b = Outlined("B", 1);
    a->SetEnabled(false);
    a->SetEnabled(true);
    auto& objs = OutlineManager::Instance().objs;
    ASSERT_EQ(objs.size(), 2u);
    EXPECT_EQ(objs[0].Get(), b);
    EXPECT_EQ(objs[1].Get(), a);
    b->gameObject()->SetActive(false);
    EXPECT_EQ(objs.size(), 1u);
}

}  // namespace
