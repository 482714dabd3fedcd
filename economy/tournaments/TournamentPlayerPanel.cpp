/*
 * Shows one round as two participants, each with a flag and a text. `SetRoundData` binds the panel
 * to its round and fills it in; `UpdateData` later rereads the same round and adds the result
 * colours.
 */
#include "economy/tournaments/TournamentPlayerPanel.h"

#include "economy/tournaments/FlagsSettings.h"
#include "engine/ui/Image.h"
#include "ui/widgets/UniversalText.h"

namespace Tavrick::Tournaments {

namespace {

void ShowOne(const TournamentPlayer* player, Engine::Image* avatar, UI::UniversalText* label,
             const FlagsSettings* flags) {
    if (avatar && flags) avatar->SetSprite(player ? flags->GetFlagOrDefault(player->avatarId) : flags->DefaultFlagIcon());
    if (label) label->SetText(player ? player->Name() + "\nScore:" + std::to_string(player->Score()) : "???");
}

void Colour(Engine::Image* avatar, UI::UniversalText* label, bool won) {
    if (avatar) avatar->SetColor(won ? Engine::Color::white() : Engine::Color::gray());
    if (label) label->SetColor(won ? Engine::Color::black() : Engine::Color::gray());
}

}  // namespace

void TournamentPlayerPanel::SetRoundData(std::shared_ptr<ITournamentRound> round, const std::string& tourLabel,
                                         const FlagsSettings* flags) {
    if (auto* info = _infoLabel.Get()) info->SetText("Tournament " + tourLabel);
    // Kept even when empty, because `UpdateData` looks at it again once participants may have been
    // placed.
    _round = std::move(round);
    if (!_round || _round->isEmptyRound()) {
        if (auto* label = _playerName.Get()) label->SetText("???");
        if (auto* label = _botName.Get()) label->SetText("???");
        return;
    }
    ShowParticipants(flags);
}

// Participants are shown again before colouring, since names, scores and avatars may have changed
// since the last call.
void TournamentPlayerPanel::UpdateData(const FlagsSettings* flags) {
    if (!_round || _round->isEmptyRound()) return;
    ShowParticipants(flags);
    const auto a = _round->PlayerA();
    const bool aWon = a && _round->WinnerId() == a->Id();
    Colour(_playerAvatar.Get(), _playerName.Get(), aWon);
    // B's colours are the opposite of A's, so exactly one side is highlighted.
    Colour(_botAvatar.Get(), _botName.Get(), !aWon);
}

// Callers must have checked that `_round` is set, as it is dereferenced here.
void TournamentPlayerPanel::ShowParticipants(const FlagsSettings* flags) {
    ShowOne(_round->PlayerA().get(), _playerAvatar.Get(), _playerName.Get(), flags);
    ShowOne(_round->PlayerB().get(), _botAvatar.Get(), _botName.Get(), flags);
}

}  // namespace Tavrick::Tournaments
