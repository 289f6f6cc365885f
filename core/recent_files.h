#pragma once
// File > Recent Files: the last pairs opened or saved, newest first.

#include <cstddef>
#include <string>
#include <vector>

struct RecentPair {
    std::string dataPath;
    std::string animPath;
};

class RecentFiles {
public:
    static constexpr std::size_t kMaxPairs = 8;

    // As read back from the settings: pairs with an empty path, repeats of a
    // data file and pairs past the limit are left out.
    explicit RecentFiles(const std::vector<RecentPair>& pairs = {});

    // The pair goes first; an older entry of the same data file goes.
    void add(const RecentPair& pair);
    void remove(std::size_t index);
    const std::vector<RecentPair>& pairs() const { return pairs_; }

private:
    std::vector<RecentPair> pairs_;
};

// The menu item's text: "&1 " and the data file's path, "&" in it doubled so
// that it shows as itself.
std::string recentMenuLabel(std::size_t index, const RecentPair& pair);
