// Writing and reading scene documents.
#include "document/SceneDocument.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "document/DeepStack.h"
#include "document/DocumentFileWriter.h"
#include "document/DocumentStart.h"
#include "document/SceneCheck.h"
#include "document/SceneSerialization.h"
#include "document/SceneVersion.h"
#include "document/WrittenRecords.h"
#include "game/Game.h"
#include "scene/SceneLinks.h"
#include "scene/TreeList.h"
#include "view/CoordinateRegistry.h"

namespace {

// The kinds a document names by key: their pointer serializers for the scene
// archives exist from the start, so Boost finds them by class (writing) and
// by key (reading). Boost's own export macro would make them for every
// archive it knows of, which the reading side's constructors do not serve.
template <class... Kinds>
bool MakeKeyedSerializers() {
    using boost::archive::detail::pointer_iserializer;
    using boost::archive::detail::pointer_oserializer;
    using boost::serialization::singleton;
    (singleton<pointer_oserializer<SceneOArchive, Kinds>>::get_const_instance(), ...);
    (singleton<pointer_iserializer<SceneIArchive, Kinds>>::get_const_instance(), ...);
    return true;
}

const bool keyedSerializersMade =
    MakeKeyedSerializers<PointEdgePlane, SectionFace, CutPiece, SolidNet, NetPoint, NetMove,
                         RoundSection, RoundNet, RoundNetMove>();

// Reads from bytes held elsewhere, without copying them.
class ByteView : public std::streambuf {
public:
    ByteView(const char* bytes, std::size_t size) {
        char* begin = const_cast<char*>(bytes);
        setg(begin, begin, begin + size);
    }
};

// Far above any scene a person builds (100,000 objects take about 10 MB),
// and a bound on the memory a read of any input can take.
constexpr std::size_t MaximumDocumentSize = std::size_t(256) << 20;

// The whole input, or false when it cannot be read, is larger than any
// document or does not start as one: reading stops at the first chunk that
// shows it is something else. The chunks go straight into `bytes`, not
// through the stack, which may be small where there are no threads.
bool ReadAll(std::istream& in, std::string& bytes) {
    constexpr std::size_t Chunk = 1 << 16;
    DocumentStart start = DocumentStart::Undecided;
    for (;;) {
        const std::size_t had = bytes.size();
        bytes.resize(had + Chunk);
        in.read(&bytes[had], static_cast<std::streamsize>(Chunk));
        bytes.resize(had + static_cast<std::size_t>(in.gcount()));
        if (bytes.size() == had) break;
        if (bytes.size() > MaximumDocumentSize) return false;
        if (start == DocumentStart::Undecided) start = CheckDocumentStart(bytes.data(), bytes.size());
        if (start == DocumentStart::NotDocument) return false;
    }
    return !in.bad();
}

// The engine's emptied scene takes over every list and value a read produced.
// The kind registrations stay empty, and the engine keeps its own drawing
// context, highlight colour and selection type.
void TakeScene(Container& into, Container& from) {
    into.azimuth = from.azimuth;
    into.elevation = from.elevation;
    into.coordinateFrame.swap(from.coordinateFrame);
    into.allShapes.swap(from.allShapes);
    into.others.swap(from.others);
    into.points.swap(from.points);
    into.lines.swap(from.lines);
    into.faces.swap(from.faces);
    into.polyhedra.swap(from.polyhedra);
    into.rounds.swap(from.rounds);
    into.selectedOthers.swap(from.selectedOthers);
    into.selectedPoints.swap(from.selectedPoints);
    into.selectedLines.swap(from.selectedLines);
    into.selectedFaces.swap(from.selectedFaces);
    into.selectedPolyhedra.swap(from.selectedPolyhedra);
    into.selectedRounds.swap(from.selectedRounds);
    into.hideButtons.swap(from.hideButtons);
    into.motionButtons.swap(from.motionButtons);
    into.rotationButtons.swap(from.rotationButtons);
}

// Frees the engine's scene (its current point with it) and puts the read one
// in its place.
void Commit(Game& game, Container& loaded, CCoordinatePtr& axes, LoadContext& context,
            State& state) {
    ReleaseScene(game.scene);
    TakeScene(game.scene, loaded);
    game.axes.swap(axes);
    CoordinateRegistry().swap(context.registry);
    buttonHeight = context.buttonHeight;
    buttonWidth = context.buttonWidth;
    buttonLeft = context.buttonLeft;
    nextButtonTop = context.nextButtonTop;
    View() = context.view;
    // The help lines are no part of the scene, but their records are in the
    // registry, which follows the view: they join the registry read.
    game.AdoptHelpLineRecords();
    // Positions in the tree list named objects of the dropped scene.
    ClearTreeList();
    game.GetView(state);
}

// Reads the two top-level objects into fresh ones. While the archive lives it
// owns every object it made; when anything fails, their links are undone
// before it goes, so objects holding each other are freed with it.
bool ReadFresh(std::istream& in, Container& loaded, CCoordinatePtr& axes, LoadContext& context,
               NestingLimit most) {
    SceneIArchive archive(in, context);
    const bool read = RunOnDocumentStack([&](NestingLimit limit) {
        archive.SetNestingLimit(limit.Within(most));
        archive >> loaded >> axes;
        return true;
    });
    // The engine keeps its own drawing context; the one read goes with the archive.
    loaded.drawContext = nullptr;
    try {
        if (read && !in.fail() && IsSoundScene(loaded, axes, context.view, context.registry))
            return true;
    } catch (...) {
    }
    for (Shape* shape : context.readShapes) ReleaseLinks(*shape);
    ReleaseScene(loaded);
    axes.reset();
    return false;
}

// Reads a whole document held in memory into the engine; nothing changes
// unless it succeeds.
bool ReadDocumentBytes(const char* bytes, std::size_t size, Game& game, State& state,
                       NestingLimit most) {
    if (size > MaximumDocumentSize) return false;
    if (CheckDocumentStart(bytes, size) != DocumentStart::Document) return false;
    ByteView view(bytes, size);
    std::istream document(&view);
    LoadContext context;
    context.inputSize = size;
    // Every object takes several bytes of the document.
    context.created.reserve(size / 8);
    // A document without a drawing context (saved before the engine
    // started) keeps the view in use.
    context.view = View();
    Container loaded;
    CCoordinatePtr axes;
    if (!ReadFresh(document, loaded, axes, context, most)) return false;
    Commit(game, loaded, axes, context, state);
    return true;
}

// ReadDocumentBytes, after which the scene it let go of (the engine's old one
// or the refused read, both freed with the read's context) leaves nothing
// behind in the registry.
bool LoadDocumentBytes(const char* bytes, std::size_t size, Game& game, State& state,
                       NestingLimit most = NestingLimit()) {
    const bool read = ReadDocumentBytes(bytes, size, game, state, most);
    ForgetGoneRecords();
    return read;
}

// A snapshot is a document followed by this separator and the position of
// the current point in the point list (-1 for none or one deleted from the
// list). The position holds no line break, so the last one of a snapshot is
// the separator.
constexpr char SnapshotSeparator = '\n';

long CurrentPointPosition(const Container& scene) {
    if (!scene.currentPoint) return -1;
    long position = 0;
    for (const PointPtr& point : scene.points) {
        if (point == scene.currentPoint) return position;
        ++position;
    }
    return -1;
}

// A position outside the list leaves the scene without a current point.
void RestoreCurrentPoint(Container& scene, long position) {
    if (position < 0 || static_cast<unsigned long>(position) >= scene.points.size()) return;
    scene.currentPoint = *std::next(scene.points.begin(), position);
}

// Whether a read would take the engine's scene as it is now.
bool WouldRead(const Game& game) {
    return IsSoundScene(game.scene, game.axes, View(), WrittenRecords(game));
}

}  // namespace

bool SaveScene(std::ostream& out, const Game& game, FloatDigits digits, NestingLimit most) {
    try {
        const bool written = RunOnDocumentStack([&](NestingLimit limit) {
            SceneOArchive archive(out, digits == FloatDigits::Exact ? SceneOArchive::ExactDigits
                                                                    : SceneOArchive::DocumentDigits);
            archive.SetNestingLimit(limit.Within(most));
            archive.SetSceneVersion(SceneHasRoundKinds(game.scene) ? 2 : 1);
            const std::list<CoordinateRecord> records = WrittenRecords(game);
            archive.SetRecords(&records);
            archive << game.scene << game.axes;
            return true;
        });
        if (!written) return false;
        out.flush();
        return out.good();
    } catch (...) {
        return false;
    }
}

bool LoadScene(std::istream& in, Game& game, State& state, NestingLimit most) {
    try {
        std::string bytes;
        return ReadAll(in, bytes) &&
               LoadDocumentBytes(bytes.data(), bytes.size(), game, state, most);
    } catch (...) {
        return false;
    }
}

bool SaveSnapshot(std::string& bytes, const Game& game) {
    try {
        std::ostringstream out;
        if (!WouldRead(game) || !SaveScene(out, game, FloatDigits::Exact)) return false;
        out << SnapshotSeparator << CurrentPointPosition(game.scene);
        bytes = out.str();
        return true;
    } catch (...) {
        return false;
    }
}

bool LoadSnapshot(const std::string& bytes, Game& game, State& state) {
    try {
        const std::size_t separator = bytes.rfind(SnapshotSeparator);
        if (separator == std::string::npos) return false;
        const std::string position = bytes.substr(separator + 1);
        char* end = nullptr;
        errno = 0;
        const long current = std::strtol(position.c_str(), &end, 10);
        if (position.empty() || *end != '\0' || errno != 0) return false;
        if (!LoadDocumentBytes(bytes.data(), separator, game, state)) return false;
        RestoreCurrentPoint(game.scene, current);
        return true;
    } catch (...) {
        return false;
    }
}

SaveProblem SaveSceneFile(const char* path, const Game& game) {
    if (!path || !*path) return SaveProblemNotWritten;
    std::ostringstream text;
    if (!WouldRead(game) || !SaveScene(text, game)) return SaveProblemNotWritten;
    return WriteDocumentFile(path, text.str());
}

int LoadSceneFile(const char* path, Game& game, State& state) {
    if (!path) return 0;
    std::ifstream file(path, std::ios::binary);
    if (!file.good()) return 0;
    // A regular file larger than any document is refused without reading it.
    struct stat status;
    if (stat(path, &status) == 0 && S_ISREG(status.st_mode) &&
        static_cast<std::uintmax_t>(status.st_size) > MaximumDocumentSize)
        return 0;
    return LoadScene(file, game, state) ? 1 : 0;
}
