// The engine object: start-up, the frame, the message loop and the view.
#include "game/Game.h"

#include <climits>
#include <vector>

#include "change/ChangeCounters.h"
#include "game/MessageQueue.h"
#include "math/AngleTables.h"
#include "scene/ButtonLayout.h"
#include "scene/SceneLinks.h"
#include "scene/TreeList.h"
#include "shapes/RoundCentreLines.h"
#include "view/CoordinateRegistry.h"
#include "view/ViewState.h"
#include "view/WorldPositions.h"

namespace {

// Process-wide: set by the first Init and the first Loop, never cleared.
bool initialised = false;
bool loopRunning = false;

// The first view: azimuth 19.5 degrees, elevation 18.3 degrees.
constexpr int FirstAzimuth = 195;
constexpr int FirstElevation = 183;

}  // namespace

Game& TheGame() {
    static Game game;
    return game;
}

Game::~Game() {
    // The context goes first; the scene, the axes, the axis ends and the help
    // lines 3, 2, 1, 0 then follow in reverse order of declaration. The
    // scene's links are undone first, so objects that hold each other go too.
    dc.reset();
    ReleaseScene(scene);
}

int Game::Init() {
    if (initialised) return 1;
    initialised = true;
    FillAngleTables();
    if (!dc) {
        dc.reset(new DDC());
        scene.drawContext = dc.get();
    }
    SetView(FirstAzimuth, FirstElevation, 0);
    MakeAxes();
    ResetHelpLines();
    return 1;
}

void Game::MakeAxes() {
    axisEnds[0] = Point3D(9.0f, 0.0f, 0.0f, 1.0f);
    axisEnds[1] = Point3D(0.0f, 9.0f, 0.0f, 1.0f);
    axisEnds[2] = Point3D(0.0f, 0.0f, 9.0f, 1.0f);
    axisEnds[3] = Point3D(-9.0f, 0.0f, 0.0f, 1.0f);
    axisEnds[4] = Point3D(0.0f, -9.0f, 0.0f, 1.0f);
    axisEnds[5] = Point3D(0.0f, 0.0f, -9.0f, 1.0f);
    axes.reset(new CCoordinate());
    axes->SetFromCoordinates(axisEnds, 6);
    scene.SetAxes(axes);
}

void Game::ResetHelpLines() {
    const Point3D origin[2] = {Point3D(0.0f, 0.0f, 0.0f, 1.0f), Point3D(0.0f, 0.0f, 0.0f, 1.0f)};
    for (CLine& line : helpLines) line.SetFromCoordinates(origin, 2);
}

int Game::NewScene() {
    if (!initialised) return Init();
    ClearTreeList();
    ReleaseScene(scene);
    CoordinateRegistry().clear();
    ResetButtonLayout();
    // The scale a process starts with; the window sets its own origin.
    const ViewState first;
    View().unitX = first.unitX;
    View().unitY = first.unitY;
    SetView(FirstAzimuth, FirstElevation, 0);
    MakeAxes();
    ResetHelpLines();
    ForgetGoneRecords();
    return 1;
}

void Game::AdoptHelpLineRecords() {
    std::list<CoordinateRecord>& registry = CoordinateRegistry();
    auto entry = registry.begin();
    const auto nextUnheld = [&]() -> PointPtr {
        while (entry != registry.end() && !(*entry && entry->use_count() == 1)) ++entry;
        if (entry == registry.end()) return PointPtr(new PointNormal(0.0f, 0.0f, 0.0f, 1.0f));
        boost::shared_ptr<PointNormal> end(new PointNormal(PointNormal::Unregistered{}));
        end->coordinates = *entry++;
        return end;
    };
    for (CLine& line : helpLines) {
        line.a = nextUnheld();
        line.b = nextUnheld();
    }
    UpdateHelpLines();
}

int Game::Frame() {
    if (!surface) return 1;
    if (dc) dc->Clear(static_cast<int>(0xFFFFFFFFu));

    PrepareScene();

    if (dc) {
        surface->BeginFrame();
        if (axes) axes->Draw(*dc, 0);
        // DrawScene ends with DrawShapes and StepAnimations of its own, so the
        // selection is drawn twice, the second time on top of everything, and
        // every running animator advances two steps per frame.
        scene.DrawScene(*dc, 0);
        scene.DrawShapes(*dc, 0xFF0000);
        scene.StepAnimations(*dc, 0x00FF00);
        DrawHelpLines();
        surface->EndFrame();
        surface->Present();
    }
    return 1;
}

void Game::PrepareScene() {
    // Nothing the passes depend on has changed since they last ran: their
    // results (planes, boxes, hidden parts) still hold. Round solids' hidden
    // parts are found by samples a few pixels apart, so they hold only for
    // the units they were worked out at: kept work then draws exactly what
    // fresh work would, a still picture at another scale included.
    const std::uint64_t before = Changes().geometry;
    const ViewState& view = View();
    // (A section of a round solid holds its solid, which then lives.)
    const bool unitsHold = (scene.rounds.empty() && RoundSolid::living == 0) ||
                           (view.unitX == preparedUnitX && view.unitY == preparedUnitY);
    if (CachesEnabled() && preparedAt == before && unitsHold && !scene.ShapesMayTick()) return;
    ++preparations;
    preparedUnitX = view.unitX;
    preparedUnitY = view.unitY;
    scene.UpdateShapes();
    scene.ComputePlanes();
    scene.ResetHiddenParts();
    scene.RemoveHiddenLines();
    // A plane that moved counted a change, and points built on that face may
    // have moved with it: the next frame works everything out again, as a
    // fresh engine would, until the planes hold still.
    if (CachesEnabled()) preparedAt = Changes().geometry == before ? before : 0;
}

void Game::DrawHelpLines() {
    if (helpLinesOn == 0) return;
    for (CLine& line : helpLines) line.DrawDashed(*dc, 0);
}

int Game::DrawStill(IRendox& target, int originX, int originY, int scale, StillContent content) {
    if (!dc) return 0;
    // The attached surface and the view go back as they were even when
    // drawing throws, so the window's next frame is the same as without it.
    struct Restore {
        DDC& dc;
        IRendox* attached;
        ViewState view;
        ~Restore() {
            dc.SetSurface(attached);
            View() = view;
        }
    } restore{*dc, dc->SetSurface(&target), View()};
    ViewState& view = View();
    view.originX = static_cast<float>(originX) * static_cast<float>(scale);
    view.originY = static_cast<float>(originY) * static_cast<float>(scale);
    view.unitX *= static_cast<float>(scale);
    view.unitY *= static_cast<float>(scale);

    dc->Clear(static_cast<int>(0xFFFFFFFFu));
    PrepareScene();
    target.BeginFrame();
    const bool everything = content == StillContent::Everything;
    if (axes && everything) axes->Draw(*dc, 0);
    scene.DrawStill(*dc, everything);
    if (everything) DrawHelpLines();
    if (!everything) DrawRoundCentreLines();
    target.EndFrame();
    return 1;
}

void Game::DrawRoundCentreLines() {
    for (const RoundSolidPtr& round : scene.rounds)
        if (round->visible && round->exists)
            DrawCentreLines(*dc, round->body,
                            round->selected ? scene.highlightColour : round->colour);
}

int Game::Loop() {
    if (loopRunning) return 1;
    loopRunning = true;
    Init();
    MessageQueue& queue = MessageQueue::ForThisThread();
    for (;;) {
        if (queue.Peek()) {
            Message message;
            if (!queue.Get(message)) break;
            MessageQueue::Dispatch(message);
        } else {
            Frame();
        }
    }
    return 1;
}

int Game::End() { return 1; }

IRendox* Game::SetRendox(IRendox* s) {
    if (!dc) return nullptr;
    surface = s;
    return dc->SetSurface(s);
}

void Game::HelpLine(int on) {
    helpLinesOn = on;
    CountChange(AppearanceChange);
}

void Game::CreateFreePoint(float x, float y, float z, const char* name) {
    cursorMarker = false;
    scene.CreateFreePoint(x, y, z, name);
}

void Game::ResetPoint(float x, float y, float z, const char* name) {
    scene.ResetPoint(x, y, z, name);
}

void Game::SetView(int azimuth, int elevation, int) {
    if (!dc) return;
    scene.azimuth = WrapAngle(azimuth);
    scene.elevation = WrapAngle(elevation);
    ChangeView([this] { dc->SetViewAngles(scene.azimuth, scene.elevation, 1.0f); });
}

void Game::SetObliqueView() {
    if (!dc) return;
    scene.azimuth = FirstAzimuth;
    scene.elevation = FirstElevation;
    ChangeView(::SetObliqueView);
}

void Game::ChangeView(const std::function<void()>& rebuildMatrices) {
    // A motion keeps where its free point started, in view coordinates, to
    // know where to turn back; that start follows the view like the points.
    std::vector<Point3D*> starts;
    for (const ButtonPtr& button : scene.motionButtons)
        for (const MovePtr& move : button->moves)
            if (move) starts.push_back(&move->origin);
    std::vector<Vector3d> worlds;
    for (const Point3D* start : starts) worlds.push_back(ViewToWorld(*start));
    const ViewState before = View();
    ReexpressRegistry(rebuildMatrices);
    if (SameMatrices(before, View())) return;
    for (std::size_t i = 0; i < starts.size(); ++i)
        *starts[i] = ViewPositionOf(worlds[i], starts[i]->w);
    CountChange(EveryChange);
}

namespace {

// Truncation toward zero that cannot overflow.
int TruncateToInt(float value) {
    if (!(value > static_cast<float>(INT_MIN))) return INT_MIN;
    if (!(value < static_cast<float>(INT_MAX))) return INT_MAX;
    return static_cast<int>(value);
}

}  // namespace

void Game::GetView(State& state) const {
    const ViewState& view = View();
    state.azimuth = scene.azimuth;
    state.elevation = scene.elevation;
    state.originX = TruncateToInt(view.originX);
    state.originY = TruncateToInt(view.originY);
    state.unitX = TruncateToInt(view.unitX);
    state.unitY = TruncateToInt(view.unitY);
}

void Game::Origin(int x, int y) {
    if (dc) dc->SetOrigin(x, y);
}

void Game::SetUnit(int unitX, int unitY) { ::SetUnit(unitX, unitY); }

void Game::SetAxesVisible(int show) {
    if (axes) axes->SetVisible(show != 0 ? 1 : 0);
}
