// Reading a document and using the scene it gives.
#include "DocumentExercise.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "GameApi.h"
#include "WriteLine.h"
#include "document/SceneDocument.h"
#include "game/Game.h"

namespace {

// A surface that writes lines into memory with the program's own line writer
// and ignores text and circles, which need no checking here.
class MemorySurface : public IRendox {
public:
    static constexpr int Width = 320;
    static constexpr int Height = 240;

    void ReleaseSurfaces() override {}
    void Clear(int) override {}
    int BeginFrame() override { return 1; }
    int DrawLine(int x0, int y0, int x1, int y1, int colour, int style) override {
        return WriteLine(x0, y0, x1, y1, colour, style, pixels.data(), Width * 4, 32, Width, Height)
                   ? 1
                   : 0;
    }
    int EndFrame() override { return 0; }
    int Present() override { return 0; }
    int DrawText(int, int, const char*, int) override { return 1; }
    int DrawEllipse(int, int, int, int, int) override { return 1; }
    int CreateSurfaces(int, int, int, int) override { return 1; }
    void SetGdiObject(void*) override {}
    const unsigned char* FrontPixels(int&, int&, int&) const override { return nullptr; }

private:
    std::vector<unsigned char> pixels = std::vector<unsigned char>(Width * Height * 4);
};

[[noreturn]] void Fail(const char* what) {
    std::fputs(what, stderr);
    std::abort();
}

// Cutting off every object below the second level (see NestingCut.h) writes
// the scene just read to the same bytes, and a document read so gives the
// same scene, unless it is refused.
void ExpectSameWithTheLeastNesting(const std::string& bytes, bool document) {
    const NestingLimit least(2);
    std::ostringstream whole;
    std::ostringstream cut;
    SaveScene(whole, TheGame());
    SaveScene(cut, TheGame(), FloatDigits::AsDocuments, least);
    if (cut.str() != whole.str()) Fail("a scene written with cuts differs\n");
    if (!document) return;
    std::istringstream in(bytes);
    State state{};
    if (!LoadScene(in, TheGame(), state, least)) return;
    std::ostringstream again;
    SaveScene(again, TheGame());
    if (again.str() != whole.str()) Fail("a document read with cuts gives another scene\n");
}

}  // namespace

bool ExerciseDocument(const std::uint8_t* data, std::size_t size) {
    static MemorySurface surface;
    GameApi& game = GetGame();
    game.Init();
    game.SetRendox(&surface);

    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::istringstream in(bytes);
    State state{};
    // A document, or a snapshot as undo keeps it.
    const bool document = LoadScene(in, TheGame(), state);
    if (!document && !LoadSnapshot(bytes, TheGame(), state)) return false;
    ExpectSameWithTheLeastNesting(bytes, document);

    game.Origin(MemorySurface::Width / 2, MemorySurface::Height / 2);
    game.Go();
    game.Go();
    float a = 0, b = 0, c = 0;
    std::string name;
    game.OnLButtonDown(MemorySurface::Width / 2, MemorySurface::Height / 2, a, b, c, name);
    game.OnLButtonUp(MemorySurface::Width / 2, MemorySurface::Height / 2, a, b, c);
    int level = 0, selected = 0;
    std::string tag;
    for (int next = 0; game.GetNextNode(level, tag, name, selected, next, next == 0); next = 1) {
    }
    // A turn of the view rewrites every free point's record: whatever a read
    // accepts must stay finite through it.
    game.SetView(900, 300, 0);
    std::ostringstream out;
    SaveScene(out, TheGame());
    // What a read accepted and the program then used saves, and what it
    // saves reads back.
    std::string snapshot;
    if (!SaveSnapshot(snapshot, TheGame()) || !LoadSnapshot(snapshot, TheGame(), state))
        Fail("a scene that was read does not save and read back\n");
    return true;
}
