// The video tools' AVI reader: the file opened by the reader as the video player opens it, every
// frame's bytes read and decoded (as the player's timer does, frame after frame), the first
// decoded frame shown as a chart's back image and the chart drawn. Frames that decode are written
// again by our own AVI writer (uncompressed, 32 bits) and must read back to the same pixels.
#include <cstdlib>
#include <string>
#include <vector>

#include "chart/engine/panel/Chart.h"
#include "chart/foundation/BackImage.h"
#include "chart/tools/media/AviReader.h"
#include "chart/tools/media/AviWriter.h"
#include "chart/tools/media/VideoPlayerTool.h"
#include "fuzz/ChartFuzzing.h"
#include "fuzz/FuzzBytes.h"
#include "fuzz/FuzzFiles.h"
#include "fuzz/FuzzSupport.h"
#include "platform/graphics/Bitmap.h"

namespace {

std::vector<uint8_t> Pixels(const TBitmap& b) {
    std::vector<uint8_t> p;
    for (int y = 0; y < b.Height(); ++y)
        p.insert(p.end(), b.ScanLine(y), b.ScanLine(y) + 3 * size_t(b.Width()));
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    PrepareChartFuzzing();
    const std::string file = FuzzFolder().File("video.avi");
    const std::string again = FuzzFolder().File("again.avi");
    WriteFuzzFile(file, data, size);
    return RunFuzzInput([&] {
        // The player's way in: Play opens the reader and refuses what it cannot decode.
        {
            TChart chart(nullptr);
            auto* player = new TVideoPlayerTool(&chart);
            player->SetParentChart(&chart);
            player->SetFileName(file);
            try {
                player->Play();
                player->Stop();
            } catch (const Exception&) {
            }
        }
        TAviReader reader(file);
        std::vector<std::vector<uint8_t>> frames;
        int width = -1, height = -1;
        TChart chart(nullptr);
        for (int i = 0; i < reader.FrameCount() && i < 32; ++i) {
            try {
                reader.FrameData(i);
            } catch (const Exception&) {
            }
            TBitmap bitmap;
            if (!reader.DecodeFrame(i, bitmap)) continue;
            if (bitmap.Width() <= 0 || bitmap.Height() <= 0) continue;
            if (frames.empty()) {
                width = bitmap.Width();
                height = bitmap.Height();
                chart.BackImage()->SetBitmap(&bitmap);
                DrawChartSmall(chart);
            }
            if (bitmap.Width() == width && bitmap.Height() == height &&
                bitmap.PixelFormat() == pf24bit)
                frames.push_back(Pixels(bitmap));
        }
        if (frames.empty() || size_t(width) * size_t(height) > 4000000) return;
        // Round trip through our own writer.
        MustAccept("the AVI writer", [&] {
            TAviWriter writer(again);
            TAviStreamInfo info = reader.StreamInfo();
            info.Handler = 0;
            writer.SetStreamInfo(info);
            TAviFrameFormat format;
            format.Width = width;
            format.Height = height;
            format.BitCount = 32;
            format.SizeImage = uint32_t(width) * uint32_t(height) * 4;
            writer.SetFormat(format);
            for (const auto& f : frames) {
                std::vector<uint8_t> raw(size_t(width) * size_t(height) * 4);
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x) {
                        const uint8_t* s = f.data() + (size_t(y) * size_t(width) + size_t(x)) * 3;
                        uint8_t* d =
                            raw.data() + (size_t(height - 1 - y) * size_t(width) + size_t(x)) * 4;
                        d[0] = s[0];
                        d[1] = s[1];
                        d[2] = s[2];
                        d[3] = 255;
                    }
                writer.WriteFrame(raw);
            }
            writer.Close();
            return 0;
        });
        MustAccept("the AVI reader", [&] {
            TAviReader back(again);
            FuzzCheck(back.FrameCount() == int(frames.size()),
                      "the written video reads back with another frame count");
            for (int i = 0; i < back.FrameCount(); ++i) {
                TBitmap bitmap;
                FuzzCheck(back.DecodeFrame(i, bitmap), "a written frame does not decode");
                FuzzCheck(Pixels(bitmap) == frames[size_t(i)],
                          "a written frame reads back other pixels");
            }
            return 0;
        });
    });
}
