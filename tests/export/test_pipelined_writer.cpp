// The writer's own thread: frames reach the writer in order, and a writer
// that fails at any point ends the export with its own message, at once,
// with no thread left behind.
#include "export/export_error.h"
#include "export/pipelined_writer.h"

#include <QDir>
#include <gtest/gtest.h>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace tarnby::testing {
namespace {

using namespace tarnby::exporting;

// Records what it is given; throws when it reaches the step it was told to fail at.
struct Script {
    std::optional<int> failAtFrame;  // the frame's number, counting from 0 in each pass
    bool failAtPass = false;
    bool failAtFinish = false;
    std::vector<int> seen;  // each frame's number, read from its pixel
    std::atomic<bool> destroyed{false};
};

class ScriptedWriter : public FrameWriter {
public:
    explicit ScriptedWriter(Script& script) : script_(script) {}
    ~ScriptedWriter() override { script_.destroyed = true; }
    int Passes() const override { return 2; }
    void BeginPass(int pass) override
    {
        if (script_.failAtPass && pass == 1) throw ExportError("pass refused");
    }
    void Add(const QImage& frame, const QRegion& /*changed*/) override
    {
        const int k = int(frame.pixel(0, 0) & 0xffff);
        if (script_.failAtFrame == k) throw ExportError("No space left on device");
        script_.seen.push_back(k);
    }
    void Finish() override
    {
        if (script_.failAtFinish) throw ExportError("cannot write the trailer");
    }

private:
    Script& script_;
};

QImage Numbered(int k)
{
    QImage frame(8, 8, QImage::Format_ARGB32_Premultiplied);
    frame.fill(QColor::fromRgb(0xff000000u | quint32(k)));
    return frame;
}

// The process's threads, where the system tells them.
int ThreadCount() { return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size()); }

TEST(PipelinedWriter, FramesArriveInOrderAndAFailureEndsItWithItsMessage)
{
    constexpr int kFrames = 50;
    struct Case {
        const char* name;
        std::optional<int> failAtFrame;
        bool failAtPass, failAtFinish;
        const char* message;  // empty: no failure
    };
    const Case cases[] = {
        {"no failure", std::nullopt, false, false, ""},
        {"the first frame", 0, false, false, "No space left on device"},
        {"frame 30", 30, false, false, "No space left on device"},
        {"the second pass", std::nullopt, true, false, "pass refused"},
        {"the end", std::nullopt, false, true, "cannot write the trailer"},
    };
    const int threadsBefore = ThreadCount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script script;
        script.failAtFrame = c.failAtFrame;
        script.failAtPass = c.failAtPass;
        script.failAtFinish = c.failAtFinish;
        std::string failure;
        int framesGiven = 0;
        {
            auto writer = MakePipelinedWriter(std::make_unique<ScriptedWriter>(script), 2);
            ASSERT_EQ(writer->Passes(), 2);
            try {
                for (int pass = 0; pass < writer->Passes(); ++pass) {
                    writer->BeginPass(pass);
                    for (int k = 0; k < kFrames; ++k, ++framesGiven) writer->Add(Numbered(k), QRegion());
                }
                writer->Finish();
            } catch (const ExportError& e) {
                failure = e.what();
            }
        }
        EXPECT_TRUE(script.destroyed);
        EXPECT_EQ(failure, c.message);
        // Told soon: at most the queue's few frames are given after the failure.
        if (c.failAtFrame) {
            EXPECT_LE(framesGiven, *c.failAtFrame + 4);
        }
        // Every frame before the failure arrived, in order, and none after it.
        std::vector<int> expected;
        for (int pass = 0; pass < 2; ++pass)
            for (int k = 0; k < kFrames; ++k) {
                if (c.failAtFrame && k == *c.failAtFrame) break;
                if (c.failAtPass && pass == 1) break;
                expected.push_back(k);
            }
        if (c.failAtFrame) expected.resize(size_t(*c.failAtFrame));
        EXPECT_EQ(script.seen, expected);
    }
#ifdef Q_OS_LINUX
    EXPECT_EQ(ThreadCount(), threadsBefore);
#else
    (void)threadsBefore;
#endif
}

// Dropped before its end (a cancelled export), the writer stops at once
// however many frames wait, and its thread ends.
TEST(PipelinedWriter, DroppedEarlyItStopsAndLeavesNoThread)
{
    const int threadsBefore = ThreadCount();
    Script script;
    {
        auto writer = MakePipelinedWriter(std::make_unique<ScriptedWriter>(script), 4);
        writer->BeginPass(0);
        for (int k = 0; k < 10; ++k) writer->Add(Numbered(k), QRegion());
    }
    EXPECT_TRUE(script.destroyed);
    EXPECT_LE(script.seen.size(), 10u);
#ifdef Q_OS_LINUX
    EXPECT_EQ(ThreadCount(), threadsBefore);
#else
    (void)threadsBefore;
#endif
}

}  // namespace
}  // namespace tarnby::testing
