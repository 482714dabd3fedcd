/*
 * Exercises material properties, shader lookup, and the renderers, meshes, lines and command
 * buffers that work with them. Much of it concerns who owns what: renderers and filters share the
 * object they are given until material() or mesh() is asked for, which hands back a private copy.
 * Textures and command buffers are held without ownership, so the tests destroy them and check
 * that the holder stops listing them. Refused calls are checked through their return values or the
 * captured log.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

using MaterialTest = EngineTest;

TEST_F(MaterialTest, PropertiesByNameAndIdAreOneValue) {
    Material m;
    EXPECT_EQ(m.color(), Color::white());  // an unset colour reads white
    EXPECT_EQ(m.GetFloat("_EffectAmount"), 0.0f);
    EXPECT_EQ(m.mainTextureScale(), Vector2(1, 1));

    int id = Shader::PropertyToID("_EffectAmount");
    EXPECT_EQ(id, Shader::PropertyToID("_EffectAmount"));
    // Set by id and read back by name, so both must lead to the same stored value.
    m.SetFloat(id, 1.0f);
    EXPECT_EQ(m.GetFloat("_EffectAmount"), 1.0f);
    m.SetColor("_Color", Color::red());
    EXPECT_EQ(m.color(), Color::red());
    m.SetMainTextureOffset({0.25f, 0.5f});
    EXPECT_EQ(m.GetTextureOffset("_MainTex"), Vector2(0.25f, 0.5f));
    m.SetVector("_alphaMap_ST", {2, 3, 0.1f, 0.2f});
    EXPECT_EQ(m.GetVector("_alphaMap_ST"), Vector4(2, 3, 0.1f, 0.2f));

    auto tex = std::make_unique<Texture2D>(4, 4);
    m.SetTexture("_Mask", tex.get());
    EXPECT_EQ(m.GetTexture("_Mask"), tex.get());
    tex.reset();
    EXPECT_EQ(m.GetTexture("_Mask"), nullptr);  // a texture that goes reads null
}

TEST_F(MaterialTest, HasPropertyFollowsTheShaderAndWhatWasSet) {
    Shader* outline = Shader::Register("Test/Outline", {"_flatColor"});
    EXPECT_EQ(Shader::Find("Test/Outline"), outline);
    Material m(outline);
    EXPECT_TRUE(m.HasProperty("_flatColor"));
    EXPECT_FALSE(m.HasProperty("_MainTex"));
    // Even a null texture counts as set, so HasProperty turns true for a name the shader never
    // declared.
    m.SetTexture("_MainTex", nullptr);
    EXPECT_TRUE(m.HasProperty("_MainTex"));

    EXPECT_EQ(Shader::Find("Test/Missing"), nullptr);
    EXPECT_TRUE(logs.Has(LogType::Warning, "Shader.Find: no shader named \"Test/Missing\""));
    Material fallback(Shader::Find("Test/Missing"));  // a missing shader gives the standard one
    EXPECT_EQ(fallback.shader(), Shader::Standard());
}

TEST_F(MaterialTest, CopiesAreIndependent) {
    Material source;
    source.name = "Grey";
    source.SetFloat("_EffectAmount", 0.5f);
    Material copy(source);
    EXPECT_EQ(copy.name, "Grey");
    EXPECT_EQ(copy.GetFloat("_EffectAmount"), 0.5f);
    // The write comes after the copy, so a copy that shared its property storage would change
    // source too.
    copy.SetFloat("_EffectAmount", 1.0f);
    EXPECT_EQ(source.GetFloat("_EffectAmount"), 0.5f);
}

TEST_F(MaterialTest, SharedMaterialChangesEveryRendererAndInstanceOnlyItsOwn) {
    Material shared;
    shared.name = "Body";
    auto* a = GameObject::Create("A")->AddComponent<MeshRenderer>();
    auto* b = GameObject::Create("B")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(&shared);
    b->SetSharedMaterial(&shared);

    a->sharedMaterial()->SetColor(Color::blue());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::blue());

    // The first material() call clones the shared material and puts the clone in the renderer's
    // slot, so from here sharedMaterial() returns the clone as well and a no longer follows
    // changes to shared.
    Material* own = a->material();
    ASSERT_NE(own, &shared);
    EXPECT_EQ(own->name, "Body (Instance)");
    EXPECT_EQ(a->material(), own);  // made once
    EXPECT_EQ(a->sharedMaterial(), own);
    own->SetColor(Color::green());
    EXPECT_EQ(shared.color(), Color::blue());
    EXPECT_EQ(b->sharedMaterial()->color(), Color::blue());

    Material second;
    a->SetSharedMaterials({&shared, &second});
    // materials() clones each slot, so neither entry is the material passed in. b has its own list
    // and keeps its one entry.
    auto mats = a->materials();
    ASSERT_EQ(mats.size(), 2u);
    EXPECT_NE(mats[0], &shared);
    EXPECT_NE(mats[1], &second);
    EXPECT_EQ(b->materials().size(), 1u);
}

TEST_F(MaterialTest, RendererBoundsFollowTheTransform) {
    Mesh mesh;
    mesh.vertices = {{-1, -1, -1}, {1, 1, 1}, {1, -1, 0}};
    mesh.RecalculateBounds();
    EXPECT_TRUE(mesh.SetTriangles({0, 1, 2}, 0));
    // A refused call returns false, logs one error and adds no submesh, so the count stays at 1.
    EXPECT_FALSE(mesh.SetTriangles({0, 1, 7}, 1));  // an index past the vertices
    EXPECT_FALSE(mesh.SetTriangles({0, 1}, 1));     // not whole triangles
    EXPECT_EQ(mesh.subMeshCount(), 1);
    EXPECT_EQ(logs.CountOfType(LogType::Error), 2);

    GameObject* go = GameObject::Create("Box");
    go->AddComponent<MeshFilter>()->SetSharedMesh(&mesh);
    auto* r = go->AddComponent<MeshRenderer>();
    go->transform()->SetPosition({10, 0, 0});
    go->transform()->SetLocalScale({2, 1, 1});
    go->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    // The mesh spans 2 on each axis; the scale makes x 4, and the quarter turn about y then
    // carries that 4 onto z. The centre is the position, as the mesh is centred on its origin.
    Bounds b = r->bounds();
    EXPECT_NEAR(b.center.x, 10, 1e-4f);
    EXPECT_NEAR(b.size().x, 2, 1e-4f);  // x and z swap under the quarter turn
    EXPECT_NEAR(b.size().z, 4, 1e-4f);
    EXPECT_NEAR(b.size().y, 2, 1e-4f);

    // A filter's own mesh is a copy; the shared one stays as it was.
    Mesh* own = go->GetComponent<MeshFilter>()->mesh();
    ASSERT_NE(own, &mesh);
    own->vertices[0] = {5, 5, 5};
    EXPECT_EQ(mesh.vertices[0], Vector3(-1, -1, -1));
}

TEST_F(MaterialTest, LinePositionsAndBounds) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    // The count has to be set first: it makes the slots, here 0 and 1, that SetPosition may write.
    line->SetPositionCount(2);
    line->SetPosition(0, {0, 0, 0});
    line->SetPosition(1, {4, 2, 0});
    line->SetPosition(2, {9, 9, 9});  // past the end: refused
    EXPECT_TRUE(logs.HasSubstring(LogType::Error, "LineRenderer.SetPosition: index 2 is out of bounds"));
    EXPECT_EQ(line->GetPosition(1), Vector3(4, 2, 0));
    line->startWidth = 1.0f;
    line->endWidth = 0.0f;
    // The width runs linearly from start to end: 1 + (0 - 1) * 0.25 = 0.75.
    EXPECT_FLOAT_EQ(line->WidthAt(0.25f), 0.75f);
    line->transform()->SetPosition({100, 0, 0});  // world-space points ignore the object
    EXPECT_NEAR(line->bounds().center.x, 2, 1e-4f);
    line->useWorldSpace = false;
    // Now the points are local, so their middle, (0 + 4) / 2 = 2, is moved by the object's 100.
    EXPECT_NEAR(line->bounds().center.x, 102, 1e-4f);
    // A negative count is taken as 0.
    line->SetPositionCount(-3);
    EXPECT_EQ(line->positionCount(), 0);
}

TEST_F(MaterialTest, CommandBuffersRecordAndDropOutWhenGone) {
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    auto* r = GameObject::Create("R")->AddComponent<MeshRenderer>();
    Material mat;
    auto buffer = std::make_unique<CommandBuffer>("Outline");
    int map = Shader::PropertyToID("outlineMap");
    buffer->GetTemporaryRT(map, -4, -4, 0, FilterMode::Bilinear, RenderTextureFormat::ARGB32);
    buffer->SetRenderTarget(map);
    buffer->ClearRenderTarget(true, true, Color::clear());
    buffer->DrawRenderer(r, &mat, 2, 7);
    buffer->Blit(map, BuiltinRenderTextureType::CameraTarget, &mat, 6);
    ASSERT_EQ(buffer->commands().size(), 5u);
    // Recording stores the size as given: the negative value is kept and not turned into pixels
    // here.
    EXPECT_EQ(buffer->commands()[0].width, -4);
    EXPECT_EQ(buffer->commands()[3].renderer.Get(), r);
    EXPECT_EQ(buffer->commands()[3].submeshIndex, 2);
    EXPECT_EQ(buffer->commands()[4].target, RenderTargetIdentifier(BuiltinRenderTextureType::CameraTarget));

    cam->AddCommandBuffer(CameraEvent::AfterSkybox, buffer.get());
    // Buffers are filed by event, so one added for AfterSkybox does not show up under another.
    EXPECT_EQ(cam->GetCommandBuffers(CameraEvent::AfterSkybox).size(), 1u);
    EXPECT_TRUE(cam->GetCommandBuffers(CameraEvent::AfterForwardAlpha).empty());
    buffer.reset();
    EXPECT_EQ(cam->commandBufferCount(), 0);
}

}  // namespace
}  // namespace Engine
