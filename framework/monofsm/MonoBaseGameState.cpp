#include "framework/monofsm/MonoBaseGameState.h"

#include "framework/services/ServiceLocator.h"

namespace Tavrick::Services::MonoFsm {

void MonoBaseGameState::Awake() {
    ServiceLocator::ResolveServicesInComponent(this);
    OnInit();
}

void MonoBaseGameState::Start() {
    if (!_firstRun) return;
    _firstRun = false;
    Enter();
}

void MonoBaseGameState::OnEnable() {
    if (_cached && !_firstRun) Enter();
}

void MonoBaseGameState::OnDisable() {
    if (_cached) Exit();
}

void MonoBaseGameState::OnDestroy() {
    DestroyInternal();
    if (!_cached) Exit();
}

void MonoBaseGameState::Enter() {
    _entered = true;
    OnEnter();
}

void MonoBaseGameState::Exit() {
    // A state hidden by the machine before it ever entered has nothing to leave.
    if (!_entered) return;
    _entered = false;
    OnExit();
}

}  // namespace Tavrick::Services::MonoFsm
