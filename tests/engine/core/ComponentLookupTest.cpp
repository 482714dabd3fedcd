/*
 * Component lookup by class and by interface is repeated on the same object, so that remembered
 * answers are tested as well as fresh ones. Objects are given components in a deliberate order,
 * then components are added and destroyed between lookups, and each answer must match the current
 * state. Pointers are compared after a static_cast to the interface, because an interface part
 * lies at a different address from the component it belongs to.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/testing/EngineTest.h"

namespace Engine {
namespace {

// The interfaces have no engine base class, so a lookup has to reach them through the component
// that implements them.
class IFirst {
public:
    virtual ~IFirst() = default;
    virtual int First() const = 0;
};
class ISecond {
public:
    virtual ~ISecond() = default;
    virtual int Second() const = 0;
};

// The interfaces sit after the component part, so a cast moves the pointer.
class Both : public Behaviour, public IFirst, public ISecond {
public:
    // First returns this value and Second ten times it, so a call through a wrongly adjusted
    // pointer would give a wrong number.
    int value = 0;
    int First() const override { return value; }
    int Second() const override { return value * 10; }
};
class OnlySecond : public Behaviour, public ISecond {
public:
    int Second() const override { return 7; }
};
class Base : public Behaviour {};
class Derived : public Base {};
// Each number makes a separate class, a cheap way to put many different types on one object.
template <int N>
class Filler : public Behaviour {};

using ComponentLookupTest = EngineTest;

TEST_F(ComponentLookupTest, InterfaceLookupReturnsTheAdjustedPointerOfTheFirstMatch) {
    auto* go = GameObject::Create("go");
    go->AddComponent<Filler<0>>();
    // Added before Both, so it is the first match for ISecond, while IFirst is found only further
    // back.
    auto* second = go->AddComponent<OnlySecond>();
    auto* both = go->AddComponent<Both>();
    both->value = 3;
    for (int round = 0; round < 3; ++round) {  // the first round fills the tables, later ones read them
        IFirst* f = go->GetComponent<IFirst>();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->First(), 3);
        EXPECT_EQ(f, static_cast<IFirst*>(both));
        ISecond* s = go->GetComponent<ISecond>();
        EXPECT_EQ(s, static_cast<ISecond*>(second));
        EXPECT_EQ(s->Second(), 7);
        EXPECT_EQ(go->GetComponent<Derived>(), nullptr);
    }
    auto all = go->GetComponents<ISecond>();
    ASSERT_EQ(all.size(), 2u);
    // Both comes second in the order of adding, and its value of 3 gives 30.
    EXPECT_EQ(all[1]->Second(), 30);
}

TEST_F(ComponentLookupTest, ExactClassWinsOverAnEarlierDerivedOne) {
    auto* go = GameObject::Create("go");
    auto* derived = go->AddComponent<Derived>();
    auto* base = go->AddComponent<Base>();
    // The derived component came first and also counts as a Base, yet the exact class is
    // preferred. Once that one is destroyed, the lookup falls back to the derived component.
    EXPECT_EQ(go->GetComponent<Base>(), base);
    EXPECT_EQ(go->GetComponent<Derived>(), derived);
    Destroy(base);
    Step();
    EXPECT_EQ(go->GetComponent<Base>(), derived);
}

TEST_F(ComponentLookupTest, RememberedAnswersFollowAddedAndDestroyedComponents) {
    auto* go = GameObject::Create("go");
    // Asking before anything is added makes null the first answer; if it were kept after
    // AddComponent, the next lookup would miss the new component.
    EXPECT_EQ(go->GetComponent<IFirst>(), nullptr);
    auto* first = go->AddComponent<Both>();
    EXPECT_EQ(go->GetComponent<IFirst>(), static_cast<IFirst*>(first));
    auto* second = go->AddComponent<Both>();
    EXPECT_EQ(go->GetComponent<IFirst>(), static_cast<IFirst*>(first));
    // This takes effect without a step, so the next lookup must already skip the destroyed
    // component.
    DestroyImmediate(first);
    EXPECT_EQ(go->GetComponent<IFirst>(), static_cast<IFirst*>(second));
    // More types asked than the object remembers: every answer still right.
    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(go->GetComponent<IFirst>(), static_cast<IFirst*>(second));
        EXPECT_EQ(go->GetComponent<ISecond>(), static_cast<ISecond*>(second));
        EXPECT_EQ(go->GetComponent<Base>(), nullptr);
        EXPECT_EQ(go->GetComponent<Behaviour>(), static_cast<Behaviour*>(second));
        EXPECT_EQ(go->GetComponent<Filler<1>>(), nullptr);
        EXPECT_EQ(go->GetComponent<Transform>(), go->transform());
    }
    Destroy(second);
    Step();
    EXPECT_EQ(go->GetComponent<IFirst>(), nullptr);
    // Adding and destroying a match on another object must not change the answer for this one.
    GameObject* other = GameObject::Create("other");
    other->AddComponent<OnlySecond>();
    Destroy(other);
    Step();
    EXPECT_EQ(go->GetComponent<ISecond>(), nullptr);
}

TEST_F(ComponentLookupTest, ManyClassesGrowTheTableWithoutLosingAnswers) {
    auto* go = GameObject::Create("go");
    go->AddComponent<Filler<1>>();
    go->AddComponent<Filler<2>>();
    go->AddComponent<Filler<3>>();
    go->AddComponent<Filler<4>>();
    go->AddComponent<Filler<5>>();
    go->AddComponent<Filler<6>>();
    go->AddComponent<Filler<7>>();
    go->AddComponent<Filler<8>>();
    go->AddComponent<Filler<9>>();
    go->AddComponent<Filler<10>>();
    auto* both = go->AddComponent<Both>();
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(go->GetComponent<IFirst>(), static_cast<IFirst*>(both));
        // Ten fillers and Both make 11 behaviours; the Transform is not among them.
        EXPECT_EQ(go->GetComponents<Behaviour>().size(), 11u);
        EXPECT_NE(go->GetComponent<Filler<10>>(), nullptr);
    }
}

}  // namespace
}  // namespace Engine
