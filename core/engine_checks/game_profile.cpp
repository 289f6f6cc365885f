/*
 * Keeps one table row per game and answers lookups by enum value or by name, so that a check asks
 * the profile and not the game.
 */
#include "game_profile.h"

#include "no_case.h"

#include <array>

namespace {

const std::array<GameProfile, 5> kProfiles = {{
    {Game::Unreal, "unreal", false},
    {Game::Ut, "ut", false},
    {Game::Ut469, "ut469", false},
    {Game::Unreal227, "unreal227", true},
    {Game::DeusEx, "deusex", false},
}};

} // namespace

const GameProfile& gameProfile(Game game)
{
    for (const GameProfile& profile : kProfiles)
        if (profile.game == game)
            return profile;
    // Reached only by a value with no row in the table, which is then treated as the first one,
    // Unreal.
    return kProfiles.front();
}

std::optional<Game> gameNamed(const std::string& name)
{
    for (const GameProfile& profile : kProfiles)
        if (equalsNoCase(name, profile.name))
            return profile.game;
    return std::nullopt;
}

std::string gameNameList()
{
    std::string list;
    for (const GameProfile& profile : kProfiles)
        list += (list.empty() ? "" : ", ") + std::string(profile.name);
    return list;
}

bool styleHasMeaning(const GameProfile& profile, int style)
{
    // Style 5 has to be decided before the general range, which leaves it out.
    if (style == 5)
        return profile.styleFiveIsAlphaBlend;
    return (style >= 0 && style <= 4) || style == 8;
}
