// Writing and reading a scene document of N objects, against a plain Boost
// text archive of N small objects of a tiny class hierarchy held through
// base-class pointers, so that the document's own costs show beside what the
// archive machinery costs anyway; and the snapshots of undo, taken and put
// back through the facade as the program does. A command that changes the
// figure takes two snapshots (before and after, to see whether it changed
// anything); an undo or redo takes one and puts one back.
//
// The scene is made of groups of 10 objects: 6 free points, 3 segments (each
// joining two of the group's points) and 1 face on three of the points; in
// every tenth group a tetrahedron on four of the points takes the face's
// place. The plain archive holds the same proportions: 6 spots, 3 links to a
// spot and 1 patch tied to a spot.
//
// Loading includes freeing what was loaded before, in both cases: the scene
// replaces (and frees) the engine's previous scene, the plain list is freed
// at the end of each iteration.
#include <benchmark/benchmark.h>

// Boost 1.74's list.hpp uses library_version_type without including it.
#include <boost/serialization/library_version_type.hpp>
#include <boost/serialization/list.hpp>

#include <boost/archive/text_iarchive.hpp>
#include <boost/archive/text_oarchive.hpp>
#include <boost/make_shared.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <list>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "GameApi.h"
#include "document/SceneDocument.h"
#include "game/Game.h"
#include "view/CoordinateRegistry.h"

namespace {

constexpr int ObjectsPerGroup = 10;
constexpr int GroupsPerSolid = 10;

// Corners of a unit cube, two per segment. The face takes three of them that
// are not collinear, the tetrahedron four that are not coplanar.
constexpr float SegmentEnds[6][3] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0},
                                     {0, 1, 1}, {0, 0, 1}, {1, 1, 0}};
constexpr int FaceCorners[] = {1, 3, 5};
constexpr int SolidCorners[] = {0, 1, 2, 4};

// Moves the lists that grow while a scene is built to the end of the same
// lists of `to`, keeping their order.
void AppendGrowingLists(Container& from, Container& to) {
    to.allShapes.splice(to.allShapes.end(), from.allShapes);
    to.points.splice(to.points.end(), from.points);
    to.lines.splice(to.lines.end(), from.lines);
    to.faces.splice(to.faces.end(), from.faces);
    to.polyhedra.splice(to.polyhedra.end(), from.polyhedra);
}

// Builds the scene through the facade, group by group, along a grid of
// spacing 2 so that no two groups touch.
//
// Each adder searches its whole list for the new object, and each new free
// point searches the coordinate registry for a record nobody holds, so one
// long build takes time quadratic in its size (over ten minutes for 100,000
// objects). Each group is therefore built against near-empty lists and then
// moved aside; at the end everything returns in order. No record ever falls
// free during the build, so the result is the scene the facade alone makes.
void BuildScene(int objects) {
    GameApi& game = GetGame();
    game.NewScene();
    Container& scene = TheGame().scene;
    Container built;
    std::list<CoordinateRecord> records;
    for (int group = 0; group < objects / ObjectsPerGroup; ++group) {
        const float x = group % 40 * 2.0f, y = group / 40 % 40 * 2.0f, z = group / 1600 * 2.0f;
        for (int end = 0; end < 6; end += 2) {
            for (int k = end; k < end + 2; ++k)
                game.CreatePN(x + SegmentEnds[k][0], y + SegmentEnds[k][1],
                              z + SegmentEnds[k][2], "");
            game.ConstructLine();
            game.ClearSelected();
        }
        // The selection is set directly because the facade selects existing
        // points only by clicks.
        const std::vector<PointPtr> made(scene.points.begin(), scene.points.end());
        if (group % GroupsPerSolid == GroupsPerSolid - 1) {
            for (int corner : SolidCorners) scene.selectedPoints.push_back(made[corner]);
            game.CreatePolyhedron();
        } else {
            for (int corner : FaceCorners) scene.selectedPoints.push_back(made[corner]);
            game.ConstructFace();
        }
        game.ClearSelected();
        AppendGrowingLists(scene, built);
        records.splice(records.end(), CoordinateRegistry());
    }
    AppendGrowingLists(built, scene);
    CoordinateRegistry().splice(CoordinateRegistry().end(), records);
}

// The document of a scene of `objects` objects. Each size is built once per
// run; the benchmarks give the engine that scene by reading its document.
const std::string& SceneDocument(int objects) {
    static std::map<int, std::string> documents;
    const auto found = documents.find(objects);
    if (found != documents.end()) return found->second;
    BuildScene(objects);
    std::ostringstream out;
    SaveScene(out, TheGame());
    return documents[objects] = out.str();
}

// Reads `text` into the engine; when that fails, marks the benchmark failed.
bool LoadDocument(benchmark::State& state, const std::string& text) {
    std::istringstream in(text);
    State view{};
    if (LoadScene(in, TheGame(), view)) return true;
    state.SkipWithError("the scene document did not load");
    return false;
}

void DocumentSave(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    // Reading the document back gives the engine exactly the scene it holds.
    if (!LoadDocument(state, SceneDocument(objects))) return;
    std::streamoff bytes = 0;
    for (auto _ : state) {
        std::ostringstream out;
        if (!SaveScene(out, TheGame())) {
            state.SkipWithError("the scene was not saved");
            break;
        }
        bytes = out.tellp();
    }
    state.SetItemsProcessed(state.iterations() * objects);
    state.counters["bytes"] = static_cast<double>(bytes);
}

void DocumentLoad(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    const std::string& text = SceneDocument(objects);
    // Every timed read frees the scene it replaces; reading once first makes
    // that a scene of the same size, whatever ran before.
    if (!LoadDocument(state, text)) return;
    for (auto _ : state)
        if (!LoadDocument(state, text)) break;
    state.SetItemsProcessed(state.iterations() * objects);
    state.counters["bytes"] = static_cast<double>(text.size());
}

void SnapshotSave(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    if (!LoadDocument(state, SceneDocument(objects))) return;
    std::string bytes;
    for (auto _ : state) {
        if (!GetGame().SaveSnapshot(bytes)) {
            state.SkipWithError("no snapshot was taken");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * objects);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

void SnapshotRestore(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    if (!LoadDocument(state, SceneDocument(objects))) return;
    std::string bytes;
    if (!GetGame().SaveSnapshot(bytes)) {
        state.SkipWithError("no snapshot was taken");
        return;
    }
    // Like a read, each restore frees the scene it replaces, of the same size.
    for (auto _ : state) {
        State view{};
        if (!GetGame().LoadSnapshot(bytes, view)) {
            state.SkipWithError("the snapshot was not put back");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * objects);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}

// The plain hierarchy: a spot stands for a free point, a link for a segment
// and a patch for a face, each link and patch sharing a spot.
struct Item {
    virtual ~Item() = default;
    float x = 0.0f;
    template <class Archive>
    void serialize(Archive& ar, unsigned int) {
        ar & x;
    }
};

struct Spot : Item {
    float y = 0.0f;
    float z = 0.0f;
    template <class Archive>
    void serialize(Archive& ar, unsigned int) {
        ar & boost::serialization::base_object<Item>(*this) & y & z;
    }
};

struct Link : Item {
    boost::shared_ptr<Item> end;
    template <class Archive>
    void serialize(Archive& ar, unsigned int) {
        ar & boost::serialization::base_object<Item>(*this) & end;
    }
};

struct Patch : Item {
    float y = 0.0f;
    boost::shared_ptr<Item> corner;
    template <class Archive>
    void serialize(Archive& ar, unsigned int) {
        ar & boost::serialization::base_object<Item>(*this) & y & corner;
    }
};

using Items = std::list<boost::shared_ptr<Item>>;

// Both directions name the kinds in the same order, as the archive requires.
template <class Archive>
void RegisterKinds(Archive& archive) {
    archive.template register_type<Spot>();
    archive.template register_type<Link>();
    archive.template register_type<Patch>();
}

Items MakeItems(int count) {
    Items items;
    for (int group = 0; group < count / ObjectsPerGroup; ++group) {
        std::vector<boost::shared_ptr<Item>> spots;
        for (int k = 0; k < 6; ++k) {
            auto spot = boost::make_shared<Spot>();
            spot->x = static_cast<float>(group);
            spot->y = static_cast<float>(k);
            spot->z = 0.5f;
            spots.push_back(spot);
            items.push_back(spot);
        }
        for (int k = 0; k < 3; ++k) {
            auto link = boost::make_shared<Link>();
            link->x = 1.0f;
            link->end = spots[2 * k];
            items.push_back(link);
        }
        auto patch = boost::make_shared<Patch>();
        patch->x = 0.25f;
        patch->y = 0.75f;
        patch->corner = spots[1];
        items.push_back(patch);
    }
    return items;
}

std::string WriteItems(const Items& items) {
    std::ostringstream out;
    boost::archive::text_oarchive archive(out);
    RegisterKinds(archive);
    archive << items;
    return out.str();
}

void PlainArchiveSave(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const Items items = MakeItems(count);
    std::streamoff bytes = 0;
    for (auto _ : state) {
        std::ostringstream out;
        boost::archive::text_oarchive archive(out);
        RegisterKinds(archive);
        archive << items;
        bytes = out.tellp();
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["bytes"] = static_cast<double>(bytes);
}

void PlainArchiveLoad(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string text = WriteItems(MakeItems(count));
    for (auto _ : state) {
        std::istringstream in(text);
        boost::archive::text_iarchive archive(in);
        RegisterKinds(archive);
        Items items;
        archive >> items;
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["bytes"] = static_cast<double>(text.size());
}

BENCHMARK(DocumentSave)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(DocumentLoad)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SnapshotSave)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(SnapshotRestore)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainArchiveSave)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(PlainArchiveLoad)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
