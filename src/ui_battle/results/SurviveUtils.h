#pragma once

#include <algorithm>

#include "engine/system/Log.h"
#include "engine/ui/Sprite.h"

/// The ranks of survival, which go by whole minutes survived.
namespace starwake::SurviveUtils {

inline constexpr int highestRank = 50;

constexpr int ToMinute(int surMaxTime) {
    return surMaxTime / 60;
}

/// The second rank takes five minutes, and each further one a minute more.
constexpr int GetRank(int minutes) {
    return std::clamp(minutes - 3, 1, highestRank);
}

inline std::string RankIconPath(int rank) {
    return formatText("T/RanksSurvive/badge_{0}", rank);
}

inline Asset<Sprite> LoadRankIcon(int rank) {
    const std::string path = RankIconPath(rank);
    logInfo("SetData.rank={0}", path);
    return Assets::load<Sprite>(path);
}

/// Minutes and seconds, as the war clock and the longest run are written: "04:59", "75:00".
inline std::string clockText(int seconds) {
    return formatText("{0:D2}:{1:D2}", seconds / 60, seconds % 60);
}

}  // namespace starwake::SurviveUtils
