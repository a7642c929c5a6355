/*
 * Turns a boss's health into eaten pieces, a bar, a number and saved damage. Registration takes
 * the saved damage off the full health and hides the pieces already eaten, then subscribes
 * FollowHealth, which carries on from that state. GetLastPiece serves both, and currentPiece marks
 * how many pieces have been dealt with.
 */
#include "gameplay/systems/cs_boss.h"

#include <algorithm>
#include <string>

#include "app/managers/m_data.h"
#include "app/managers/m_game.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gameplay/components/debris.h"

namespace Pennick::Orvant::Systems {
namespace {

constexpr float DisplayFadeSeconds = 1;

} // namespace

void CSBoss::Describe(engine::TypeBuilder<CSBoss>& type) {
    type.Mark(Quellum::Core::RegisterAutomatically{});
}

engine::Task<> CSBoss::OnSystemEnable() {
    co_await Resolve(&_data, &_game);
}

void CSBoss::OnComponentRegistered(CBoss& boss) {
    if (IsIdle()) {
        return;
    }
    // The damage may have been dealt to another boss, and must leave this one something to bite.
    const int maxHealth = boss.Health.Value();
    // The full health has to be read before this line overwrites it. From 100, a saved damage of
    // 30 leaves 70, and one of 130 is cut to 99 and leaves 1.
    boss.Health = maxHealth - engine::Clamp(_data->BossDamage.Value(), 0, maxHealth - 1);
    boss.currentPiece = GetLastPiece(boss, maxHealth);
    for (int piece = 0; piece < boss.currentPiece; ++piece) {
        boss.piecesContainer->Child(piece).GetSceneObject().SetActive(false);
    }

    const auto follow = [this, &boss, maxHealth](int health) {
        FollowHealth(boss, health, maxHealth);
    };
    const auto show = [&boss] { engine::Tweens::Fade(*boss.cg, 1, DisplayFadeSeconds); };
    Keep(boss.Health.Subscribe(follow), boss);
    Keep(_game->OnFinishLineReached.Subscribe(show), boss);
}

void CSBoss::FollowHealth(CBoss& boss, int health, int maxHealth) {
    // A beaten boss wipes the saved damage, so the next one starts at full health.
    if (health <= 0) {
        _data->BossDamage = 0;
        engine::Tweens::Fade(*boss.cg, 0, DisplayFadeSeconds);
    } else {
        _data->BossDamage = maxHealth - health;
    }
    boss.healthText->SetText(std::to_string(std::max(health, 0)));

    const int eaten = GetLastPiece(boss, maxHealth);
    // Starting at currentPiece keeps a piece from being released twice. If eaten goes from 2 to 4,
    // pieces 2 and 3 fall.
    for (int piece = boss.currentPiece; piece < eaten; ++piece) {
        Glimtrail::Components::Debris::Release(boss.piecesContainer->Child(piece).GetSceneObject());
    }
    boss.currentPiece = eaten;
}

int CSBoss::GetLastPiece(CBoss& boss, int maxHealth) {
    const int health = std::max(boss.Health.Value(), 0);
    const float shareLeft = static_cast<float>(health) / static_cast<float>(maxHealth);
    boss.fill->SetFillAmount(shareLeft);

    const int pieces = boss.piecesContainer->ChildCount();
    // The cast rounds down: 60 of 100 health and 8 pieces give 3.2, so 3 are eaten.
    const int eaten = static_cast<int>((1 - shareLeft) * static_cast<float>(pieces));
    // Rounding must not take the last piece from a living boss.
    return health > 0 ? std::min(eaten, pieces - 1) : eaten;
}

} // namespace Pennick::Orvant::Systems
