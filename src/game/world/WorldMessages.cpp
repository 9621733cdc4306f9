// The flying messages of play: one message's letters on the screen at a time, the next ones
// waiting in the queue.
#include <string_view>

#include "engine/Sound.h"
#include "game/GameState.h"
#include "game/resources/ResourceSets.h"
#include "game/world/GameWorld.h"

namespace {

constexpr int kQueuedLifetime = 210;

}  // namespace

void GameWorld::ShowMessage(const char16_t* text, double x, double y, int lifetime) {
    if (g_LevelComplete || g_GameOver) return;
    if (!letters.empty()) {
        queuedMessages.push_back(std::make_unique<QueuedMessage>(QueuedMessage{text, x, y}));
        return;
    }
    const std::u16string_view characters = text ? std::u16string_view(text) : std::u16string_view();
    std::vector<GlyphQuad> quads;
    g_MessageFont.LayoutText(characters, static_cast<int>(x), static_cast<int>(y), 1.0, true, quads);
    // Only a text with placed glyphs has a length to fan the letters over.
    if (!quads.empty()) {
        const int step = 180 / static_cast<int>(characters.size());
        for (size_t i = 0; i < quads.size(); ++i)
            letters.push_back(
                std::make_unique<MessageLetter>(&quads[i], &quads[i], lifetime, 180 + static_cast<int>(i) * step));
        letters.front()->silent = false;
    }
    if (g_Lives > 0 && sounds::hints_appear < static_cast<int>(g_Sounds.size()) && g_Sounds[sounds::hints_appear])
        g_Sounds[sounds::hints_appear]->Play(false, 0, 10, true);
}

void GameWorld::UpdateMessages() {
    std::erase_if(letters, [](const std::unique_ptr<MessageLetter>& letter) { return letter->dead != 0; });
    bool landed = true;
    for (const auto& letter : letters)
        if (letter->flyingX || letter->flyingY) landed = false;
    for (const auto& letter : letters) {
        letter->Update();
        if (landed && !g_LevelComplete && !g_GameOver) letter->released = true;
    }
    // A message shown fills the letters, so at most one starts; one that shows nothing lets the
    // next through. ShowMessage queues nothing here, since it only runs while no letters exist.
    for (size_t i = 0; i < queuedMessages.size();) {
        if (!letters.empty()) {
            ++i;
            continue;
        }
        const QueuedMessage message = *queuedMessages[i];
        queuedMessages.erase(queuedMessages.begin() + static_cast<std::ptrdiff_t>(i));
        ShowMessage(message.text, message.x, message.y, kQueuedLifetime);
    }
}
