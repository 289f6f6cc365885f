#pragma once
// The games whose engines read these models, and every place where a game
// changes an engine check: the profile says so here and nowhere else.

#include <optional>
#include <string>

enum class Game { Unreal, Ut, Ut469, Unreal227, DeusEx };

struct GameProfile {
    Game game;
    const char* name;        // as --game takes it
    bool styleFiveIsAlphaBlend; // Unreal 227 draws style 5 alpha-blended
};

const GameProfile& gameProfile(Game game);
// The profile named as --game takes it (any case); none for another name.
std::optional<Game> gameNamed(const std::string& name);
// "unreal, ut, ut469, unreal227, deusex"
std::string gameNameList();

// Whether the game draws a face of this style (0-15) as the style says:
// 0-4 and 8 everywhere, 5 where the profile gives it Alpha Blend.
bool styleHasMeaning(const GameProfile& profile, int style);
