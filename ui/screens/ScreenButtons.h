#pragma once

#include "engine/core/Component.h"
#include "framework/config/Constants.h"
#include "framework/services/InjectService.h"
#include "ui/screens/IScreenService.h"
#include "ui/widgets/ButtonClickListener.h"

namespace Tavrick::UI {

/// Shows a screen on click.
class ButtonShowScreen : public ButtonClickListener {
public:
    void OnButtonClick() override;
    SCREEN _screen = SCREEN::Project;

protected:
    void Start() override;

private:
    InjectService<IScreenService> _screenService{this};
};

/// Goes back one screen on click.
class ButtonCloseCurrentScreen : public ButtonClickListener {
public:
    void OnButtonClick() override;

protected:
    void Start() override;

private:
    InjectService<IScreenService> _screenService{this};
};

/// Shows its start screen on its first frame.
class ShowScreenOnStart : public Engine::Behaviour, public Injectable {
public:
    SCREEN _startScreen = SCREEN::Project;

protected:
    void Start() override;

private:
    InjectService<IScreenService> _screenService{this};
};

}  // namespace Tavrick::UI
