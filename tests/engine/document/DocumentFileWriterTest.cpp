// Writing document files through links, hard links, protections and a full
// disk: what ends up on disk, and that a failure loses nothing.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include "../../FileSizeLimit.h"
#include "document/DocumentFileWriter.h"

namespace {

namespace fs = std::filesystem;

// Saves documents into a scratch folder under many file system conditions and compares the
// reported problem, the file contents and the names left on disk. Each test is a table of cases,
// and Run takes one case through emptying the folder, preparing it, saving NewBytes, checking and
// listing. The two contents differ in text and in length (12 and 33 bytes), so a check can tell an
// untouched file from a rewritten one, and a size limit can be set between them. Cases change
// process-wide or on-disk state such as the umask, size limit and permissions, which has to be put
// back before the next one.
const std::string OldBytes = "old contents";
const std::string NewBytes = "new contents, longer than the old";

// A file that cannot be opened reads as an empty string, which equals neither OldBytes nor
// NewBytes, so a missing file fails the content checks.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void Write(const fs::path& path, const std::string& bytes) {
    // The temporary stream is flushed and closed at the end of this statement, so the bytes are on
    // file before a case changes the mode or sets a size limit.
    std::ofstream(path, std::ios::binary) << bytes;
}

mode_t ModeOf(const fs::path& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    // Drops the file type bits and keeps the permission, set-id and sticky bits.
    return status.st_mode & 07777;
}

// Every name in the folder and in its subfolder "real", so a temporary file
// left behind in either shows. Links are listed, not followed.
std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const fs::path& place : {folder, folder / "real"}) {
        std::error_code error;
        // The error code forms do not throw on a folder that cannot be listed; its names are
        // simply absent and the comparison in Run shows it.
        for (fs::directory_iterator it(place, error), end; !error && it != end; it.increment(error))
            names.insert(it->path().lexically_relative(folder).string());
    }
    return names;
}

class DocumentFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X's, so this has to be a writable array.
        char pattern[] = "/tmp/quorix-writer-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        fs::create_directory(folder / "real");
    }
    void TearDown() override {
        // Entries can only be removed from a folder its owner may write to, so the rights a case
        // took away come back first.
        fs::permissions(folder / "real", fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder);
    }

    // One row of a table: prepare runs before the save, check after it, and both get the scratch
    // folder.
    struct Case {
        const char* name;
        // Makes what is on disk and returns the name to save under.
        std::function<fs::path(const fs::path& folder)> prepare;
        SaveProblem expected;
        // Checks what is on disk afterwards.
        std::function<void(const fs::path& folder)> check;
        // The names the folder holds afterwards (no temporary file among them).
        std::set<std::string> names;
    };

    void Run(const Case& c) {
        SCOPED_TRACE(c.name);
        // Each case starts from nothing but an empty "real", so names left by the case before
        // cannot hide or cause a failure.
        fs::remove_all(folder / "real");
        for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
        fs::create_directory(folder / "real");
        const fs::path path = c.prepare(folder);
        EXPECT_EQ(WriteDocumentFile(path.string(), NewBytes), c.expected);
        // Undoes a read-only "real" before the check; otherwise clearing the folder for the next
        // case would fail.
        fs::permissions(folder / "real", fs::perms::owner_all, fs::perm_options::add);
        c.check(folder);
        EXPECT_EQ(NamesIn(folder), c.names);
    }

    fs::path folder;
};

TEST_F(DocumentFileWriterTest, LinksAndFullDisks) {
    const Case cases[] = {
        {"a new file gets 0666 less the umask",
         [](const fs::path& f) { return f / "real" / "new.qrx"; }, SaveProblemNone,
         [](const fs::path& f) {
             EXPECT_EQ(Read(f / "real" / "new.qrx"), NewBytes);
             // 0666 without the bits of the mask 027 set below is 0640.
             EXPECT_EQ(ModeOf(f / "real" / "new.qrx"), 0640u);
         },
         {"real", "real/new.qrx"}},
        {"a replaced file keeps its mode",
         [](const fs::path& f) {
             Write(f / "real" / "a.qrx", OldBytes);
             // Under the mask 027 a file created with 0604 would get 0600 and one created with
             // 0666 would get 0640, so the check only passes if the mode is carried over past the
             // umask.
             chmod((f / "real" / "a.qrx").c_str(), 0604);
             return f / "real" / "a.qrx";
         },
         SaveProblemNone,
         [](const fs::path& f) {
             EXPECT_EQ(Read(f / "real" / "a.qrx"), NewBytes);
             EXPECT_EQ(ModeOf(f / "real" / "a.qrx"), 0604u);
         },
         {"real", "real/a.qrx"}},
        {"a chain of links, one relative, updates the file they lead to",
         [](const fs::path& f) {
             Write(f / "real" / "a.qrx", OldBytes);
             // A relative target is resolved from the folder that holds the link, so this leads to
             // real/a.qrx whatever the working directory is.
             fs::create_symlink("real/a.qrx", f / "inner.qrx");
             fs::create_symlink(f / "inner.qrx", f / "link.qrx");
             return f / "link.qrx";
         },
         SaveProblemNone,
         [](const fs::path& f) {
             // Looks at the link itself: putting a new file in place of the name saved under would
             // leave a regular file here.
             EXPECT_TRUE(fs::is_symlink(f / "link.qrx"));
             EXPECT_TRUE(fs::is_symlink(f / "inner.qrx"));
             EXPECT_EQ(Read(f / "real" / "a.qrx"), NewBytes);
         },
         {"real", "real/a.qrx", "inner.qrx", "link.qrx"}},
        {"a link that points nowhere names the file to make",
         [](const fs::path& f) {
             fs::create_symlink("real/made.qrx", f / "link.qrx");
             return f / "link.qrx";
         },
         SaveProblemNone,
         [](const fs::path& f) {
             EXPECT_TRUE(fs::is_symlink(f / "link.qrx"));
             EXPECT_EQ(Read(f / "link.qrx"), NewBytes);
         },
         {"real", "real/made.qrx", "link.qrx"}},
        {"links in a loop are refused",
         [](const fs::path& f) {
             fs::create_symlink("b.qrx", f / "a.qrx");
             fs::create_symlink("a.qrx", f / "b.qrx");
             return f / "a.qrx";
         },
         SaveProblemNotWritten, [](const fs::path&) {}, {"real", "a.qrx", "b.qrx"}},
        {"both names of a hard link show the new contents",
         [](const fs::path& f) {
             Write(f / "real" / "a.qrx", OldBytes);
             fs::create_hard_link(f / "real" / "a.qrx", f / "other.qrx");
             return f / "other.qrx";
         },
         SaveProblemNone,
         [](const fs::path& f) {
             // Reads through the name that was not saved under; a new file moved over other.qrx
             // would leave the old contents here.
             EXPECT_EQ(Read(f / "real" / "a.qrx"), NewBytes);
             EXPECT_TRUE(fs::equivalent(f / "real" / "a.qrx", f / "other.qrx"));
         },
         {"real", "real/a.qrx", "other.qrx"}},
        {"a folder is not a document",
         [](const fs::path& f) { return f / "real"; }, SaveProblemNotWritten,
         [](const fs::path&) {}, {"real"}},
        {"a missing folder",
         [](const fs::path& f) { return f / "missing" / "a.qrx"; }, SaveProblemNotWritten,
         [](const fs::path&) {}, {"real"}},
    };
    // The umask belongs to the whole process: a fixed one makes the expected modes independent of
    // who runs the tests, and the old one is restored for later tests.
    const mode_t savedMask = umask(027);
    for (const Case& c : cases) Run(c);
    umask(savedMask);
}

TEST_F(DocumentFileWriterTest, AFullDiskKeepsTheOldFileOrSaysItMayBeDamaged) {
    const Case cases[] = {
        {"replaced: the old file stays and no temporary file is left",
         [](const fs::path& f) {
             Write(f / "real" / "a.qrx", OldBytes);
             return f / "real" / "a.qrx";
         },
         SaveProblemNotWritten,
         [](const fs::path& f) { EXPECT_EQ(Read(f / "real" / "a.qrx"), OldBytes); },
         {"real", "real/a.qrx"}},
        {"a hard link, written in place, may be damaged",
         [](const fs::path& f) {
             Write(f / "real" / "a.qrx", OldBytes);
             fs::create_hard_link(f / "real" / "a.qrx", f / "other.qrx");
             // Keeping both names on one file means writing into it directly, so a write that
             // stops halfway has already touched the old contents. The case therefore expects
             // SaveProblemDamaged and checks no contents.
             return f / "real" / "a.qrx";
         },
         SaveProblemDamaged, [](const fs::path&) {}, {"real", "real/a.qrx", "other.qrx"}},
    };
    // Lives outside the wrapped case because its prepare step sets the limit and its check step
    // lifts it; the save runs in between.
    std::unique_ptr<FileSizeLimit> limit;
    for (const Case& c : cases) {
        // Room for the old contents, not the new.
        const Case limited{c.name,
                           [&](const fs::path& f) {
                               const fs::path path = c.prepare(f);
                               // 12 + 4 = 16 bytes, against the 33 of NewBytes. It starts only
                               // after the case has made its own files.
                               limit = std::make_unique<FileSizeLimit>(OldBytes.size() + 4);
                               return path;
                           },
                           c.expected,
                           [&](const fs::path& f) {
                               // Lifted first, so the checks and whatever they report are not
                               // subject to it.
                               limit.reset();
                               c.check(f);
                           },
                           c.names};
        Run(limited);
    }
}

TEST_F(DocumentFileWriterTest, ProtectedFilesAndFolders) {
    if (geteuid() == 0)
        GTEST_SKIP() << "running as root, which ignores file permissions: the read-only file "
                        "and read-only folder cases need an ordinary user";
    const Case cases[] = {
        {"a read-only file is refused and kept",
         [](const fs::path& f) {
             Write(f / "real" / "a.qrx", OldBytes);
             // The folder stays writable, so replacing the file by a rename would be possible; the
             // save must refuse because of the file's own mode.
             chmod((f / "real" / "a.qrx").c_str(), 0444);
             return f / "real" / "a.qrx";
         },
         SaveProblemNotWritable,
         [](const fs::path& f) {
             EXPECT_EQ(Read(f / "real" / "a.qrx"), OldBytes);
             EXPECT_EQ(ModeOf(f / "real" / "a.qrx"), 0444u);
         },
         {"real", "real/a.qrx"}},
        {"a writable file in a read-only folder is written in place",
         [](const fs::path& f) {
             Write(f / "real" / "a.qrx", OldBytes);
             // Without write permission on the folder no name can be added or replaced, which
             // rules out a temporary file beside the document, but the existing file can still be
             // opened for writing.
             chmod((f / "real").c_str(), 0555);
             return f / "real" / "a.qrx";
         },
         SaveProblemNone,
         [](const fs::path& f) { EXPECT_EQ(Read(f / "real" / "a.qrx"), NewBytes); },
         {"real", "real/a.qrx"}},
        {"no new file in a read-only folder",
         [](const fs::path& f) {
             // Here there is no file to open and none can be created, so the save fails as not
             // written rather than not writable.
             chmod((f / "real").c_str(), 0555);
             return f / "real" / "a.qrx";
         },
         SaveProblemNotWritten, [](const fs::path&) {}, {"real"}},
    };
    for (const Case& c : cases) Run(c);
}

}  // namespace
