/*
 * Keeps a tutorial's step index within its list of steps, and finds saved progress by tutorial id
 * through a map of positions.
 */
#include "content/tutorial/TutorialData.h"

namespace Tavrick::Tutorial::Data {

const TutorialStepData* TutorialData::GetCurrentStep() const {
    if (_steps.empty()) return nullptr;
    // Clamped before use as an index: a plain cast would turn -1 into a huge number and so select
    // the last step.
    size_t index = static_cast<size_t>(std::max(0, _stepIndex));
    return &_steps[std::min(index, _steps.size() - 1)];
}

bool TutorialData::NextStep() {
    if (_stepIndex + 1 < static_cast<int>(_steps.size())) {
        ++_stepIndex;
        return true;
    }
    // With three steps and index 2 it stays 2; with no steps the size gives -1, raised to 0.
    _stepIndex = std::max(0, static_cast<int>(_steps.size()) - 1);
    return false;
}

void TutorialData::SetStep(const std::string& stepId) { _stepIndex = std::max(0, GetStepIndex(stepId)); }

int TutorialData::GetStepIndex(const std::string& stepId) const {
    if (stepId.empty()) return -1;
    for (size_t i = 0; i < _steps.size(); ++i)
        if (_steps[i]._id == stepId) return static_cast<int>(i);
    return -1;
}

// Call after adding, removing or reordering records: the map holds positions, not pointers, and
// goes stale otherwise.
void TutorialSaveData::RebuildCache() {
    Cache.clear();
    for (size_t i = 0; i < tutorials.size(); ++i) Cache.try_emplace(tutorials[i].tutorialId, i);
}

TutorialSaveInfo* TutorialSaveData::Find(const std::string& tutorialId) {
    auto it = Cache.find(tutorialId);
    return it == Cache.end() || it->second >= tutorials.size() ? nullptr : &tutorials[it->second];
}

const TutorialSaveInfo* TutorialSaveData::Find(const std::string& tutorialId) const {
    auto it = Cache.find(tutorialId);
    return it == Cache.end() || it->second >= tutorials.size() ? nullptr : &tutorials[it->second];
}

}  // namespace Tavrick::Tutorial::Data
