/*
 * WritePng is exercised against a real temporary folder: each case calls it on a path, then reads
 * the result back through ReadPng and compares it with the frame that went in. Much of the
 * checking concerns what surrounds the picture: sorted listings show that no temporary stays
 * behind, old contents and link targets are read again, and error texts must name the path on one
 * line. Targets range from plain names to links, folders, a socket and FIFOs. FIFO cases that need
 * a reader run it in a second thread, which is joined before any assertion that could leave the
 * test.
 */
#include "platform/platform.h"
#include "png_read.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

class PngFile : public TempFolder {
  protected:
    // Names come sorted because directory_iterator gives no order, so callers can compare with a
    // literal list. An empty Folder stands for Dir. Links are listed under their own names,
    // dangling ones too, and subfolders are not entered.
    std::vector<std::string> Entries(const fs::path& Folder = {}) const {
        std::vector<std::string> Names;
        for (const auto& Entry : fs::directory_iterator(Folder.empty() ? Dir : Folder))
            Names.push_back(Entry.path().filename());
        std::sort(Names.begin(), Names.end());
        return Names;
    }
};

namespace {

// 16 x 3: every colour, the same reversed, and a row of one colour.
std::vector<std::uint8_t> Pattern() {
    // The second row runs backwards, so its first pixel is 15 where the first row has 0: rows
    // swapped or mirrored in the file cannot compare equal.
    std::vector<std::uint8_t> Frame;
    Frame.reserve(16 * 3);
    for (int X = 0; X < 16; ++X) Frame.push_back(static_cast<std::uint8_t>(X));
    for (int X = 0; X < 16; ++X) Frame.push_back(static_cast<std::uint8_t>(15 - X));
    for (int X = 0; X < 16; ++X) Frame.push_back(13);
    return Frame;
}

TEST_F(PngFile, HoldsThePaletteColourOfEveryPixel) {
    const std::string Path = (Dir / "a.png").string();
    const std::vector<std::uint8_t> Frame = Pattern();
    std::string Error;
    ASSERT_TRUE(WritePng(Path, Frame.data(), 16, 3, Error)) << Error;
    RgbImage Image;
    ASSERT_TRUE(ReadPng(Path, Image));
    EXPECT_EQ(Image.Width, 16);
    EXPECT_EQ(Image.Height, 3);
    // FirstMismatch takes its bounds from the decoded image, not from the frame, so the sizes
    // above belong to the proof that all 48 pixels were compared.
    EXPECT_EQ(FirstMismatch(Image, Frame.data(), PaletteRgb), "");
    // An exact listing, so a temporary left beside the picture fails the test as well.
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.png"});
}

TEST(PaletteRgb, IsTheSixteenColourPalette) {
    const std::uint32_t Expected[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA,
                                        0xAA5500, 0xAAAAAA, 0x555555, 0x5555FF, 0x55FF55, 0x55FFFF,
                                        0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    for (int I = 0; I < 16; ++I) {
        // Packs an entry as 0xRRGGBB to compare it in one go: entry 6, with red 0xAA, green 0x55
        // and blue 0, becomes 0xAA5500.
        const auto Got = static_cast<std::uint32_t>((PaletteRgb[I][0] << 16) |
                                                    (PaletteRgb[I][1] << 8) | PaletteRgb[I][2]);
        EXPECT_EQ(Got, Expected[I]) << "colour " << I;
    }
}

TEST_F(PngFile, ReplacesAnExistingFileWhole) {
    const std::string Path = (Dir / "a.png").string();
    // The unnamed stream is closed at the end of this statement, so the old contents are on disk
    // before WritePng starts.
    std::ofstream(Path) << "old contents";
    const std::vector<std::uint8_t> Frame = Pattern();
    std::string Error;
    ASSERT_TRUE(WritePng(Path, Frame.data(), 16, 3, Error)) << Error;
    RgbImage Image;
    ASSERT_TRUE(ReadPng(Path, Image));
    EXPECT_EQ(FirstMismatch(Image, Frame.data(), PaletteRgb), "");
}

TEST_F(PngFile, AnUnwritablePathLeavesNothingBehind) {
    const std::vector<std::uint8_t> Frame = Pattern();
    // Two ways to fail: the first path lies in a folder that does not exist, the second is itself
    // a folder. The listing at the end shows that neither attempt created or removed anything.
    fs::create_directory(Dir / "taken.png");
    for (const std::string& Path :
         {(Dir / "missing" / "a.png").string(), (Dir / "taken.png").string()}) {
        std::string Error;
        EXPECT_FALSE(WritePng(Path, Frame.data(), 16, 3, Error)) << Path;
        EXPECT_NE(Error.find(Path), std::string::npos) << Error;
        EXPECT_EQ(Error.find('\n'), std::string::npos) << Error;
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"taken.png"});
    EXPECT_TRUE(fs::is_directory(Dir / "taken.png"));
}

// Reads to end of file. A file that cannot be opened gives an empty string, and on a FIFO the call
// blocks until a writer has opened it and closed it again.
std::string Contents(const fs::path& Path) {
    std::ifstream In(Path, std::ios::binary);
    std::stringstream Text;
    Text << In.rdbuf();
    return Text.str();
}

bool HoldsThePattern(const fs::path& Path) {
    RgbImage Image;
    // The size is tested before FirstMismatch, which indexes the 48-byte pattern by the image's
    // own dimensions; a larger image would read past its end.
    return ReadPng(Path.string(), Image) && Image.Width == 16 && Image.Height == 3 &&
           FirstMismatch(Image, Pattern().data(), PaletteRgb).empty();
}

TEST_F(PngFile, ANewNameOrAReplacedFileHasItsUsualPermissions) {
    // The mask is fixed so that the expected mode is known: 0666 without 022 is 0644. It belongs
    // to the whole process, so it is put back before the checks, and the writes in between use
    // EXPECT so that a failure cannot skip that.
    const mode_t Mask = umask(022);
    std::ofstream(Dir / "old.png") << "old contents";
    // 0640 differs from the 0644 a new file gets, so a replacement that forgot the old file's mode
    // would show.
    fs::permissions(Dir / "old.png", fs::perms(0640));
    const std::vector<std::uint8_t> Frame = Pattern();
    std::string Error;
    EXPECT_TRUE(WritePng((Dir / "new.png").string(), Frame.data(), 16, 3, Error)) << Error;
    EXPECT_TRUE(WritePng((Dir / "old.png").string(), Frame.data(), 16, 3, Error)) << Error;
    umask(Mask);
    EXPECT_EQ(fs::status(Dir / "new.png").permissions(), fs::perms(0644));
    EXPECT_EQ(fs::status(Dir / "old.png").permissions(), fs::perms(0640));
    EXPECT_TRUE(HoldsThePattern(Dir / "old.png"));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"new.png", "old.png"}));
}

TEST_F(PngFile, ThroughALinkTheFileItNamesIsReplacedAndTheLinkStays) {
    fs::create_directory(Dir / "real");
    std::ofstream(Dir / "real" / "pic.png") << "old contents";
    // Relative link texts resolve from the link's own folder. chain.png takes two steps, through
    // link.png to real/pic.png, while dangling.png names a file that does not exist yet and has to
    // be created in real.
    fs::create_symlink("real/pic.png", Dir / "link.png");
    fs::create_symlink("link.png", Dir / "chain.png");
    fs::create_symlink("real/new.png", Dir / "dangling.png");
    const std::vector<std::uint8_t> Frame = Pattern();
    for (const char* Name : {"chain.png", "dangling.png"}) {
        std::string Error;
        EXPECT_TRUE(WritePng((Dir / Name).string(), Frame.data(), 16, 3, Error)) << Error;
    }
    // read_symlink returns the link's own text and throws if the name is no longer a link, so a
    // picture written over the link cannot pass.
    EXPECT_EQ(fs::read_symlink(Dir / "chain.png"), "link.png");
    EXPECT_EQ(fs::read_symlink(Dir / "link.png"), "real/pic.png");
    EXPECT_EQ(fs::read_symlink(Dir / "dangling.png"), "real/new.png");
    EXPECT_TRUE(HoldsThePattern(Dir / "real" / "pic.png"));
    EXPECT_TRUE(HoldsThePattern(Dir / "real" / "new.png"));
    EXPECT_EQ(Entries(Dir / "real"), (std::vector<std::string>{"new.png", "pic.png"}));
}

// The temporary is a fresh name of its own: whatever stands beside the target is not written.
TEST_F(PngFile, ALinkWhereATemporaryMightGoIsLeftAlone) {
    std::ofstream(Dir / "victim") << "precious";
    // A writer that opened the guessable name s.png.tmp would follow this link and overwrite
    // victim.
    fs::create_symlink("victim", Dir / "s.png.tmp");
    const std::vector<std::uint8_t> Frame = Pattern();
    std::string Error;
    ASSERT_TRUE(WritePng((Dir / "s.png").string(), Frame.data(), 16, 3, Error)) << Error;
    EXPECT_EQ(Contents(Dir / "victim"), "precious");
    EXPECT_TRUE(HoldsThePattern(Dir / "s.png"));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"s.png", "s.png.tmp", "victim"}));
}

TEST_F(PngFile, AFailedEncodingLeavesTheOldFileAndNoTemporary) {
    std::ofstream(Dir / "a.png") << "old contents";
    const std::vector<std::uint8_t> Frame = Pattern();
    std::string Error;
    // A PNG cannot have width 0, so this fails in the encoding although the path itself is
    // writable.
    EXPECT_FALSE(WritePng((Dir / "a.png").string(), Frame.data(), 0, 3, Error));
    EXPECT_NE(Error.find("a.png"), std::string::npos) << Error;
    EXPECT_EQ(Contents(Dir / "a.png"), "old contents");
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.png"});
}

TEST_F(PngFile, FoldersAndSocketsAreRefusedAndStayAsTheyWere) {
    fs::create_directories(Dir / "folder.png" / "inside");
    const fs::path Socket = Dir / "socket.png";
    const int Fd = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(Fd, 0);
    sockaddr_un Address{};
    Address.sun_family = AF_UNIX;
    // sun_path is a fixed array. The strict comparison leaves room for the terminating zero that
    // the memcpy below also copies; a longer temporary folder stops the test here.
    ASSERT_LT(Socket.string().size(), sizeof Address.sun_path);
    std::memcpy(Address.sun_path, Socket.c_str(), Socket.string().size() + 1);
    // bind creates the socket's node in the folder. Closing the descriptor does not remove it,
    // which is why the last listing still has socket.png.
    ASSERT_EQ(bind(Fd, reinterpret_cast<sockaddr*>(&Address), sizeof Address), 0);
    const std::vector<std::uint8_t> Frame = Pattern();
    const struct {
        fs::path Path;
        const char* Reason;
        fs::file_type Type;
    } Cases[] = {{Dir / "folder.png", "folder", fs::file_type::directory},
                 {Socket, "socket", fs::file_type::socket}};
    for (const auto& C : Cases) {
        std::string Error;
        EXPECT_FALSE(WritePng(C.Path.string(), Frame.data(), 16, 3, Error)) << C.Path;
        EXPECT_NE(Error.find(C.Path.string()), std::string::npos) << Error;
        EXPECT_NE(Error.find(C.Reason), std::string::npos) << Error;
        EXPECT_EQ(Error.find('\n'), std::string::npos) << Error;
        // symlink_status looks at the node itself, so a link put in its place would not pass for
        // the original.
        EXPECT_EQ(fs::symlink_status(C.Path).type(), C.Type) << C.Path;
    }
    close(Fd);
    EXPECT_EQ(Entries(Dir / "folder.png"), std::vector<std::string>{"inside"});
    EXPECT_EQ(Entries(), (std::vector<std::string>{"folder.png", "socket.png"}));
}

// As with a device such as /dev/stdout: the picture streams into the node, which stays.
TEST_F(PngFile, AFifoIsWrittenIntoAndStaysAFifo) {
    const fs::path Fifo = Dir / "pipe.png";
    ASSERT_EQ(mkfifo(Fifo.c_str(), 0600), 0);
    std::string Received;
    // Opening a FIFO blocks until its other end is opened too, so reader and writer need separate
    // threads. Contents returns once the writer has closed its end.
    std::thread Reader([&] { Received = Contents(Fifo); });
    const std::vector<std::uint8_t> Frame = Pattern();
    std::string Error;
    // The result is only kept here and asserted after the join: leaving the test with a joinable
    // thread would end the process, and Received may be read only once the thread is done.
    const bool Written = WritePng(Fifo.string(), Frame.data(), 16, 3, Error);
    Reader.join();
    ASSERT_TRUE(Written) << Error;
    EXPECT_EQ(fs::symlink_status(Fifo).type(), fs::file_type::fifo);
    EXPECT_EQ(Entries(), std::vector<std::string>{"pipe.png"});
    std::ofstream(Dir / "received.png", std::ios::binary) << Received;
    EXPECT_TRUE(HoldsThePattern(Dir / "received.png"));
}

// A FIFO nobody opens is waited on for a few seconds, said once, then given up.
TEST_F(PngFile, AFifoNobodyReadsIsSaidAndGivenUp) {
    const fs::path Fifo = Dir / "pipe.png";
    ASSERT_EQ(mkfifo(Fifo.c_str(), 0600), 0);
    const std::vector<std::uint8_t> Frame = Pattern();
    std::string Error;
    testing::internal::CaptureStderr();
    const auto Start = std::chrono::steady_clock::now();
    EXPECT_FALSE(WritePng(Fifo.string(), Frame.data(), 16, 3, Error));
    const std::chrono::duration<double> Waited = std::chrono::steady_clock::now() - Start;
    // Equality with the whole captured text shows that the notice came once, not again on each
    // attempt while waiting.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "brachistochrone: waiting for a reader of the FIFO " + Fifo.string() + "\n");
    // A wait of 5 seconds passes; giving up at once or hanging for 10 does not. The upper bound
    // leaves slack for a busy machine.
    EXPECT_GE(Waited.count(), 4.5);
    EXPECT_LT(Waited.count(), 8);
    EXPECT_NE(Error.find("nobody opened the FIFO"), std::string::npos) << Error;
    EXPECT_EQ(Error.find('\n'), std::string::npos) << Error;
}

// A reader that goes away before the picture's end fails the write with its reason, instead of
// ending the process by SIGPIPE, whose handling is then as it was.
TEST_F(PngFile, AReaderThatGoesAwayFailsTheWriteAndNothingElse) {
    const fs::path Fifo = Dir / "pipe.png";
    ASSERT_EQ(mkfifo(Fifo.c_str(), 0600), 0);
    // Noise that no compression brings within a pipe's buffer.
    std::vector<std::uint8_t> Frame(640 * 480);
    // A linear congruential generator whose unsigned overflow wraps by definition. Bits 16 to 19
    // are taken because the lowest bits repeat after a few steps; the first pixel is 6. Four
    // random bits for each of 307200 pixels make about 153600 bytes that cannot be squeezed out,
    // against 65536 in a default Linux pipe, so the writer is still writing when the reader
    // leaves.
    unsigned Seed = 1;
    for (std::uint8_t& P : Frame) {
        Seed = Seed * 1103515245u + 12345u;
        P = static_cast<std::uint8_t>((Seed >> 16) & 15);
    }
    // Takes the first 8 bytes and closes the only reading end, after which writes to the FIFO fail
    // with EPIPE.
    std::thread Reader([&] {
        const int Fd = open(Fifo.c_str(), O_RDONLY);
        char Head[8];
        EXPECT_EQ(read(Fd, Head, sizeof Head), 8);
        close(Fd);
    });
    std::string Error;
    const bool Written = WritePng(Fifo.string(), Frame.data(), 640, 480, Error);
    Reader.join();
    EXPECT_FALSE(Written);
    EXPECT_NE(Error.find(std::strerror(EPIPE)), std::string::npos) << Error;
    struct sigaction Now {};
    // A null new action only queries the current one. The comparison relies on the test process
    // having SIGPIPE at its default before the write.
    sigaction(SIGPIPE, nullptr, &Now);
    EXPECT_EQ(Now.sa_handler, SIG_DFL);
}

// The temporary's name must fit the folder even when the picture's own name is as long as it can
// be.
TEST_F(PngFile, NamesUpToTheLongestTheFolderHoldsAreWritten) {
    const std::vector<std::uint8_t> Frame = Pattern();
    // With the usual limit of 255 bytes for a name, a temporary made by adding to the picture's
    // name has room for six more characters at 249, five at 250 and none at 255.
    for (std::size_t Length : {249u, 250u, 255u}) {
        const std::string Name = std::string(Length - 4, 'n') + ".png";
        std::string Error;
        EXPECT_TRUE(WritePng((Dir / Name).string(), Frame.data(), 16, 3, Error)) << Error;
        EXPECT_EQ(Entries(), std::vector<std::string>{Name});
        EXPECT_TRUE(HoldsThePattern(Dir / Name));
        // Removed so that the next round's listing holds only its own name.
        fs::remove(Dir / Name);
    }
}

// As a shell redirection would: a read-only picture in a folder the user may write stays.
TEST_F(PngFile, AFileTheUserMayNotWriteIsRefusedAndKept) {
    std::ofstream(Dir / "a.png") << "old contents";
    // Only the file's mode forbids writing. The folder would still allow a rename over it, so the
    // refusal has to come from looking at the file itself.
    fs::permissions(Dir / "a.png",
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const std::vector<std::uint8_t> Frame = Pattern();
    // Gives a plain bool instead of using test macros, since it may run in a forked child whose
    // only report is its exit code.
    auto Refused = [&] {
        std::string Error;
        return !WritePng((Dir / "a.png").string(), Frame.data(), 16, 3, Error) &&
               Error.find("Permission denied") != std::string::npos &&
               Error.find("a.png") != std::string::npos &&
               Contents(Dir / "a.png") == "old contents";
    };
    if (geteuid() != 0) {
        EXPECT_TRUE(Refused());
    } else {
        // Root may write anything: the check runs as an unprivileged user in a child process.
        fs::permissions(Dir, fs::perms::all);
        // The folder was opened to everyone just before, so that the child's refusal cannot come
        // from the folder's permissions.
        const pid_t Child = fork();
        ASSERT_GE(Child, 0);
        // The user is changed first, and a failed setuid counts as a failure. _exit skips
        // destructors and exit handlers, so the child does not run the fixture's cleanup while the
        // parent still needs the folder.
        if (Child == 0) _exit(setuid(65534) == 0 && Refused() ? 0 : 1);
        int Status = 0;
        ASSERT_EQ(waitpid(Child, &Status, 0), Child);
        EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.png"});
}

TEST_F(PngFile, AControlCharacterInTheNameStaysOnTheMessagesOneLine) {
    const std::vector<std::uint8_t> Frame = Pattern();
    std::string Error;
    EXPECT_FALSE(WritePng((Dir / "no\nfolder" / "a.png").string(), Frame.data(), 16, 3, Error));
    EXPECT_EQ(Error.find('\n'), std::string::npos) << Error;
    // The newline in the folder's name must appear as the four characters \x0a, with the rest of
    // the path readable after it.
    EXPECT_NE(Error.find("no\\x0afolder/a.png"), std::string::npos) << Error;
}
} // namespace
