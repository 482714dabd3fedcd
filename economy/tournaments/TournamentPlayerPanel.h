#pragma once

#include <memory>
#include <string>

#include "economy/tournaments/TournamentRound.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {
class Image;
}
namespace Tavrick::UI {
class UniversalText;
}

namespace Tavrick::Tournaments {

class FlagsSettings;

/// One round of a bracket: participant A in the player fields, B in the bot fields.
class TournamentPlayerPanel : public Engine::Behaviour {
public:
    /// Remembers the round and shows it; an empty round shows "???" as both names.
    void SetRoundData(std::shared_ptr<ITournamentRound> round, const std::string& tourLabel, const FlagsSettings* flags);
    /// Shows the round's participants again and colours them by the winner.
    void UpdateData(const FlagsSettings* flags);
    const std::shared_ptr<ITournamentRound>& Round() const { return _round; }

    Engine::Ref<UI::UniversalText> _infoLabel;
    Engine::Ref<Engine::Image> _playerAvatar;
    Engine::Ref<UI::UniversalText> _playerName;
    Engine::Ref<Engine::Image> _botAvatar;
    Engine::Ref<UI::UniversalText> _botName;

private:
    void ShowParticipants(const FlagsSettings* flags);

    std::shared_ptr<ITournamentRound> _round;
};

}  // namespace Tavrick::Tournaments
