#pragma once

#include <string>

#include "engine/core/Component.h"
#include "framework/monofsm/IMonoGameStatesMachine.h"
#include "framework/services/InjectService.h"

namespace Tavrick::Services::MonoFsm {

/// A state of `GameMonoStatesMachine`: its object is shown while the state is current. A cached
/// state is made once and only hidden when left (it enters through its first frame the first
/// time, through being enabled after that, and exits when disabled); a non-cached one is
/// destroyed when left and made again from its template when next entered.
class MonoBaseGameState : public Engine::Behaviour, public Injectable {
public:
    const std::string& Id() const { return _id; }
    bool Cached() const { return _cached; }

    std::string _id;
    bool _cached = false;

protected:
    virtual void OnInit() = 0;
    virtual void DestroyInternal() {}
    virtual void OnExit() = 0;
    virtual void OnEnter() = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    InjectService<IMonoGameStatesMachine> _fsm{this};

private:
    void Enter();
    void Exit();
    bool _firstRun = true;
    bool _entered = false;
};

}  // namespace Tavrick::Services::MonoFsm
