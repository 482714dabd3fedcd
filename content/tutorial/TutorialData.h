#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Record.h"

namespace Tavrick::Tutorial::Data {

/// One step of a tutorial.
class TutorialStepData {
public:
    const std::string& id() const { return _id; }
    const std::string& customTriggerData() const { return _customTriggerData; }
    /// Addressable address of the step's mask template, without its extension; empty: no mask.
    const std::string& maskAssetAddress() const { return _maskAssetAddress; }
    bool isActive() const { return _isActive; }
    float maskAlpha() const { return _maskAlpha; }
    bool showArrow() const { return _showArrow; }

    std::string _id;
    std::string _customTriggerData;
    std::string _maskAssetAddress;
    bool _isActive = true;
    float _maskAlpha = 0.5f;
    bool _showArrow = true;
    TAVRICK_RECORD(_id, _customTriggerData, _maskAssetAddress, _isActive, _maskAlpha, _showArrow)
};

/// A configured tutorial: its steps and the step it stands at (kept between starts within one
/// process, never restored from the save).
class TutorialData {
public:
    const std::vector<TutorialStepData>& Steps() const { return _steps; }
    const std::string& Id() const { return _id; }
    bool Enabled() const { return _enabled; }
    int StepIndex() const { return _stepIndex; }

    /// The step at the index, or null for a tutorial without steps.
    const TutorialStepData* GetCurrentStep() const;
    /// Advances; past the last step the index stays on the last and the answer is false.
    bool NextStep();
    /// The index of that step, or 0 when the id is empty or names no step.
    void SetStep(const std::string& stepId);
    int GetStepIndex(const std::string& stepId) const;
    const TutorialStepData* GetLastStep() const { return _steps.empty() ? nullptr : &_steps.back(); }

    std::string _id;
    bool _enabled = true;
    std::vector<TutorialStepData> _steps;
    TAVRICK_RECORD(_id, _enabled, _steps)

private:
    int _stepIndex = 0;
};

/// What is saved of one tutorial: the step saved last, and whether it is complete.
struct TutorialSaveInfo {
    std::string tutorialId;
    std::string tutorialStep;
    bool isComplete = false;
    TAVRICK_RECORD(tutorialId, tutorialStep, isComplete)
};

/// The save member "tutorial-progress". `Cache` maps each tutorial to its first record; every
/// query reads it.
struct TutorialSaveData {
    std::vector<TutorialSaveInfo> tutorials;
    TAVRICK_RECORD(tutorials)

    std::unordered_map<std::string, size_t> Cache;
    void RebuildCache();
    TutorialSaveInfo* Find(const std::string& tutorialId);
    const TutorialSaveInfo* Find(const std::string& tutorialId) const;
};

/// The running step as the scene binders see it.
struct TutorialCurrentSnapData {
    std::string TutorId;
    std::string StepId;
    std::string CustomTriggerData;
};

}  // namespace Tavrick::Tutorial::Data
