// The exported facade: every method forwards to the engine object or to its
// scene, and nothing thrown inside reaches the caller.
#include "GameApi.h"

#include <utility>

#include "change/ChangeCounters.h"
#include "document/DeepStack.h"
#include "document/SceneDocument.h"
#include "game/Game.h"
#include "measure/SelectionMeasures.h"
#include "scene/FreeLabel.h"
#include "view/ViewState.h"

namespace {

// Runs `work` and returns its result, or `failed` if it threw: the program
// on the other side of the facade has no use for engine exceptions.
template <class Result, class Work>
Result Shielded(Result failed, Work&& work) {
    try {
        return std::forward<Work>(work)();
    } catch (...) {
        return failed;
    }
}

// Chosen by argument count when there is no result to give back. A throw leaves no trace here:
// reference arguments of the command keep whatever was written to them before it.
template <class Work>
void Shielded(Work&& work) {
    try {
        std::forward<Work>(work)();
    } catch (...) {
    }
}

// Lives inside the engine object, so the first use may construct that object. The commands
// therefore call this from within their shielded work.
Container& Scene() { return TheGame().scene; }

// Shielded, then counts the kinds of change the command can make, also when
// it threw half-way. Position writes count themselves as they happen; this
// counts what commands change in the lists, the selection and the colours.
template <class Work>
void Counted(unsigned kinds, Work&& work) {
    Shielded(std::forward<Work>(work));
    // Reached after a throw too, because Shielded swallows it; work that stopped half-way may
    // already have changed lists or colours.
    CountChange(kinds);
}

template <class Result, class Work>
Result Counted(unsigned kinds, Result failed, Work&& work) {
    // The count follows whatever the result is, so a command that returns 0 without acting is
    // counted as well. Commands that must not count a refusal call CountChange themselves, as
    // ConstructRound does.
    const Result result = Shielded(failed, std::forward<Work>(work));
    CountChange(kinds);
    return result;
}

// A selection or colour changes only the drawing and what the document saves.
constexpr unsigned Appearance = AppearanceChange | DocumentChange;

}  // namespace

GameApi& GetGame() {
    static GameApi game;
    return game;
}

// Copies nothing: the target stays as it is, whatever is assigned to it.
GameApi& GameApi::operator=(const GameApi&) { return *this; }

int GameApi::Init() {
    // The fallback equals the normal result, so the caller gets 1 in either case.
    return Shielded(1, [] { return TheGame().Init(); });
}

IRendox* GameApi::SetRendox(IRendox* surface) {
    // Result is spelled out because a bare nullptr would deduce std::nullptr_t. Null comes back
    // when nothing was attached before, when there is no drawing context yet, and after a throw.
    return Shielded<IRendox*>(nullptr, [surface] { return TheGame().SetRendox(surface); });
}

int GameApi::Go() {
    return Shielded(1, [] { return TheGame().Frame(); });
}

int GameApi::DrawInto(IRendox* surface, int originX, int originY, int scale) {
    // Checked before the pointer is dereferenced. The scale multiplies both the origin and the
    // units: with scale 2, origin (100, 80) lands on pixel (200, 160) and each unit is twice as
    // long, while 0 would collapse the picture to a point.
    if (!surface || scale < 1) return 0;
    return Shielded(0, [=] { return TheGame().DrawStill(*surface, originX, originY, scale); });
}

int GameApi::DrawAxisView(IRendox* surface, int view, int originX, int originY, int scale) {
    if (!surface || scale < 1) return 0;
    return Shielded(
        0, [=] { return TheGame().DrawAxisView(*surface, view, originX, originY, scale); });
}

int GameApi::Loop() {
    // The shield surrounds the whole loop, not each turn of it, so an exception from a frame or a
    // dispatched message ends the loop.
    return Shielded(1, [] { return TheGame().Loop(); });
}

int GameApi::End() {
    return Shielded(1, [] { return TheGame().End(); });
}

void GameApi::Origin(int x, int y) {
    // No geometry is counted: PrepareScene compares the units but not the origin, so planes and
    // hidden parts already worked out are used again at the new place.
    Counted(Appearance, [=] { TheGame().Origin(x, y); });
}

void GameApi::SetView(int azimuth, int elevation, int unused) {
    // Not counted here: Game::ChangeView counts every kind itself, and only when the matrices
    // really differ. Counting here would make a repeated call with the same angles discard kept
    // work.
    Shielded([=] { TheGame().SetView(azimuth, elevation, unused); });
}

void GameApi::SetObliqueView() {
    Shielded([] { TheGame().SetObliqueView(); });
}

void GameApi::GetView(State& state) {
    Shielded([&] { TheGame().GetView(state); });
}

// The scales are process-wide view values, so setting them needs no engine object.
void GameApi::SetUnit(int unitX, int unitY) {
    ::SetUnit(unitX, unitY);
    // Appearance is enough even though hidden parts of round solids depend on the units, since
    // PrepareScene remembers the units it last ran at and compares them.
    CountChange(Appearance);
}

int GameApi::HelpLine(int on) {
    Shielded([=] { TheGame().HelpLine(on); });
    return 0;
}

int GameApi::SetCDTShow(int show) {
    Shielded([=] { TheGame().SetAxesVisible(show); });
    return 0;
}

int GameApi::GetCDTShow() {
    return Shielded(0, [] {
        const CCoordinatePtr& axes = TheGame().axes;
        // Also 0 before the axes have been made.
        return axes && axes->visible ? 1 : 0;
    });
}

void GameApi::SetDrawPoint(bool on) {
    Shielded([=] { TheGame().cursorMarker = on; });
}

void GameApi::OnLButtonDown(int X, int Y, float& a, float& b, float& c, std::string&) {
    // The string argument is unnamed and stays as the caller passed it. Game::OnLButtonDown counts
    // the change of selection itself.
    Shielded([&] { TheGame().OnLButtonDown(X, Y, a, b, c); });
}

void GameApi::OnMouseMove(int X, int Y, float& a, float& b, float& c) {
    // With no button held the engine returns at once and leaves a, b and c untouched, so the
    // caller must not read them as a fresh position unless they were set beforehand.
    Shielded([&] { TheGame().OnMouseMove(X, Y, a, b, c); });
}

void GameApi::OnLButtonUp(int X, int Y, float& a, float& b, float& c) {
    Shielded([&] { TheGame().OnLButtonUp(X, Y, a, b, c); });
}

int GameApi::OnRButtonDown(int X, int Y, float& a, float& b, float& c) {
    Shielded([&] { TheGame().OnRButtonDown(X, Y, a, b, c); });
    return 0;
}

int GameApi::OnRButtonUp(int X, int Y, float& a, float& b, float& c) {
    Shielded([&] { TheGame().OnRButtonUp(X, Y, a, b, c); });
    return 0;
}

void GameApi::CreatePN(float x, float y, float z, const char* name) {
    Counted(EveryChange, [=] { TheGame().CreateFreePoint(x, y, z, name); });
}

void GameApi::ReSetP(float x, float y, float z, const char* name) {
    Counted(EveryChange, [=] { TheGame().ResetPoint(x, y, z, name); });
}

std::string GameApi::GetFreeLabel() {
    return Shielded(std::string("A"), [] { return FirstFreeLabel(Scene()); });
}

int GameApi::GetCurrentPoint(float& x, float& y, float& z, std::string& name) {
    return Shielded(0, [&] { return TheGame().scene.DescribeCurrentPoint(x, y, z, name); });
}

void GameApi::ConstructPoint(int kind) {
    Counted(EveryChange, [=] { Scene().ConstructPoint(kind); });
}

void GameApi::ConstructLine() {
    Counted(EveryChange, [] { Scene().ConstructLine(); });
}

void GameApi::ConstructFace() {
    Counted(EveryChange, [] { Scene().ConstructFace(); });
}

void GameApi::CreatePolyhedron() {
    Counted(EveryChange, [] { Scene().CreatePolyhedron(); });
}

int GameApi::ConstructRound(int kind) {
    // A refusal changes nothing, so only a solid made is counted.
    return Shielded(0, [=] {
        // Any nonzero result is passed on as 1.
        if (!Scene().ConstructRound(kind)) return 0;
        CountChange(EveryChange);
        return 1;
    });
}

std::string GameApi::GetLastMessage() {
    // Returned as a string of the caller's own, which a later refusal cannot alter.
    return Shielded(std::string(), [] { return std::string(Scene().lastRefusal.text); });
}

std::string GameApi::GetLastMessageKey() {
    return Shielded(std::string(), [] { return std::string(Scene().lastRefusal.key); });
}

int GameApi::ConstructSection() {
    return Counted(EveryChange, 0, [] { return Scene().ConstructSection(); });
}

int GameApi::CutSolid() {
    return Counted(EveryChange, 0, [] { return Scene().CutSolid(); });
}

int GameApi::ConstructNet() {
    // A refusal changes nothing, so only a net made is counted.
    return Shielded(0, [] {
        if (!Scene().ConstructNet()) return 0;
        CountChange(EveryChange);
        return 1;
    });
}

int GameApi::SetNetOpening(float opening) {
    return Counted(EveryChange, 0, [=] { return Scene().SetNetOpening(opening); });
}

int GameApi::GetNetOpening(float& opening) {
    return Shielded(0, [&] { return Scene().GetNetOpening(opening); });
}

void GameApi::SelectAll() {
    Counted(Appearance, [] { Scene().SelectAll(); });
}

void GameApi::ClearSelected() {
    Counted(Appearance, [] { Scene().ClearSelected(); });
}

void GameApi::SetSelType(int type) {
    Shielded([=] { Scene().SetSelType(type); });
}

int GameApi::Delete(int what) {
    return Counted(EveryChange, 0, [=] { return Scene().Delete(what); });
}

void GameApi::SetColor(int colour) {
    Counted(Appearance, [=] { Scene().SetColor(colour); });
}

void GameApi::Hide(int what) {
    Counted(EveryChange, [=] { Scene().Hide(what); });
}

void GameApi::Move(int what) {
    Counted(EveryChange, [=] { Scene().Move(what); });
}

void GameApi::Rotator(int what) {
    Counted(EveryChange, [=] { Scene().Rotator(what); });
}

int GameApi::SetCorDTShow(bool show) {
    return Counted(EveryChange, 0, [=] { return Scene().SetCorDTShow(show); });
}

int GameApi::GetNextNode(int& level, std::string& tag, std::string& name, int& selected, int next,
                         int rebuild) {
    return Shielded(0,
                    [&] { return Scene().GetNextNode(level, tag, name, selected, next, rebuild); });
}

int GameApi::SetSelect(std::string tag, std::string name, int select, int index) {
    return Counted(Appearance, 0, [&] {
        // Captured by reference so that the moves empty this method's own by-value parameters.
        // Captured by copy they would be const inside the lambda, and std::move would copy them.
        return Scene().SetSelect(std::move(tag), std::move(name), select, index);
    });
}

int GameApi::GetNodeNames(std::vector<ObjectName>& out) {
    // No count is negative, so -1 can only mean a throw and stays distinct from an honest 0. The
    // list, perhaps half filled, is then emptied.
    const int count = Shielded(-1, [&] { return Scene().GetNodeNames(out); });
    if (count >= 0) return count;
    out.clear();
    return 0;
}

int GameApi::GetMeasurements(std::vector<Measurement>& out) {
    const int count = Shielded(-1, [&] {
        out.clear();
        return MeasureSelection(Scene(), out, MaxMeasurements);
    });
    // A list cut short by a failure would look complete: none is given instead.
    if (count >= 0) return count;
    out.clear();
    return 0;
}

namespace {

// What the last SaveFile met; the facade is one per process, and so is this.
SaveProblem lastSaveProblem = SaveProblemNone;

// Runs a document command; when it found no stack to work on, it says so in
// the last message (the scene is as it was).
template <class Result, class Work>
Result DocumentCommand(Result failed, Work&& work) {
    // A running count, so only a difference across the work shows that this command, not an
    // earlier one, lacked room. The message is set after the work and so replaces one left during
    // it.
    const unsigned long withoutRoom = DocumentWorkWithoutRoom();
    const Result result = Shielded(failed, std::forward<Work>(work));
    if (DocumentWorkWithoutRoom() != withoutRoom)
        Scene().lastRefusal = {"document.no.stack", "栈空间不够，无法读写文档；场景没有改变"};
    return result;
}

}  // namespace

int GameApi::SaveFile(const char* path, int kind) {
    // Set before the kind is checked, so an unsupported kind reports this problem rather than the
    // outcome of an earlier save.
    lastSaveProblem = SaveProblemNotWritten;
    if (kind != 0) return 0;
    lastSaveProblem =
        DocumentCommand(SaveProblemNotWritten, [path] { return SaveSceneFile(path, TheGame()); });
    return lastSaveProblem == SaveProblemNone ? 1 : 0;
}

// Speaks of SaveFile alone; SaveSnapshot leaves it unchanged.
int GameApi::GetSaveProblem() { return lastSaveProblem; }

int GameApi::LoadFile(const char* path, State& state) {
    const int loaded = DocumentCommand(0, [&] { return LoadSceneFile(path, TheGame(), state); });
    // A load that returns 0 counts nothing, so kept work stays in use.
    if (loaded) CountChange(EveryChange);
    return loaded;
}

int GameApi::SaveSnapshot(std::string& bytes) {
    return DocumentCommand(0, [&] {
        // Written to a local string first and swapped in only on success, so the caller's bytes
        // survive a failure or a throw. The leading :: picks the free function, which the method
        // of the same name would otherwise hide.
        std::string written;
        if (!::SaveSnapshot(written, TheGame())) return 0;
        bytes.swap(written);
        return 1;
    });
}

int GameApi::LoadSnapshot(const std::string& bytes, State& state) {
    const int loaded =
        DocumentCommand(0, [&] { return ::LoadSnapshot(bytes, TheGame(), state) ? 1 : 0; });
    if (loaded) CountChange(EveryChange);
    return loaded;
}

int GameApi::NewScene() {
    // The count comes after the scene is emptied, so the next frame cannot take results prepared
    // for the old scene as its own.
    return Counted(EveryChange, 0, [] { return TheGame().NewScene(); });
}

void GameApi::GetChangeCounts(unsigned long long& geometry, unsigned long long& appearance,
                              unsigned long long& document) {
    // The numbers mean something only by comparison: a caller keeps the last ones and acts when
    // one differs.
    const ChangeCounts& counts = Changes();
    geometry = counts.geometry;
    appearance = counts.appearance;
    document = counts.document;
}

int GameApi::AnimationRunning() {
    return Shielded(0, [] { return Scene().AnyAnimationRunning() ? 1 : 0; });
}
