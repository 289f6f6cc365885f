#include "recent_files.h"

#include <algorithm>

RecentFiles::RecentFiles(const std::vector<RecentPair>& pairs)
{
    // Oldest first, so each add puts the newer one in front again.
    for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair)
        if (!pair->dataPath.empty() && !pair->animPath.empty())
            add(*pair);
}

void RecentFiles::add(const RecentPair& pair)
{
    pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(),
                                [&](const RecentPair& held) { return held.dataPath == pair.dataPath; }),
                 pairs_.end());
    pairs_.insert(pairs_.begin(), pair);
    if (pairs_.size() > kMaxPairs)
        pairs_.resize(kMaxPairs);
}

void RecentFiles::remove(std::size_t index)
{
    if (index < pairs_.size())
        pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::string recentMenuLabel(std::size_t index, const RecentPair& pair)
{
    std::string label = "&" + std::to_string(index + 1) + " ";
    for (char c : pair.dataPath) {
        if (c == '&')
            label += '&';
        label += c;
    }
    return label;
}
