// Large inputs that are not documents are refused from their first bytes,
// without reading them whole.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <istream>
#include <streambuf>
#include <string>

#include "DocumentTestSupport.h"
#include "GameFixture.h"

namespace {

// An endless input: `start`, then the same byte for ever, counting what the
// reader takes.
class EndlessInput : public std::streambuf {
public:
    EndlessInput(std::string start, char fill) : start_(std::move(start)), chunk_(1 << 12, fill) {
        setg(&start_[0], &start_[0], &start_[0] + start_.size());
    }
    std::size_t served = 0;

protected:
    int_type underflow() override {
        served += static_cast<std::size_t>(egptr() - eback());
        setg(&chunk_[0], &chunk_[0], &chunk_[0] + chunk_.size());
        return traits_type::to_int_type(chunk_[0]);
    }

private:
    std::string start_;
    std::string chunk_;
};

// Bytes this process has read through system calls so far.
std::size_t BytesReadByProcess() {
    std::ifstream io("/proc/self/io");
    std::string key;
    std::size_t value = 0;
    while (io >> key >> value)
        if (key == "rchar:") return value;
    return 0;
}

class LargeInputTest : public GameFixture {};

TEST_F(LargeInputTest, EndlessInputsThatAreNotDocumentsAreRefusedAfterOneChunk) {
    // The reader takes 64 KiB at a time.
    constexpr std::size_t OneChunk = 1 << 16;
    const std::string megabyteOfSpaces(1 << 20, ' ');
    const struct {
        const char* name;
        std::string start;
        char fill;
        std::size_t allowed;
    } cases[] = {
        {"zero bytes", "", '\0', OneChunk},
        {"another program's file", "\x89PNG\r\n\x1a\n", 'x', OneChunk},
        {"another signature", "22 serialization::arcHIVE 3 ", ' ', OneChunk},
        {"another length", "21 serialization::archive 3 ", ' ', OneChunk},
        // White space decides nothing; the first letter after it does.
        {"white space, then a letter", megabyteOfSpaces + "x", 'x',
         megabyteOfSpaces.size() + OneChunk},
    };
    const std::string before = SavedScene();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EndlessInput input(c.start, c.fill);
        std::istream in(&input);
        State state{};
        EXPECT_FALSE(LoadScene(in, TheGame(), state));
        EXPECT_LE(input.served, c.allowed + 2 * OneChunk);
        EXPECT_EQ(SavedScene(), before);
    }
}

TEST_F(LargeInputTest, A250MegabyteFileIsRefusedFromItsFirstBytes) {
    char name[] = "/tmp/quorix-large-XXXXXX";
    const int fd = mkstemp(name);
    ASSERT_GE(fd, 0);
    // Sparse: no disk space taken, and it reads as zero bytes.
    ASSERT_EQ(ftruncate(fd, 250 << 20), 0);
    close(fd);
    State state{};
    const std::size_t before = BytesReadByProcess();
    EXPECT_EQ(GetGame().LoadFile(name, state), 0);
    EXPECT_LT(BytesReadByProcess() - before, std::size_t{1} << 20);
    // Beyond any document: refused without reading at all.
    ASSERT_EQ(truncate(name, 300 << 20), 0);
    const std::size_t beforeLarger = BytesReadByProcess();
    EXPECT_EQ(GetGame().LoadFile(name, state), 0);
    EXPECT_LT(BytesReadByProcess() - beforeLarger, std::size_t{1} << 12);
    unlink(name);
}

TEST_F(LargeInputTest, DocumentsStillRead) {
    BuildCornerTetrahedron("A");
    const std::string document = SavedScene();
    GetGame().NewScene();
    // The archive reader allows white space before the signature.
    EXPECT_TRUE(LoadSceneText("\n  " + document));
    EXPECT_EQ(SavedScene(), document);
}

}  // namespace
