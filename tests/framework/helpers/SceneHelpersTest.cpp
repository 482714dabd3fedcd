/*
 * Checks two helpers that alter rendering assets, above all which copy they alter: the object's
 * own or the one shared between objects. The shared material and the source mesh are locals of the
 * test, attached by pointer, so a write that reaches them can be read back directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/testing/EngineTest.h"
#include "framework/helpers/ChangeMaterialColor.h"
#include "framework/helpers/FlipMeshHelper.h"

using Engine::Color;
using Engine::GameObject;
using Engine::Vector3;

class SceneHelpersTest : public Engine::EngineTest {};

TEST_F(SceneHelpersTest, ChangeMaterialColorOwnCopyOrShared) {
    Engine::Material shared;
    auto* first = GameObject::Create("First")->AddComponent<Engine::MeshRenderer>();
    auto* second = GameObject::Create("Second")->AddComponent<Engine::MeshRenderer>();
    first->SetSharedMaterial(&shared);
    second->SetSharedMaterial(&shared);

    auto* own = first->gameObject()->AddComponent<Tavrick::Helpers::ChangeMaterialColor>();
    own->ChangeColor(Color::red());
    EXPECT_EQ(first->material()->color(), Color::red());
    // Still white, so the red went into a copy belonging to the first renderer.
    EXPECT_EQ(shared.color(), Color::white());

    auto* all = second->gameObject()->AddComponent<Tavrick::Helpers::ChangeMaterialColor>();
    // With the flag set, the colour is written into the shared material itself.
    all->_changeSharedMaterial = true;
    all->ChangeColor(Color::blue());
    EXPECT_EQ(shared.color(), Color::blue());
    EXPECT_EQ(second->sharedMaterial()->color(), Color::blue());

    // No renderer anywhere: nothing happens.
    GameObject::Create("Bare")->AddComponent<Tavrick::Helpers::ChangeMaterialColor>()->ChangeColor(
        Color::red());
}

TEST_F(SceneHelpersTest, FlipMirrorsItsOwnMeshAndReversesWindingOnOddFlips) {
    Engine::Mesh source;
    source.vertices = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    source.SetTriangles({0, 1, 2});
    auto* go = GameObject::Create("Flip");
    // Kept inactive while it is put together, so the filter already has its mesh when the helper
    // wakes.
    go->SetActive(false);
    go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(&source);
    auto* helper = go->AddComponent<Tavrick::Helplers::FlipMeshHelper>();
    go->SetActive(true);

    helper->flipX = true;
    helper->Flip();
    // The pointer is kept across both flips, so the second one has to change this same mesh.
    Engine::Mesh* mesh = go->GetComponent<Engine::MeshFilter>()->mesh();
    EXPECT_EQ(mesh->vertices[0], Vector3(-1, 2, 3));
    // Mirroring one axis turns the faces inside out; reversing the indices turns them back.
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(source.vertices[0], Vector3(1, 2, 3));  // the shared mesh is untouched

    // flipX is still on, so this flip mirrors x and y of the already flipped mesh: x goes from -1
    // to 1 and y from 2 to -2. Two mirrorings cancel out, so the order left by the first flip
    // remains.
    helper->flipY = true;  // two axes: winding stays
    helper->Flip();
    EXPECT_EQ(mesh->vertices[0], Vector3(1, -2, 3));
    EXPECT_EQ(mesh->GetTriangles(0), (std::vector<int>{2, 1, 0}));
}
