/*
 * Checks how ServiceLocator maps type keys to instances, fills InjectService fields from that
 * table, and takes registrations from services and binder components. Tests build game objects
 * from small wallet and shop types, bind them by hand or by waking a component, then read the
 * table back. IsBind tells whether a key has an entry and Get what that entry yields now, so the
 * two can disagree for a null or destroyed service. The table is static state, so a test that
 * needs an empty one midway resets it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "framework/services/InjectService.h"
#include "framework/services/Service.h"
#include "framework/services/ServiceClassBinder.h"
#include "framework/services/ServiceInterfaceBinder.h"
#include "framework/services/ServiceLocator.h"
#include "tests/framework/ServiceFixture.h"

using Engine::LogType;
using Tavrick::InjectService;
using Tavrick::ServiceLocator;

namespace TestServices {

class IWallet {
public:
    virtual ~IWallet() = default;
    virtual int Balance() const = 0;
};

// Has no functions of its own, but the virtual destructor makes it polymorphic, so a run-time cast
// to or from it is possible.
class IShop {
public:
    virtual ~IShop() = default;
};

// Declares IWallet as its bind key, yet lists both interfaces. The two declarations serve
// different paths: binding from an object uses the key, while the interface binder takes the first
// listed interface. With several polymorphic bases, pointers to the same wallet can differ in
// address by type, so comparisons go through a conversion to the interface.
class Wallet : public Engine::Behaviour, public IWallet, public IShop, public Tavrick::Injectable {
    TAVRICK_SERVICE_BIND(IWallet)
    TAVRICK_SERVICE_INTERFACES(IWallet, IShop)
public:
    int balance = 0;
    int Balance() const override { return balance; }
};

// A plain class (not an engine object) bound through the typed form.
class PlainWallet : public IWallet {
public:
    int Balance() const override { return 7; }
};

// Declares no bind key and offers no interface, which makes it the wrong-type and nothing-to-bind
// case.
class Plain : public Engine::Behaviour {};

class BaseView : public Engine::Behaviour, public Tavrick::Injectable {
public:
    // Receives its owner through this. The class lists its fields nowhere else, and resolving a
    // DerivedView still has to find this one along with the derived class's own.
    InjectService<IWallet> _wallet{this};
};

class DerivedView : public BaseView {
public:
    InjectService<IShop> _shop{this};
};

// A service that loads by itself: counts what its lifecycle did.
class CountingService : public Tavrick::Service, public IShop {
    TAVRICK_SERVICE_BIND(IShop)
public:
    InjectService<IWallet> _wallet{this};
    int loads = 0;
    // Counts the call, then hands over to the base Load. Tests read loads to tell a single load
    // from a repeated one, which IsLoaded alone could not show.
    void Load() override {
        ++loads;
        Service::Load();
    }
};

}  // namespace TestServices

using namespace TestServices;

namespace {
const std::string kWallet = "TestServices.IWallet";
// Built from kWallet, so it has to stay below it: globals in one source file are initialized in
// order of definition.
const std::string kNotRegistered = "ServiceLocator: The requested service is not registered " + kWallet;
}  // namespace

class ServiceLocatorTest : public ServiceFixture {};

TEST_F(ServiceLocatorTest, TableOfBindCases) {
    // One row of the table. The arrange step runs after the table and log are reset, so rows do
    // not depend on each other, and the last one unbinds a key that has no entry.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        bool quiet;
        bool expectBound;
        bool expectWarning;
    };
    Wallet* a = Engine::GameObject::Create("A")->AddComponent<Wallet>();
    const std::vector<Case> cases = {
        {"unbound, warns", [] {}, false, false, true},
        {"unbound, quiet", [] {}, true, false, false},
        {"bound to null", [] { ServiceLocator::Bind<IWallet>(nullptr); }, false, true, false},
        {"unbound again", [] { ServiceLocator::Unbind<IWallet>(); }, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ServiceLocator::ResetForTests();
        logs.Clear();
        c.arrange();
        // A null binding counts as an entry: IsBind is true, Get returns null and no warning is
        // logged. The warning concerns a missing key, not a null result.
        EXPECT_EQ(ServiceLocator::Get<IWallet>(c.quiet), nullptr);
        EXPECT_EQ(ServiceLocator::IsBind<IWallet>(), c.expectBound);
        EXPECT_EQ(logs.Has(LogType::Warning, kNotRegistered), c.expectWarning) << logs.Dump();
    }

    ServiceLocator::ResetForTests();
    logs.Clear();
    Wallet* b = Engine::GameObject::Create("B")->AddComponent<Wallet>();
    ServiceLocator::Bind<IWallet>(a);
    // The second Bind under the same key replaces the first without a warning. Only the log
    // wording changes, from "new" to "override".
    ServiceLocator::Bind<IWallet>(b);
    EXPECT_TRUE(logs.Has(LogType::Log, "ServiceLocator: Bind new " + kWallet));
    EXPECT_TRUE(logs.Has(LogType::Log, "ServiceLocator: Bind override " + kWallet));
    EXPECT_EQ(ServiceLocator::Get<IWallet>(), b);

    // Unbinding a key that is not there is no error, only the log line.
    ServiceLocator::Unbind<IShop>();
    EXPECT_TRUE(logs.Has(LogType::Log, "ServiceLocator: Unbind TestServices.IShop"));
    EXPECT_FALSE(ServiceLocator::IsBind<IShop>());
    EXPECT_EQ(ServiceLocator::Get<IWallet>(), b);
    // The log was last cleared before the two binds, so this covers them and the unbind of the
    // absent key as well.
    EXPECT_EQ(logs.CountOfType(LogType::Warning) + logs.CountOfType(LogType::Error), 0) << logs.Dump();
}

TEST_F(ServiceLocatorTest, DestroyedServiceStaysBoundButReadsNull) {
    Wallet* wallet = Engine::GameObject::Create("Wallet")->AddComponent<Wallet>();
    ServiceLocator::Bind<IWallet>(wallet);
    // The same object goes under a second key through the run-time form, so that both typed keys
    // and the key-based Get are tried on a dead object.
    ServiceLocator::Bind(Engine::TypeKey::Of<Wallet>(), wallet);
    Engine::Destroy(wallet->gameObject());
    Step();

    // Destroying the object does not remove its entry. Get finds the key, sees a dead object and
    // returns null, which is why the "not registered" warning must be absent.
    EXPECT_TRUE(ServiceLocator::IsBind<IWallet>());
    EXPECT_EQ(ServiceLocator::Get<IWallet>(), nullptr);
    EXPECT_EQ(ServiceLocator::Get<Wallet>(), nullptr);
    EXPECT_EQ(ServiceLocator::Get(Engine::TypeKey::Of<Wallet>()), nullptr);
    EXPECT_FALSE(logs.HasSubstring(LogType::Warning, "not registered"));
}

TEST_F(ServiceLocatorTest, RunTimeKeyBindingConvertsOrRefusesWrongType) {
    Wallet* wallet = Engine::GameObject::Create("Wallet")->AddComponent<Wallet>();
    wallet->balance = 5;
    ServiceLocator::Bind(Engine::TypeKey::Of<IWallet>(), wallet);
    ASSERT_EQ(ServiceLocator::Get<IWallet>(), static_cast<IWallet*>(wallet));
    EXPECT_EQ(ServiceLocator::Get<IWallet>()->Balance(), 5);
    // The key-based Get gives back the engine object itself, so it compares equal to the wallet
    // without a cast to the interface.
    EXPECT_EQ(ServiceLocator::Get(Engine::TypeKey::Of<IWallet>()), wallet);

    // An object that is not the key's type: an error and null, never a bad cast.
    Plain* plain = Engine::GameObject::Create("Plain")->AddComponent<Plain>();
    ServiceLocator::Bind(Engine::TypeKey::Of<IShop>(), plain);
    EXPECT_EQ(ServiceLocator::Get<IShop>(), nullptr);
    EXPECT_TRUE(
        logs.HasSubstring(LogType::Error, "ServiceLocator: The service bound under TestServices.IShop"));

    // A plain (non-engine) instance through the typed form.
    PlainWallet plainWallet;
    ServiceLocator::Bind<IWallet>(&plainWallet);
    ASSERT_NE(ServiceLocator::Get<IWallet>(), nullptr);
    EXPECT_EQ(ServiceLocator::Get<IWallet>()->Balance(), 7);
    // The instance lives on this test's stack. Without the unbind, the table would keep a pointer
    // to it after the function returns.
    ServiceLocator::Unbind<IWallet>();
}

TEST_F(ServiceLocatorTest, ResolutionFillsInheritedFieldsAndClearsUnboundOnes) {
    Engine::GameObject* go = Engine::GameObject::Create("View");
    Wallet* wallet = go->AddComponent<Wallet>();
    DerivedView* view = go->AddComponent<DerivedView>();
    ServiceLocator::Bind<IWallet>(wallet);
    ServiceLocator::Bind<IShop>(wallet);

    ServiceLocator::ResolveServicesInComponent(view);
    EXPECT_EQ(view->_wallet.Get(), wallet);  // declared in the base class
    EXPECT_EQ(view->_shop.Get(), wallet);

    ServiceLocator::Unbind<IWallet>();
    logs.Clear();
    // Resolving a second time overwrites the fields. The wallet pointer goes from set to null
    // instead of keeping its old value, and the one warning belongs to that field alone.
    ServiceLocator::ResolveServicesInComponent(view);
    EXPECT_EQ(view->_wallet.Get(), nullptr);
    EXPECT_EQ(view->_shop.Get(), wallet);
    EXPECT_EQ(logs.Count(LogType::Warning, kNotRegistered), 1);

    logs.Clear();
    // IWallet is still unbound here, so the missing warning comes from the true argument, which
    // asks for a quiet pass.
    ServiceLocator::ResolveServicesInObject(go, true);
    EXPECT_EQ(logs.CountOfType(LogType::Warning), 0);
}

TEST_F(ServiceLocatorTest, BindServicesFromObjectBindsDeclaredKeysOnly) {
    Engine::GameObject* go = Engine::GameObject::Create("Services");
    Wallet* wallet = go->AddComponent<Wallet>();
    go->AddComponent<Plain>();
    go->AddComponent<DerivedView>();
    ServiceLocator::BindServicesFromObject(go);

    EXPECT_EQ(ServiceLocator::Get<IWallet>(), wallet);
    // The wallet also implements IShop and is a Wallet, but neither becomes a key because only
    // IWallet is declared. The other two components declare no key and add nothing.
    EXPECT_FALSE(ServiceLocator::IsBind<IShop>());
    EXPECT_FALSE(ServiceLocator::IsBind<Wallet>());
    const auto* attribute = wallet->GetServiceBind();
    ASSERT_NE(attribute, nullptr);
    EXPECT_EQ(attribute->bindedType, Engine::TypeKey::Of<IWallet>());
}

TEST_F(ServiceLocatorTest, ServiceOnItsOwnBindsOnEveryEnableAndLoadsOnce) {
    Wallet* wallet = Engine::GameObject::Create("Wallet")->AddComponent<Wallet>();
    ServiceLocator::Bind<IWallet>(wallet);
    Engine::GameObject* go = Engine::GameObject::Create("Shop");
    auto* service = go->AddComponent<CountingService>();
    // Adding the component to an active object binds it at once, while loading waits for the first
    // frame. Another service can therefore already find it at a point where IsLoaded is still
    // false.
    EXPECT_EQ(ServiceLocator::Get<IShop>(), static_cast<IShop*>(service));
    EXPECT_FALSE(service->IsLoaded());

    Step();
    EXPECT_EQ(service->loads, 1);
    EXPECT_TRUE(service->IsLoaded());
    EXPECT_EQ(service->_wallet.Get(), wallet);

    logs.Clear();
    // Switching the object off and on binds the same instance again, hence the "override" line,
    // but the load count stays at 1.
    go->SetActive(false);
    go->SetActive(true);
    StepFrames(2);
    EXPECT_TRUE(logs.Has(LogType::Log, "ServiceLocator: Bind override TestServices.IShop"));
    EXPECT_EQ(service->loads, 1);
}

TEST_F(ServiceLocatorTest, ServiceOwnedByLoaderIgnoresItsOwnHandlers) {
    Engine::GameObject* go = Engine::GameObject::Create("Shop");
    // The object is inactive while the component is added, so the loader mark is in place before
    // any handler runs. On an active object the service would already have bound itself, as the
    // previous test shows.
    go->SetActive(false);
    auto* service = go->AddComponent<CountingService>();
    service->MarkAsLoadedByLoader();
    go->SetActive(true);
    StepFrames(2);
    EXPECT_TRUE(service->IsLoadProcessByLoader());
    // After the mark, neither enabling the object nor two frames bind or load the service. Both
    // are left to the loader.
    EXPECT_FALSE(ServiceLocator::IsBind<IShop>());
    EXPECT_EQ(service->loads, 0);
}

TEST_F(ServiceLocatorTest, BindersBindTheirComponentOnWake) {
    Wallet* wallet = Engine::GameObject::Create("Wallet")->AddComponent<Wallet>();
    Wallet* other = Engine::GameObject::Create("Other")->AddComponent<Wallet>();

    // The tag pointer carries only the binder type into the lambda. It is null and never
    // dereferenced.
    auto makeBinder = [](auto* tag, Engine::Component* target, bool onlyIfNotBinded) {
        using Binder = std::remove_pointer_t<decltype(tag)>;
        Engine::GameObject* go = Engine::GameObject::Create("Binder");
        // Kept inactive until both fields are set, since the binder acts on waking and would
        // otherwise run without its target.
        go->SetActive(false);
        auto* binder = go->AddComponent<Binder>();
        binder->BindedComponent = target;
        binder->bindOnlyIfNotBinded = onlyIfNotBinded;
        go->SetActive(true);
    };

    makeBinder(static_cast<Tavrick::ServiceClassBinder*>(nullptr), wallet, false);
    EXPECT_EQ(ServiceLocator::Get<Wallet>(), wallet);
    // Here the flag is true and the key is taken, so the first wallet stays. The key is the
    // component's own class, not an interface.
    makeBinder(static_cast<Tavrick::ServiceClassBinder*>(nullptr), other, true);
    EXPECT_EQ(ServiceLocator::Get<Wallet>(), wallet);

    // The first interface the class lists.
    makeBinder(static_cast<Tavrick::ServiceInterfaceBinder*>(nullptr), wallet, false);
    EXPECT_EQ(ServiceLocator::Get<IWallet>(), static_cast<IWallet*>(wallet));
    EXPECT_FALSE(ServiceLocator::IsBind<IShop>());
    // With the flag false, an existing entry is replaced, so Get now returns the other wallet.
    makeBinder(static_cast<Tavrick::ServiceInterfaceBinder*>(nullptr), other, false);
    EXPECT_EQ(ServiceLocator::Get<IWallet>(), static_cast<IWallet*>(other));

    // A component that offers no interface: a warning, nothing bound.
    Plain* plain = Engine::GameObject::Create("Plain")->AddComponent<Plain>();
    ServiceLocator::ResetForTests();
    makeBinder(static_cast<Tavrick::ServiceInterfaceBinder*>(nullptr), plain, false);
    EXPECT_TRUE(logs.HasSubstring(LogType::Warning, "ServiceInterfaceBinder"));
}
