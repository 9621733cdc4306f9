// Every level of the default packs can be finished: a search over the hero's moves on the level's
// cells (running, climbing, hanging, falling, teleports, digging a brick beside and below him and
// dropping through) finds an order that takes every gem and then reaches an open exit. The moves
// are those of the hero's step, cell by cell; monsters are left out. The packs themselves keep
// the shape of the default game: a world to a pack, enough levels, nothing under the status strip
// and every kind of cell and object somewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <map>
#include <optional>
#include <queue>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/LevelText.h"
#include "game/CellCodes.h"
#include "game/LevelGrids.h"
#include "game/level/Level.h"

namespace {

namespace fs = std::filesystem;

constexpr int kColumns = 40;
constexpr int kRows = 30;

class LevelModel {
public:
    explicit LevelModel(const LevelRecord& record) {
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c) {
                const int code = record.level[static_cast<size_t>(r * kColumns + c)];
                cells[r][c] = code;
                if (code == cell::HeroStart) start = {c, r};
                const int object = record.objects[static_cast<size_t>(r * kColumns + c)];
                if (cell::IsGem(object)) {
                    gemIndex[{c, r}] = static_cast<int>(gems.size());
                    gems.push_back({c, r});
                }
                if (code == cell::KeyItem) key = {c, r};
            }
    }

    // True when an order of moves takes every gem, then reaches an exit.
    bool Finishable(std::string& why) {
        // Before the last gem: exits and hidden ladders are empty cells, the key is hidden. The
        // places he can reach, and the moves between them with the gems they pass.
        open = false;
        if (gems.size() >= 32) {
            why = "too many gems for the search";
            return false;
        }
        const uint32_t all = gems.empty() ? 0 : (1u << gems.size()) - 1;
        std::map<Pos, int> id;
        std::vector<Pos> places;
        std::vector<std::vector<std::pair<int, uint32_t>>> edges;
        auto place = [&](Pos p) {
            auto [it, added] = id.insert({p, static_cast<int>(places.size())});
            if (added) {
                places.push_back(p);
                edges.emplace_back();
                reached.insert(p);
            }
            return it->second;
        };
        reached.clear();
        place(Settle(start));
        for (size_t i = 0; i < places.size(); ++i)
            for (const Move& move : Moves(places[i])) {
                uint32_t mask = GemsAt(move.to);
                for (Pos passed : move.passed) mask |= GemsAt(passed);
                const int to = place(move.to);
                edges[i].push_back({to, mask});
            }
        // Places that reach each other form one group, where every gem of the group and of its
        // inner moves can be had; between groups the moves only go one way.
        const std::vector<int> group = Groups(edges);
        const int groups = *std::max_element(group.begin(), group.end()) + 1;
        std::vector<uint32_t> groupGems(static_cast<size_t>(groups), 0);
        for (size_t i = 0; i < places.size(); ++i) {
            groupGems[static_cast<size_t>(group[i])] |= GemsAt(places[i]);
            for (auto [to, mask] : edges[i])
                if (group[static_cast<size_t>(to)] == group[i]) groupGems[static_cast<size_t>(group[i])] |= mask;
        }
        // Tarjan numbers the groups so that a move between groups goes to a lower number: walk
        // them from the start's group down, keeping the gem sets that are not part of another.
        std::vector<std::vector<uint32_t>> held(static_cast<size_t>(groups));
        const int first = group[0];
        held[static_cast<size_t>(first)] = {groupGems[static_cast<size_t>(first)]};
        for (int g = first; g >= 0; --g) {
            auto& here = held[static_cast<size_t>(g)];
            Keep(here);
            for (size_t i = 0; i < places.size(); ++i) {
                if (group[i] != g) continue;
                for (auto [to, mask] : edges[i]) {
                    const int target = group[static_cast<size_t>(to)];
                    if (target == g) continue;
                    for (uint32_t m : here)
                        held[static_cast<size_t>(target)].push_back(m | mask | groupGems[static_cast<size_t>(target)]);
                }
            }
        }
        std::vector<Pos> ends;
        for (size_t i = 0; i < places.size(); ++i) {
            const auto& sets = held[static_cast<size_t>(group[i])];
            if (std::find(sets.begin(), sets.end(), all) != sets.end()) ends.push_back(places[i]);
        }
        if (ends.empty()) {
            // The gems no way passes, or else the one-way moves part them.
            uint32_t passed = 0;
            for (size_t i = 0; i < places.size(); ++i) {
                passed |= GemsAt(places[i]);
                for (auto [to, mask] : edges[i]) passed |= mask;
            }
            why = "not every gem can be taken:";
            for (size_t g = 0; g < gems.size(); ++g)
                if (!(passed >> g & 1)) why += " no way passes column " + std::to_string(gems[g].c) + ", row " + std::to_string(gems[g].r) + ";";
            if (passed == all) why += " the one-way moves keep them apart";
            return false;
        }
        // After it: the exits and ladders are there; a locked exit needs the key first.
        open = true;
        bool finished = false;
        std::set<std::pair<Pos, bool>> seen;
        std::queue<std::pair<Pos, bool>> next;
        for (Pos end : ends)
            if (seen.insert({end, false}).second) next.push({end, false});
        while (!next.empty()) {
            auto [p, hasKey] = next.front();
            next.pop();
            reached.insert(p);
            const int code = At(p);
            if (code == cell::Exit || (code == cell::KeyExit && hasKey)) finished = true;
            for (const Move& move : Moves(p)) {
                bool k = hasKey;
                for (Pos passed : move.passed) k = k || (key && passed == *key);
                k = k || (key && move.to == *key);
                if (seen.insert({move.to, k}).second) next.push({move.to, k});
            }
        }
        if (!finished) why = "no exit can be reached after the last gem";
        return finished;
    }

    // The lowest row the hero stands in, in the places the search reached (after Finishable).
    int LowestReachedRow() const {
        int lowest = -1;
        for (Pos p : reached) lowest = std::max(lowest, p.r);
        return lowest;
    }

private:
    // The groups of places that reach each other (Tarjan's order: a move between groups goes
    // from a higher to a lower group number).
    static std::vector<int> Groups(const std::vector<std::vector<std::pair<int, uint32_t>>>& edges) {
        const int n = static_cast<int>(edges.size());
        std::vector<int> index(static_cast<size_t>(n), -1), low(static_cast<size_t>(n)), group(static_cast<size_t>(n), -1);
        std::vector<int> stack;
        std::vector<bool> onStack(static_cast<size_t>(n));
        int counter = 0, groups = 0;
        std::function<void(int)> visit = [&](int v) {
            index[static_cast<size_t>(v)] = low[static_cast<size_t>(v)] = counter++;
            stack.push_back(v);
            onStack[static_cast<size_t>(v)] = true;
            for (auto [w, mask] : edges[static_cast<size_t>(v)]) {
                if (index[static_cast<size_t>(w)] < 0) {
                    visit(w);
                    low[static_cast<size_t>(v)] = std::min(low[static_cast<size_t>(v)], low[static_cast<size_t>(w)]);
                } else if (onStack[static_cast<size_t>(w)]) {
                    low[static_cast<size_t>(v)] = std::min(low[static_cast<size_t>(v)], index[static_cast<size_t>(w)]);
                }
            }
            if (low[static_cast<size_t>(v)] != index[static_cast<size_t>(v)]) return;
            int w = -1;
            do {
                w = stack.back();
                stack.pop_back();
                onStack[static_cast<size_t>(w)] = false;
                group[static_cast<size_t>(w)] = groups;
            } while (w != v);
            ++groups;
        };
        for (int v = 0; v < n; ++v)
            if (index[static_cast<size_t>(v)] < 0) visit(v);
        return group;
    }
    // Drops the gem sets that another set of the list holds whole.
    static void Keep(std::vector<uint32_t>& sets) {
        std::sort(sets.begin(), sets.end());
        sets.erase(std::unique(sets.begin(), sets.end()), sets.end());
        std::vector<uint32_t> kept;
        for (uint32_t m : sets) {
            bool inside = false;
            for (uint32_t other : sets) inside = inside || (other != m && (m & other) == m);
            if (!inside) kept.push_back(m);
        }
        sets = std::move(kept);
    }

    struct Pos {
        int c = 0, r = 0;
        auto operator<=>(const Pos&) const = default;
    };
    struct Move {
        Pos to;
        std::vector<Pos> passed;
    };

    int At(Pos p) const {
        if (p.c < 0 || p.c >= kColumns || p.r < 0 || p.r >= kRows) return cell::Brick;
        const int code = cells[p.r][p.c];
        if (code == cell::HiddenLadder) return open ? cell::Ladder : cell::Empty;
        if (code == cell::Exit) return open ? cell::Exit : cell::Empty;
        if (code == cell::KeyItem || code == cell::HeroStart || code == cell::BonusPoint || cell::IsItem(code) ||
            cell::IsChaser(code) || cell::IsWalker(code) || cell::IsRespawnPoint(code))
            return cell::Empty;
        return code;
    }
    bool Solid(Pos p) const {
        const int code = At(p);
        return code >= cell::Brick && code <= cell::Ice;
    }
    bool Diggable(Pos p) const { return At(p) == cell::Brick || At(p) == cell::Brick2; }
    // Something holds him in the cell: a floor or a ladder top below, a ladder or bar here, an
    // open exit here.
    bool Supported(Pos p) const {
        const int here = At(p);
        const int below = At({p.c, p.r + 1});
        return here == cell::Ladder || here == cell::HandBar || here == cell::Exit || Solid({p.c, p.r + 1}) ||
               below == cell::Ladder;
    }
    uint32_t GemsAt(Pos p) const {
        auto it = gemIndex.find(p);
        return it == gemIndex.end() ? 0 : 1u << it->second;
    }
    // Falls from p to where he is held; cells passed go into `passed`.
    Pos Settle(Pos p, std::vector<Pos>* passed = nullptr, const Pos* hole = nullptr) const {
        while (p.r < kRows - 1 && !Supported(p)) {
            const Pos below{p.c, p.r + 1};
            if (Solid(below) && !(hole && below == *hole)) break;
            p = below;
            if (passed) passed->push_back(p);
        }
        return p;
    }
    // From a place in a teleport entrance to the first cell of its exit in row order.
    Pos Teleport(Pos p) const {
        const int code = At(p);
        if (!cell::IsTeleportIn(code)) return p;
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kColumns; ++c)
                if (cells[r][c] == code + cell::TeleportPairOffset) return Settle({c, r});
        return p;
    }
    void Add(std::vector<Move>& moves, Pos to, std::vector<Pos> passed) const {
        passed.push_back(to);
        const Pos out = Teleport(to);
        if (!(out == to)) passed.push_back(out);
        moves.push_back({out, std::move(passed)});
    }

    std::vector<Move> Moves(Pos p) const {
        std::vector<Move> moves;
        const int here = At(p);
        for (int side : {-1, 1}) {
            const Pos beside{p.c + side, p.r};
            if (!Solid(beside)) {
                std::vector<Pos> passed{beside};
                const Pos to = Settle(beside, &passed);
                passed.pop_back();
                Add(moves, to, passed);
            }
            // Dig the brick below beside him, step over and drop through it.
            const Pos brick{p.c + side, p.r + 1};
            if (!Solid(beside) && At(beside) != cell::Ladder && At(beside) != cell::HandBar && Diggable(brick) &&
                (Solid({p.c, p.r + 1}) || here == cell::Ladder || here == cell::HandBar || At({p.c, p.r + 1}) == cell::Ladder)) {
                std::vector<Pos> passed{beside, brick};
                const Pos to = Settle(brick, &passed, &brick);
                passed.pop_back();
                Add(moves, to, passed);
            }
        }
        const Pos above{p.c, p.r - 1};
        if (here == cell::Ladder && !Solid(above)) Add(moves, Settle(above), {});
        const Pos below{p.c, p.r + 1};
        if ((At(below) == cell::Ladder || here == cell::HandBar || here == cell::Ladder) && !Solid(below)) {
            std::vector<Pos> passed{below};
            const Pos to = At(below) == cell::Ladder ? below : Settle(below, &passed);
            passed.pop_back();
            Add(moves, to, passed);
        }
        return moves;
    }

    int cells[kRows][kColumns]{};
    Pos start;
    std::vector<Pos> gems;
    std::map<Pos, int> gemIndex;
    std::optional<Pos> key;
    bool open = false;
    std::set<Pos> reached;
};

// A level of the rows given (the pack's text form, from the top-left corner; the rest empty).
LevelRecord Level(const std::vector<std::string>& rows) {
    LevelRecord record;
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string& text = rows[r];
        const size_t split = text.find(' ');
        for (size_t c = 0; c < text.size(); ++c) {
            const bool object = split != std::string::npos && c > split;
            const size_t column = object ? c - split - 1 : c;
            if (c == split) continue;
            const int code = object ? ObjectCellCode(text[c]) : LevelCellCode(text[c]);
            (object ? record.objects : record.level)[r * kColumns + column] = static_cast<uint16_t>(code);
        }
    }
    return record;
}

TEST(DefaultLevelsTest, TheSearchTellsAFinishableLevelFromOneThatIsNot) {
    struct Case {
        std::vector<std::string> rows;
        bool finishable;
    };
    const Case cases[] = {
        // A gem in a brick under the floor: dig beside and drop onto it; the ladder leads back.
        {{"S...X@", "###H## .1", "...H..", "######"}, true},
        // The same without the ladder: down there the exit is out of reach.
        {{"S...X@", "###### .1", "......", "######"}, false},
        // A gem walled in by concrete.
        {{"S.@.@X ...1", "######"}, false},
        // A hidden ladder that grows with the last gem leads up to the exit.
        {{"....X@", "...h#@", "S..h.. ..1", "######"}, true},
        // The locked exit needs the key, which shows with the last gem.
        {{"S.%.Y@ .1", "######"}, true},
        // A teleport is the way back up.
        {{"a...X@", "####=#", "S.A... ...1", "######"}, true},
    };
    for (const Case& c : cases) {
        LevelModel model(Level(c.rows));
        std::string why;
        EXPECT_EQ(model.Finishable(why), c.finishable) << c.rows[0] << " / " << c.rows[1] << ": " << why;
    }
}

// The default packs, by difficulty folder, in the game's order.
struct DefaultPack {
    std::string name;
    LevelPack levels;
};
std::vector<DefaultPack> DefaultPacks(const char* folder) {
    const fs::path levels = fs::path(QM_FIXTURES) / ".." / ".." / "content" / "levels" / folder;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(levels))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<DefaultPack> packs;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        DefaultPack pack{std::string(folder) + "/" + file.filename().string(), {}};
        std::string error;
        EXPECT_TRUE(CompileLevelText(text.str(), pack.name, pack.levels, error)) << error;
        packs.push_back(std::move(pack));
    }
    return packs;
}

// The used area of the level as the game bounds it at its start (at least 20 x 15 cells).
struct Bounds {
    int minCol, maxCol, minRow, maxRow;
};
Bounds UsedArea(const LevelRecord& record) {
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r) g_Level[GridIndex(c, r)] = record.level[static_cast<size_t>(r * kColumns + c)];
    Level::ComputeBounds();
    return {g_BoundsMinCol, g_BoundsMaxCol, g_BoundsMinRow, g_BoundsMaxRow};
}

TEST(DefaultLevelsTest, EveryLevelOfEveryDefaultPackCanBeFinished) {
    int checked = 0;
    for (const char* folder : {"kids", "standard"})
        for (const DefaultPack& pack : DefaultPacks(folder))
            for (size_t i = 0; i < pack.levels.size(); ++i) {
                LevelModel model(pack.levels[i]);
                std::string why;
                EXPECT_TRUE(model.Finishable(why)) << pack.name << " level " << i + 1 << ": " << why;
                ++checked;
            }
    EXPECT_GE(checked, 48);
}

// With the camera at its lowest, the status strip covers the used area's last row and the lower
// part of the row above: both hold only concrete or nothing, and the hero never stands there.
TEST(DefaultLevelsTest, NothingOfADefaultLevelLiesUnderTheStatusStrip) {
    for (const char* folder : {"kids", "standard"})
        for (const DefaultPack& pack : DefaultPacks(folder))
            for (size_t i = 0; i < pack.levels.size(); ++i) {
                SCOPED_TRACE(pack.name + " level " + std::to_string(i + 1));
                const LevelRecord& level = pack.levels[i];
                const Bounds area = UsedArea(level);
                for (int r = area.maxRow - 1; r <= area.maxRow; ++r)
                    for (int c = area.minCol; c <= area.maxCol; ++c) {
                        const int code = level.level[static_cast<size_t>(r * kColumns + c)];
                        EXPECT_TRUE(code == cell::Empty || code == cell::Concrete)
                            << "code " << code << " at column " << c << ", row " << r;
                        EXPECT_EQ(level.objects[static_cast<size_t>(r * kColumns + c)], 0) << "column " << c << ", row " << r;
                    }
                LevelModel model(level);
                std::string why;
                model.Finishable(why);
                EXPECT_LT(model.LowestReachedRow(), area.maxRow - 1);
            }
}

// One world to a pack, every world in each difficulty, eight levels or more to a pack, and at
// least half of the normal levels so big that the camera scrolls both ways.
TEST(DefaultLevelsTest, ThePacksGiveEachWorldItsOwnPacksOfEnoughLevels) {
    for (const char* folder : {"kids", "standard"}) {
        SCOPED_TRACE(folder);
        std::set<int> worlds;
        int levels = 0, big = 0;
        for (const DefaultPack& pack : DefaultPacks(folder)) {
            EXPECT_GE(pack.levels.size(), 8u) << pack.name;
            for (const LevelRecord& level : pack.levels) {
                EXPECT_EQ(level.world, pack.levels.front().world) << pack.name;
                const Bounds area = UsedArea(level);
                big += area.maxCol - area.minCol + 1 >= 32 && area.maxRow - area.minRow + 1 >= 22;
                ++levels;
            }
            if (!pack.levels.empty()) worlds.insert(pack.levels.front().world);
        }
        EXPECT_EQ(worlds, (std::set<int>{0, 1, 2}));
        if (std::string(folder) == "standard") {
            EXPECT_GE(2 * big, levels);
        }
    }
}

// Every kind of cell and object is met somewhere in the default game.
TEST(DefaultLevelsTest, EveryKindOfThingIsMetInTheDefaultPacks) {
    std::set<int> codes, gemKinds, chaserVariants;
    bool gemInBrick = false;
    for (const char* folder : {"kids", "standard"})
        for (const DefaultPack& pack : DefaultPacks(folder))
            for (const LevelRecord& level : pack.levels)
                for (size_t i = 0; i < level.level.size(); ++i) {
                    const int code = level.level[i];
                    const int object = level.objects[i];
                    codes.insert(cell::IsTeleportIn(code) ? cell::TeleportInFirst
                                 : cell::IsTeleportOut(code) ? cell::TeleportOutFirst
                                 : cell::IsRespawnPoint(code) ? cell::RespawnFirst
                                 : code);
                    if (cell::IsChaser(code)) chaserVariants.insert(code - cell::ChaserFirst);
                    if (cell::IsGem(object)) gemKinds.insert(object);
                    gemInBrick = gemInBrick || (cell::IsGem(object) && (code == cell::Brick || code == cell::Brick2));
                }
    for (int code : {cell::Brick, cell::Brick2, cell::Concrete, cell::Ice, cell::FalseBrick, cell::Ladder,
                     cell::HiddenLadder, cell::HandBar, cell::Exit, cell::KeyExit, cell::KeyItem,
                     cell::TeleportInFirst, cell::TeleportOutFirst, cell::WalkerKind2Left, cell::WalkerKind2Right,
                     cell::WalkerKind3Left, cell::WalkerKind3Right, cell::RespawnFirst, cell::TrapItem, cell::BombItem,
                     cell::DecoyItem, cell::BonusPoint})
        EXPECT_TRUE(codes.count(code)) << "code " << code;
    EXPECT_GE(chaserVariants.size(), 2u);
    EXPECT_EQ(gemKinds.size(), 6u);
    EXPECT_TRUE(gemInBrick);
}

}  // namespace
