#include "support/debug/ChangeTimeScale.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace Tavrick::Debuging {

namespace {

// The shortest text that reads back as the same float ("1", "0.75").
std::string ShortestText(float value) {
    char buffer[32];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

}  // namespace

void ChangeTimeScale::Awake() {
    if (_timeScales.empty()) _timeScales = {1.0f, 0.75f, 0.5f, 0.25f};
    Apply();
}

void ChangeTimeScale::SetTimeScale() {
    _index = (_index + 1) % static_cast<int>(_timeScales.size());
    Apply();
}

void ChangeTimeScale::Apply() {
    // A scene index outside the list starts from its first entry rather than reading past it.
    if (_index < 0 || _index >= static_cast<int>(_timeScales.size())) _index = 0;
    const float scale = std::clamp(_timeScales[static_cast<size_t>(_index)], 0.0f, 1.0f);
    Engine::Time::timeScale = scale;
    if (Engine::Text* label = _buttonLabel.Get()) label->SetText("TimeScale:" + ShortestText(scale));
}

}  // namespace Tavrick::Debuging
