// Changes made to a picture while a long action of it runs (an animation, a rendering with
// progress).
#include <gtest/gtest.h>

#include "gif/GIFPainter.h"
#include "gif/GIFThreads.h"
#include "gif/ReduceColors.h"
#include "platform/graphics/Canvas.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Streams.h"
#include "tests/gif/GifFixtures.h"
#include "tests/gif/GifPictureFixtures.h"

namespace {

// Three one-pixel white frames side by side, each shown for the shortest delay.
std::unique_ptr<TGIFImage> ShortAnimation() {
    auto image = std::make_unique<TGIFImage>();
    AddBasicColors(*image);
    for (int x = 0; x < 3; ++x) {
        TGIFSubImage* frame = AddFrame(*image, x, 0, {"1"});
        auto gce = std::make_unique<TGIFGraphicControlExtension>(frame);
        gce->SetDelay(3);
        frame->Extensions().Add(std::move(gce));
    }
    return image;
}

// Draws the animation, looping (its painter then paints on the picture's bitmap), lets the
// painter paint a few frames, applies change and draws again as the owner told of it does, lets the
// new painter paint a few frames and draws the picture once more on a grey target.
TColor DrawnAfter(const std::function<void(TGIFImage&)>& change) {
    auto image = ShortAnimation();
    image->SetDrawOptions(image->DrawOptions() | GIFDrawFlag(drawLoopForever));
    int changes = 0;
    image->OnChange = [&](TObject*) { ++changes; };
    auto target = FilledBitmap(3, 1, clGray);
    target->Canvas()->Draw(0, 0, image.get());
    WaitRunningMainThreadCalls([&] { return changes > 4; }, true);
    change(*image);
    // A painter left running would paint on the freed bitmap here.
    const int changed = changes;
    WaitRunningMainThreadCalls([&] { return image->PainterCount() == 0 || changes > changed + 2; },
                               true);
    target->Canvas()->Draw(0, 0, image.get());
    const int before = changes;
    WaitRunningMainThreadCalls([&] { return changes > before + 4; }, true);
    auto again = FilledBitmap(3, 1, clGray);
    again->Canvas()->Draw(0, 0, image.get());
    return again->Canvas()->Pixel(0, 0);
}

// A new colour of the global table, or dithering switched on or off, frees the picture's bitmap:
// the painter that paints on it stops first, and the next draw starts a new one in the new
// colours.
TEST(GIFChangedWhileBusy, ANewGlobalColourKeepsTheAnimationShowing) {
    EXPECT_EQ(DrawnAfter([](TGIFImage& image) { image.GlobalColorMap().SetColors(1, clYellow); }),
              clYellow);
}

TEST(GIFChangedWhileBusy, DitheringSwitchedOnKeepsTheAnimationShowing) {
    EXPECT_NE(DrawnAfter([](TGIFImage& image) {
                  image.SetDrawOptions(image.DrawOptions() & ~GIFDrawFlag(drawAutoDither));
              }),
              clGray);
}

// A frame deleted before it is shown (here by the OnPaint handler, equally by the main thread
// while an asynchronous painter waits) is not read again (valgrind's memcheck run would report
// it): the painter looks its frame up again after every wait and event, shows the frame that
// took its place and ends where none is left.
TEST(GIFChangedWhileBusy, AFrameDeletedBeforeItIsShownIsNotReadAgain) {
    auto image = ShortAnimation();
    TBitmap target(3, 1);
    image->OnPaint = [&](TGIFPainter* painter) {
        if (painter->ActiveFrame() == 1) image->Images().Delete(1);
    };
    const TGIFDrawOptions once =
        GIFDefaultDrawOptions & ~GIFDrawFlag(drawAsync) & ~GIFDrawFlag(drawLoop);
    image->SetDrawOptions(once);
    int painted = 0;
    image->OnAfterPaint = [&](TGIFPainter*) { ++painted; };
    image->InternalPaint(target.Canvas(), TRect{0, 0, 3, 1}, once);
    EXPECT_EQ(painted, 2);
}

// The same with an asynchronous painter, the frames deleted by the main thread while the painter
// waits between them: it goes on showing the frame left.
TEST(GIFChangedWhileBusy, FramesDeletedWhileAnAsynchronousPainterWaitsAreNotReadAgain) {
    auto image = ShortAnimation();
    image->SetDrawOptions(image->DrawOptions() | GIFDrawFlag(drawLoopForever));
    int changes = 0;
    image->OnChange = [&](TObject*) { ++changes; };
    auto target = FilledBitmap(3, 1, clGray);
    target->Canvas()->Draw(0, 0, image.get());
    WaitRunningMainThreadCalls([&] { return changes > 2; }, true);
    image->Images().SubImages(0)->SetPixels(0, 0, 2);  // red from now on
    image->Images().Delete(2);
    image->Images().Delete(1);
    const int before = changes;
    WaitRunningMainThreadCalls([&] { return changes > before + 3; }, true);
    auto again = FilledBitmap(3, 1, clGray);
    again->Canvas()->Draw(0, 0, image.get());
    EXPECT_EQ(again->Canvas()->Pixel(0, 0), clRed);
}

// A "Rendering..." progress handler that clears the picture (a user who opens another picture
// while a large frame renders) deletes the frame being rendered: the rendering stops as a
// cancelled one does, without reading the frame again (valgrind's memcheck run would report
// it), and the draw draws nothing.
TEST(GIFChangedWhileBusy, APictureClearedWhileAFrameRendersIsNotReadAgain) {
    TGIFImage image;
    AddBasicColors(image);
    auto frame = std::make_unique<TGIFSubImage>(&image);
    frame->SetBounds(0, 0, 4, 70);  // progress after rows 0, 32 and 64
    image.Add(std::move(frame));
    bool cleared = false;
    image.OnProgress = [&](TObject*, TGIFProgressStage stage, int, bool, const std::string& what) {
        if (stage != gpsRunning || cleared || what != sProgressRendering) return;
        cleared = true;
        image.Clear();
    };
    auto target = FilledBitmap(4, 70, clGray);
    target->Canvas()->Draw(0, 0, &image);
    EXPECT_TRUE(cleared);
    EXPECT_EQ(target->Canvas()->Pixel(0, 69), clGray);
}

// A progress handler that frees the picture (a user who closes the window showing it while it
// loads, renders or is saved) cancels what reported the progress: the operation ends as a
// cancelled one does (EAbort, which the application does not report; a drawing draws nothing)
// and reads nothing of the freed picture (valgrind's memcheck run would report it).
TEST(GIFChangedWhileBusy, AProgressHandlerFreeingThePictureCancelsWhatReportedIt) {
    // Three frames tall enough to report progress while each renders (after rows 0, 32, 64).
    const auto frames = [] {
        auto image = std::make_unique<TGIFImage>();
        AddBasicColors(*image);
        for (int i = 0; i < 3; ++i) {
            auto frame = std::make_unique<TGIFSubImage>(image.get());
            frame->SetBounds(0, 0, 4, 70);
            image->Add(std::move(frame));
        }
        return image;
    };
    const TGIFDrawOptions still = GIFDefaultDrawOptions & ~GIFDrawFlag(drawAnimate);
    const TGIFDrawOptions withoutThread =
        GIFDefaultDrawOptions & ~GIFDrawFlag(drawAsync) & ~GIFDrawFlag(drawLoop);
    auto drawn = [](TGIFDrawOptions options) {
        return [options](TGIFImage& image, bool& drewNothing) {
            image.SetDrawOptions(options);
            auto target = FilledBitmap(4, 70, clGray);
            target->Canvas()->Draw(0, 0, &image);
            drewNothing = PixelsOf(*target) == PixelsOf(*FilledBitmap(4, 70, clGray));
        };
    };
    const struct {
        const char* Name;
        const char* Message;
        bool Cancels;  // EAbort reaches the caller; otherwise the drawing draws nothing
        std::function<void(TGIFImage&, bool&)> Run;
    } cases[] = {
        {"loading", sProgressLoading, true,
         [&](TGIFImage& image, bool&) {
             TMemoryStream stream;
             frames()->SaveToStream(stream);
             stream.SetPosition(0);
             image.LoadFromStream(stream);
         }},
        {"saving", sProgressSaving, true,
         [](TGIFImage& image, bool&) {
             TMemoryStream stream;
             image.SaveToStream(stream);
         }},
        {"copying", sProgressCopying, true,
         [&](TGIFImage& image, bool&) {
             // The copy reports through its source's handler.
             auto source = frames();
             source->OnProgress = image.OnProgress;
             image.Assign(*source);
         }},
        {"optimizing", sProgressOptimizing, true,
         [](TGIFImage& image, bool&) { image.Optimize(GIFAllOptimizations, reduceNone); }},
        {"converting a bitmap to a frame", sProgressConverting, true,
         [](TGIFImage& image, bool&) {
             image.SetColorReduction(reduceNone);
             image.Add(*FilledBitmap(4, 70, clRed));
         }},
        {"drawing a still frame", sProgressRendering, false, drawn(still)},
        {"animating without a thread", sProgressRendering, false, drawn(withoutThread)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto image = frames();
        TGIFImage* picture = image.get();
        image->OnProgress = [&](TObject*, TGIFProgressStage stage, int, bool,
                                const std::string& what) {
            if (stage == gpsRunning && what == c.Message) image.reset();
        };
        bool cancelled = false, drewNothing = false;
        try {
            c.Run(*picture, drewNothing);
        } catch (const EAbort&) {
            cancelled = true;
        }
        EXPECT_FALSE(image) << "the handler never freed the picture";
        EXPECT_EQ(cancelled, c.Cancels);
        if (!c.Cancels) {
            EXPECT_TRUE(drewNothing);
        }
    }
}

// The same handler freeing the picture itself (a user who closes the window holding it while a
// large frame renders): the frame goes with the picture, and the rendering stops without reading
// either again; its ending report, which once went to the freed picture, is not heard.
TEST(GIFChangedWhileBusy, APictureFreedWhileAFrameRendersIsNotReadAgain) {
    auto image = std::make_unique<TGIFImage>();
    AddBasicColors(*image);
    auto frame = std::make_unique<TGIFSubImage>(image.get());
    frame->SetBounds(0, 0, 4, 70);  // progress after rows 0, 32 and 64
    TGIFSubImage* rendered = frame.get();
    image->Add(std::move(frame));
    int heardAfter = 0;
    bool freed = false;
    image->OnProgress = [&](TObject*, TGIFProgressStage stage, int, bool, const std::string& what) {
        if (freed) {
            ++heardAfter;
            return;
        }
        if (stage != gpsRunning || what != sProgressRendering) return;
        freed = true;
        image.reset();
    };
    EXPECT_EQ(rendered->Bitmap(), nullptr);
    EXPECT_TRUE(freed);
    EXPECT_EQ(heardAfter, 0) << "the freed picture's progress handler was called";
}

// count frames of width x height over the basic colours.
std::unique_ptr<TGIFImage> FramesOf(int count, int width, int height) {
    auto image = std::make_unique<TGIFImage>();
    AddBasicColors(*image);
    for (int i = 0; i < count; ++i) {
        auto frame = std::make_unique<TGIFSubImage>(image.get());
        frame->SetBounds(0, 0, width, height);
        image->Add(std::move(frame));
    }
    return image;
}

// Three frames tall enough to report progress while each renders (after rows 0, 32, 64).
std::unique_ptr<TGIFImage> TallFrames() { return FramesOf(3, 4, 70); }

// Frames rendered as they load (render on load set): a handler of the rendering's progress that
// frees the picture (a user who closes the window while a large file opens) cancels the loading
// as a handler of the loading's own progress does, and reads nothing of the freed picture. The
// rendering alone takes that cancel as no bitmap: the loading went on adding frames to the freed
// picture's list (memcheck shows it).
TEST(GIFChangedWhileBusy, APictureFreedWhileAFrameRendersOnLoadingCancelsTheLoading) {
    struct TRestore {
        ~TRestore() { SetRenderOnLoad(false); }
    } restore;
    TMemoryStream stream;
    TallFrames()->SaveToStream(stream);
    stream.SetPosition(0);
    SetRenderOnLoad(true);
    auto image = std::make_unique<TGIFImage>();
    TGIFImage* picture = image.get();
    int heardAfter = 0;
    image->OnProgress = [&](TObject*, TGIFProgressStage stage, int, bool, const std::string& what) {
        if (!image) {
            ++heardAfter;
            return;
        }
        if (stage == gpsRunning && what == sProgressRendering) image.reset();
    };
    bool cancelled = false;
    try {
        picture->LoadFromStream(stream);
    } catch (const EAbort&) {
        cancelled = true;
    }
    EXPECT_FALSE(image) << "the handler never freed the picture";
    EXPECT_TRUE(cancelled) << "the loading went on in the freed picture";
    EXPECT_EQ(heardAfter, 0) << "the freed picture reported progress";
}

// A copy reports through its source's handler: that handler, written for the source, may free
// the source (a user who closes the window of the picture being copied from), at the copy's start
// or while it runs. The copy then reads nothing more of it: it ends as a cancelled one does
// (EAbort), not only when the copy itself is freed.
TEST(GIFChangedWhileBusy, ACopysSourceFreedByItsHandlerIsNotReadAgain) {
    for (const TGIFProgressStage freedAt : {gpsStarting, gpsRunning}) {
        SCOPED_TRACE(freedAt == gpsStarting ? "freed at the start" : "freed while running");
        auto source = TallFrames();
        TGIFImage* from = source.get();
        source->OnProgress = [&](TObject*, TGIFProgressStage stage, int, bool,
                                 const std::string& what) {
            if (source && stage == freedAt && what == sProgressCopying) source.reset();
        };
        TGIFImage copy;
        bool cancelled = false;
        try {
            copy.Assign(*from);
        } catch (const EAbort&) {
            cancelled = true;
        }
        EXPECT_FALSE(source) << "the handler never freed the source";
        EXPECT_TRUE(cancelled) << "the copy read on the freed source";
    }
}

// The picture's whole file, as saved.
std::string SavedBytes(TGIFImage& image) {
    TMemoryStream stream;
    image.SaveToStream(stream);
    return std::string(stream.Memory(), size_t(stream.Size()));
}

// Four short frames, wider than TallFrames' and fewer rows: another picture altogether.
std::unique_ptr<TGIFImage> WideFrames() { return FramesOf(4, 9, 5); }

// A handler of a long loading (its own report or a frame's rendering on loading), copy or frame
// made from a bitmap that gives the same picture something else (the user,
// whose events the progress lets through, opens another file into the window while a large one
// loads): the picture then holds one of the two whole, the one given last or the first, never
// the frames of one after the header and frames of the other: the copy or loading overtaken ends
// as a cancelled one, rather than append its frames to the picture the handler filled.
TEST(GIFChangedWhileBusy, APictureGivenAnotherWhileItLoadsOrCopiesHoldsOneWhole) {
    const std::string first = SavedBytes(*TallFrames());
    const std::string other = SavedBytes(*WideFrames());
    const struct {
        const char* Name;
        const char* Message;
        // Gives picture the first picture, through its own progress handler (a copy reports
        // through its source's); the handler calls overtake at the first running report.
        void (*Run)(TGIFImage& picture, const TGIFProgressEvent& handler);
        void (*Overtake)(TGIFImage& picture);
    } cases[] = {
        {"a copy overtaken by a copy", sProgressCopying,
         [](TGIFImage& picture, const TGIFProgressEvent& handler) {
             auto source = TallFrames();
             source->OnProgress = handler;
             picture.Assign(*source);
         },
         [](TGIFImage& picture) { picture.Assign(*WideFrames()); }},
        {"a loading overtaken by a loading", sProgressLoading,
         [](TGIFImage& picture, const TGIFProgressEvent& handler) {
             TMemoryStream stream;
             TallFrames()->SaveToStream(stream);
             stream.SetPosition(0);
             picture.OnProgress = handler;
             picture.LoadFromStream(stream);
         },
         [](TGIFImage& picture) {
             TMemoryStream stream;
             WideFrames()->SaveToStream(stream);
             stream.SetPosition(0);
             picture.LoadFromStream(stream);
         }},
        {"a loading overtaken while a frame renders on loading", sProgressRendering,
         [](TGIFImage& picture, const TGIFProgressEvent& handler) {
             struct TRestore {
                 ~TRestore() { SetRenderOnLoad(false); }
             } restore;
             SetRenderOnLoad(true);
             TMemoryStream stream;
             TallFrames()->SaveToStream(stream);
             stream.SetPosition(0);
             picture.OnProgress = handler;
             picture.LoadFromStream(stream);
         },
         [](TGIFImage& picture) { picture.Assign(*WideFrames()); }},
        {"a frame made from a bitmap overtaken by a copy", sProgressConverting,
         [](TGIFImage& picture, const TGIFProgressEvent& handler) {
             picture.Assign(*TallFrames());
             picture.SetColorReduction(reduceNone);
             picture.OnProgress = handler;
             picture.Add(*FilledBitmap(4, 70, clRed));
         },
         [](TGIFImage& picture) { picture.Assign(*WideFrames()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TGIFImage picture;
        bool overtaken = false;
        const TGIFProgressEvent handler = [&](TObject*, TGIFProgressStage stage, int, bool,
                                              const std::string& what) {
            if (overtaken || stage != gpsRunning || what != c.Message) return;
            overtaken = true;
            c.Overtake(picture);
        };
        try {
            c.Run(picture, handler);
        } catch (const EAbort&) {
        }
        ASSERT_TRUE(overtaken);
        picture.OnProgress = nullptr;
        const std::string held = SavedBytes(picture);
        EXPECT_TRUE(held == first || held == other)
            << "the picture holds a mix of both: " << picture.Images().Count() << " frames";
    }
}

// The same handler during a save or an optimisation (the user opens another file into the window
// while the picture is written or made smaller): the action ends as a cancelled one does (EAbort),
// writing no file that mixes the two pictures, and the picture holds the one given whole.
TEST(GIFChangedWhileBusy, ASaveOrOptimisationOvertakenByAnotherPictureEndsCancelled) {
    const std::string other = SavedBytes(*WideFrames());
    const struct {
        const char* Name;
        const char* Message;
        // Gives back what the action wrote, if anything.
        std::string (*Run)(TGIFImage& picture);
    } cases[] = {
        {"saving", sProgressSaving,
         [](TGIFImage& picture) {
             TMemoryStream stream;
             picture.SaveToStream(stream);
             return std::string(stream.Memory(), size_t(stream.Size()));
         }},
        {"optimizing", sProgressOptimizing,
         [](TGIFImage& picture) {
             picture.Optimize(GIFAllOptimizations, reduceNone);
             return std::string();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto picture = TallFrames();
        bool overtaken = false;
        picture->OnProgress = [&](TObject*, TGIFProgressStage stage, int, bool,
                                  const std::string& what) {
            if (overtaken || stage != gpsRunning || what != c.Message) return;
            overtaken = true;
            picture->Assign(*WideFrames());
        };
        bool cancelled = false;
        std::string written, error;
        try {
            written = c.Run(*picture);
        } catch (const EAbort&) {
            cancelled = true;
        } catch (const std::exception& e) {
            error = e.what();
        }
        ASSERT_TRUE(overtaken);
        EXPECT_TRUE(cancelled) << "error: " << error << "; wrote " << written.size() << " bytes";
        picture->OnProgress = nullptr;
        EXPECT_EQ(SavedBytes(*picture), other);
    }
}

// Three frames that differ, each with its transparent colour around one pixel (an optimisation
// crops them).
std::unique_ptr<TGIFImage> DistinctFrames() {
    auto image = std::make_unique<TGIFImage>();
    AddBasicColors(*image);
    AddFrame(*image, 0, 0, {"000", "010", "000"}, 0);
    AddFrame(*image, 1, 0, {"000", "020", "000"}, 0);
    AddFrame(*image, 2, 1, {"000", "030", "000"}, 0);
    return image;
}

// A progress handler that takes out or puts in one frame (the user deletes a frame of the shown
// animation, or adds one, while the picture is written, copied or made smaller): the action ends
// cancelled (EAbort) or whole; a save or copy holds the picture as it was or as it became, never
// a mix, and no list error reaches the user. Once only emptying the picture counted as a change:
// a save wrote, and a copy read, by the frame count taken at its start, and the optimisation
// cropped by a stale index, so a frame deleted showed "List index out of bounds" and a frame put
// first saved a mix.
TEST(GIFChangedWhileBusy, AFrameTakenOutOrPutInWhileThePictureIsBusyLeavesNoMix) {
    const struct {
        const char* Name;
        void (*Change)(TGIFImage& picture);
    } changes[] = {
        {"the last frame deleted",
         [](TGIFImage& picture) { picture.Images().Delete(picture.Images().Count() - 1); }},
        {"the first frame deleted", [](TGIFImage& picture) { picture.Images().Delete(0); }},
        {"a frame put first",
         [](TGIFImage& picture) {
             auto frame = std::make_unique<TGIFSubImage>(&picture);
             frame->SetBounds(0, 0, 2, 2);
             frame->SetPixels(1, 1, 4);
             picture.Images().Insert(0, std::move(frame));
         }},
        {"a frame added last", [](TGIFImage& picture) { AddFrame(picture, 0, 0, {"44"}); }},
    };
    const struct {
        const char* Name;
        const char* Message;
        // What the action made (a file, a copy's file), or nothing.
        std::string (*Run)(TGIFImage& picture);
    } actions[] = {
        {"saving", sProgressSaving,
         [](TGIFImage& picture) {
             TMemoryStream stream;
             picture.SaveToStream(stream);
             return std::string(stream.Memory(), size_t(stream.Size()));
         }},
        {"copying from it", sProgressCopying,
         [](TGIFImage& picture) {
             TGIFImage copy;
             copy.Assign(picture);
             return SavedBytes(copy);
         }},
        {"optimizing", sProgressOptimizing,
         [](TGIFImage& picture) {
             picture.Optimize(GIFAllOptimizations, reduceNone);
             return std::string();
         }},
    };
    const std::string before = SavedBytes(*DistinctFrames());
    for (const auto& action : actions)
        for (const auto& change : changes)
            for (int at = 1;; ++at) {
                SCOPED_TRACE(std::string(action.Name) + ", " + change.Name + " at report " +
                             std::to_string(at));
                auto picture = DistinctFrames();
                int reports = 0;
                picture->OnProgress = [&](TObject*, TGIFProgressStage stage, int, bool,
                                          const std::string& what) {
                    if (stage == gpsRunning && what == action.Message && ++reports == at)
                        change.Change(*picture);
                };
                std::string made, error;
                bool cancelled = false;
                try {
                    made = action.Run(*picture);
                } catch (const EAbort&) {
                    cancelled = true;
                } catch (const std::exception& e) {
                    error = e.what();
                }
                if (reports < at) break;
                picture->OnProgress = nullptr;
                EXPECT_EQ(error, "");
                if (cancelled || made.empty()) continue;
                EXPECT_TRUE(made == before || made == SavedBytes(*picture))
                    << "a mix of the picture as it was and as it became";
            }
}

// A copy's source changed by its handler (its window reloads or clears it while the copy runs):
// the copy ends as a cancelled one does (EAbort, which the application does not report), as it
// does when the handler frees the source. Read on, the source cleared showed the user the list's
// own "List index out of bounds (1)", and the source given other frames left the copy with the
// first frame of the source as it was and the rest as it became, under its old header.
TEST(GIFChangedWhileBusy, ACopysSourceChangedByItsHandlerCancelsTheCopy) {
    const struct {
        const char* Name;
        void (*Change)(TGIFImage& source);
    } cases[] = {
        {"cleared", [](TGIFImage& source) { source.Clear(); }},
        {"given other frames", [](TGIFImage& source) { source.Assign(*WideFrames()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto source = TallFrames();
        bool changed = false;
        source->OnProgress = [&](TObject*, TGIFProgressStage stage, int, bool,
                                 const std::string& what) {
            if (changed || stage != gpsRunning || what != sProgressCopying) return;
            changed = true;
            source->OnProgress = nullptr;
            c.Change(*source);
        };
        TGIFImage copy;
        bool cancelled = false;
        std::string error;
        try {
            copy.Assign(*source);
        } catch (const EAbort&) {
            cancelled = true;
        } catch (const std::exception& e) {
            error = e.what();
        }
        ASSERT_TRUE(changed);
        EXPECT_TRUE(cancelled) << "the copy read on the changed source; error: " << error
                               << "; frames copied: " << copy.Images().Count();
    }
}

// The changes a progress handler makes to the very frame a long action goes by (the user clears
// the frame, or drops another, smaller picture on it, while a large one converts or renders).
const struct TFrameChange {
    const char* Name;
    void (*Change)(TGIFSubImage& frame);
} kFrameChanges[] = {
    {"another bitmap converted into it",
     [](TGIFSubImage& frame) { frame.Assign(FilledBitmap(2, 2, clBlue).get()); }},
    {"emptied", [](TGIFSubImage& frame) { frame.Clear(); }},
};

// A bitmap converted into a frame of the picture, as it is (its own colours) or reduced: the
// handler's change to the frame ends the conversion cancelled, with the frame as the handler left
// it, and the conversion writes no row past its pixels (it crashed, or valgrind's memcheck run
// reports it). Without reduction the rows are written between reports; with it they are written
// after the first.
TEST(GIFChangedWhileBusy, AFrameChangedWhileABitmapConvertsIntoItIsNotWrittenPast) {
    const struct {
        const char* Name;
        uint8_t Reduction;
        TGIFProgressStage Stage;
    } conversions[] = {
        {"own colours", reduceNone, gpsRunning},
        {"reduced", reduceWebPalette, gpsStarting},
    };
    for (const auto& conversion : conversions)
        for (const auto& c : kFrameChanges) {
            SCOPED_TRACE(std::string(conversion.Name) + ", " + c.Name);
            auto picture = DistinctFrames();
            picture->SetColorReduction(conversion.Reduction);
            TGIFSubImage& frame = *picture->Images().SubImages(0);
            bool changed = false;
            picture->OnProgress = [&](TObject*, TGIFProgressStage stage, int, bool,
                                      const std::string& what) {
                if (changed || stage != conversion.Stage || what != sProgressConverting) return;
                changed = true;
                c.Change(frame);
            };
            bool cancelled = false;
            try {
                frame.Assign(FilledBitmap(4, 70, clRed).get());
            } catch (const EAbort&) {
                cancelled = true;
            }
            ASSERT_TRUE(changed);
            picture->OnProgress = nullptr;
            EXPECT_TRUE(cancelled);
            EXPECT_EQ(frame.DataSize(), int64_t(frame.Width()) * frame.Height());
            // What the handler gave the frame, whole: the file is the one of the picture given
            // the conversion and then the change, untroubled. (The screen keeps the size it
            // grew to for the first bitmap, as after any conversion that fails.)
            auto inTurn = DistinctFrames();
            inTurn->SetColorReduction(conversion.Reduction);
            inTurn->Images().SubImages(0)->Assign(FilledBitmap(4, 70, clRed).get());
            c.Change(*inTurn->Images().SubImages(0));
            EXPECT_EQ(SavedBytes(*picture), SavedBytes(*inTurn));
        }
}

// The same changes made by a "Rendering..." handler, the frame being the one that reports: the
// rendering ends as a cancelled one does (the draw draws nothing) instead of reading the rows of
// the old size from the new pixels (valgrind's memcheck run reports it), and keeping that
// rendering for the frame as it now is. The next draw shows the frame as the handler left it.
TEST(GIFChangedWhileBusy, AFrameChangedWhileItRendersIsNotReadPast) {
    for (const auto& c : kFrameChanges) {
        SCOPED_TRACE(c.Name);
        TGIFImage image;
        AddBasicColors(image);
        image.SetColorReduction(reduceNone);
        auto added = std::make_unique<TGIFSubImage>(&image);
        added->SetBounds(0, 0, 4, 70);  // progress after rows 0, 32 and 64
        std::fill(added->Data(), added->Data() + added->DataSize(), uint8_t(2));  // red
        image.Add(std::move(added));
        bool changed = false;
        image.OnProgress = [&](TObject* sender, TGIFProgressStage stage, int, bool,
                               const std::string& what) {
            if (stage != gpsRunning || changed || what != sProgressRendering) return;
            changed = true;
            c.Change(*dynamic_cast<TGIFSubImage*>(sender));
        };
        auto target = FilledBitmap(4, 70, clGray);
        target->Canvas()->Draw(0, 0, &image);
        ASSERT_TRUE(changed);
        EXPECT_EQ(target->Canvas()->Pixel(0, 69), clGray);
        image.OnProgress = nullptr;
        auto again = FilledBitmap(4, 70, clGray);
        again->Canvas()->Draw(0, 0, &image);
        const bool emptied = image.Images().SubImages(0)->Empty();
        EXPECT_EQ(again->Canvas()->Pixel(0, 0), emptied ? clGray : clBlue);
        EXPECT_EQ(again->Canvas()->Pixel(0, 69), clGray);
    }
}

// A "Converting..." handler that deletes the very frame a bitmap converts into (the user deletes
// the frame from the shown list while a large bitmap is dropped on it): the conversion ends
// cancelled, and its last report names a sender that still lives, as the rendering's does (it
// names the picture). A handler that looks at the sender of that report reads freed memory.
// Cause: gif/GIFFrameImport.cpp:86-89 with :115-117 - the ending report of the catch passes
// `this`, freed by the handler, as sender; only the picture's lifetime is watched there.
TEST(GIFChangedWhileBusy, AFrameDeletedWhileABitmapConvertsIntoItIsNotTheLastReportsSender) {
    auto picture = DistinctFrames();
    picture->SetColorReduction(reduceNone);
    TGIFSubImage* frame = picture->Images().SubImages(0);
    const TObject* deleted = nullptr;
    std::vector<const TObject*> endingSenders;
    picture->OnProgress = [&](TObject* sender, TGIFProgressStage stage, int, bool,
                              const std::string& what) {
        if (what != sProgressConverting) return;
        if (stage == gpsEnding) {
            endingSenders.push_back(sender);
            return;
        }
        if (deleted || stage != gpsRunning) return;
        deleted = frame;
        picture->Images().Delete(0);
    };
    bool cancelled = false;
    try {
        frame->Assign(FilledBitmap(4, 70, clRed).get());
    } catch (const EAbort&) {
        cancelled = true;
    }
    ASSERT_NE(deleted, nullptr);
    picture->OnProgress = nullptr;
    EXPECT_TRUE(cancelled);
    ASSERT_EQ(endingSenders.size(), 1u);
    EXPECT_NE(endingSenders[0], deleted) << "the ending report named the freed frame";
    EXPECT_EQ(picture->Images().Count(), 2);
}

// A conversion that a "Converting..." handler cancels at its first report (it changed the frame,
// or gave the picture other frames) still reports its end: a handler that shows a progress bar
// from the first report hides it at the last; every other long action (rendering, loading,
// saving, copying) pairs them so. Here the bar stays up.
// Cause: gif/GIFFrameImport.cpp:91 - report(gpsStarting) runs before the try whose catch
// reports the end (:115-117), and its check (:89) throws EAbort straight out.
TEST(GIFChangedWhileBusy, AConversionCancelledAtItsFirstReportStillReportsItsEnd) {
    for (const auto& c : kFrameChanges) {
        SCOPED_TRACE(c.Name);
        auto picture = DistinctFrames();
        picture->SetColorReduction(reduceWebPalette);
        TGIFSubImage& frame = *picture->Images().SubImages(0);
        int started = 0, ended = 0;
        picture->OnProgress = [&](TObject*, TGIFProgressStage stage, int, bool,
                                  const std::string& what) {
            if (what != sProgressConverting) return;
            if (stage == gpsEnding) ++ended;
            if (stage != gpsStarting) return;
            if (++started == 1) c.Change(frame);
        };
        bool cancelled = false;
        try {
            frame.Assign(FilledBitmap(4, 70, clRed).get());
        } catch (const EAbort&) {
            cancelled = true;
        }
        picture->OnProgress = nullptr;
        EXPECT_TRUE(cancelled);
        EXPECT_EQ(ended, started) << "a progress bar shown at the start stays up";
    }
}

// A warning handler that changes the frame being read (sender: the frame; "Premature end of data"
// for a data block cut short), as a viewer that shows what it could read so far might empty or
// resize it: the reading goes on writing the rest of the cut block at the old size into the
// freed pixels (heap corruption; valgrind's memcheck run reports "Invalid write"). It should end
// as a cancelled one does, or write nothing past the frame's pixels.
// Cause: gif/LZWDecoder.cpp:185-191 - DecodePixels reads frame.Width()/Height()/Data() once,
// and the warning at gif/LZWDecoder.cpp:77 hands the frame to a handler between rows; the frame's
// pixel count (PixelChanges) is not looked at after it.
TEST(GIFChangedWhileBusy, AFrameChangedByAWarningWhileItIsReadIsNotWrittenPast) {
    // One large frame of varied pixels: its data runs over many blocks.
    TGIFImage source;
    AddBasicColors(source);
    source.SetColorReduction(reduceNone);
    auto added = std::make_unique<TGIFSubImage>(&source);
    added->SetBounds(0, 0, 128, 128);
    for (int64_t i = 0; i < added->DataSize(); ++i)
        added->Data()[i] = uint8_t((i * 7 + i / 13) % 4);
    source.Add(std::move(added));
    const std::string whole = SavedBytes(source);
    // Besides the shared changes, one that gives the frame new pixels of its own size: the
    // freed buffer is then mostly handed back to it, and the reading's rows land in them.
    std::vector<TFrameChange> changes(std::begin(kFrameChanges), std::end(kFrameChanges));
    changes.push_back({"refilled at its size", [](TGIFSubImage& frame) {
                           frame.Assign(FilledBitmap(128, 128, clBlue).get());
                       }});
    for (const auto& c : changes) {
        SCOPED_TRACE(c.Name);
        // Cut inside a data block well before its end: the last block is read short.
        const std::string cut = whole.substr(0, whole.size() / 2);
        TMemoryStream stream;
        stream.Write(cut.data(), int64_t(cut.size()));
        stream.SetPosition(0);
        TGIFImage image;
        bool changed = false;
        image.OnWarning = [&](TObject* sender, int, const std::string& message) {
            if (changed || message != sOutOfData) return;
            if (auto* frame = dynamic_cast<TGIFSubImage*>(sender)) {
                changed = true;
                c.Change(*frame);
            }
        };
        bool cancelled = false;
        try {
            image.LoadFromStream(stream);
        } catch (const EAbort&) {
            cancelled = true;
        }
        ASSERT_TRUE(changed);
        EXPECT_TRUE(cancelled);
        image.OnWarning = nullptr;
        for (int i = 0; i < image.Images().Count(); ++i) {
            const TGIFSubImage& frame = *image.Images().SubImages(i);
            EXPECT_EQ(frame.DataSize(), int64_t(frame.Width()) * frame.Height());
        }
        // The reading wrote no row of the old size into what the handler gave the frame: every
        // pixel it kept is blue.
        if (image.Images().Count() > 0 && !image.Images().SubImages(0)->Empty()) {
            TGIFSubImage& frame = *image.Images().SubImages(0);
            auto target = FilledBitmap(image.Width(), image.Height(), clGray);
            frame.Draw(*target->Canvas(), TRect{0, 0, image.Width(), image.Height()}, false, false);
            int64_t blue = 0;
            for (int y = frame.Top(); y < frame.Top() + frame.Height(); ++y)
                for (int x = frame.Left(); x < frame.Left() + frame.Width(); ++x)
                    blue += target->Canvas()->Pixel(x, y) == clBlue;
            EXPECT_EQ(blue, int64_t(frame.Width()) * frame.Height());
        }
    }
}

// A bitmap converted into a frame larger than the picture's screen: the screen's warning ("Image
// height too small") runs a handler before a row is written, and one that changes the frame
// there (emptied, another bitmap converted into it) left the conversion writing the bitmap's
// rows past the pixels the handler gave it. The conversion ends cancelled; the picture saves as
// the one given the handler's change alone.
TEST(GIFChangedWhileBusy, AFrameChangedByAScreenWarningWhileABitmapConvertsIntoItIsNotWrittenPast) {
    for (const auto& c : kFrameChanges) {
        SCOPED_TRACE(c.Name);
        auto picture = DistinctFrames();
        picture->SetColorReduction(reduceNone);
        TGIFSubImage& frame = *picture->Images().SubImages(0);
        bool changed = false;
        picture->OnWarning = [&](TObject* sender, int, const std::string& message) {
            if (changed || message != sImageHeightTooSmall || sender != &frame) return;
            changed = true;
            c.Change(frame);
        };
        bool cancelled = false;
        try {
            frame.Assign(FilledBitmap(4, 70, clRed).get());
        } catch (const EAbort&) {
            cancelled = true;
        }
        ASSERT_TRUE(changed);
        picture->OnWarning = nullptr;
        EXPECT_TRUE(cancelled);
        EXPECT_EQ(frame.DataSize(), int64_t(frame.Width()) * frame.Height());
        auto alone = DistinctFrames();
        alone->SetColorReduction(reduceNone);
        c.Change(*alone->Images().SubImages(0));
        EXPECT_EQ(SavedBytes(*picture), SavedBytes(*alone));
    }
}

// A handler that cancels a long action at its first report by raising (the user presses Cancel
// as the progress bar shows) still hears of its end, so that the bar it showed is hidden: every
// action of a picture and of its frames pairs them on this path too.
TEST(GIFChangedWhileBusy, AnActionCancelledByRaisingAtItsFirstReportStillReportsItsEnd) {
    const struct {
        const char* Name;
        const char* Message;
        void (*Act)(TGIFImage& picture);
    } actions[] = {
        {"rendering", sProgressRendering,
         [](TGIFImage& picture) { picture.Images().SubImages(0)->Bitmap(); }},
        {"converting", sProgressConverting,
         [](TGIFImage& picture) {
             picture.Images().SubImages(0)->Assign(FilledBitmap(4, 3, clRed).get());
         }},
        {"saving", sProgressSaving, [](TGIFImage& picture) { SavedBytes(picture); }},
        {"loading", sProgressLoading,
         [](TGIFImage& picture) {
             const std::string bytes = SavedBytes(*DistinctFrames());
             TMemoryStream stream;
             stream.Write(bytes.data(), int64_t(bytes.size()));
             stream.SetPosition(0);
             picture.LoadFromStream(stream);
         }},
        {"copying", sProgressCopying,
         [](TGIFImage& picture) {
             auto source = DistinctFrames();
             source->OnProgress = picture.OnProgress;
             picture.Assign(*source);
         }},
    };
    for (const auto& a : actions) {
        SCOPED_TRACE(a.Name);
        auto picture = DistinctFrames();
        int started = 0, ended = 0;
        picture->OnProgress = [&](TObject*, TGIFProgressStage stage, int, bool,
                                  const std::string& what) {
            if (what != a.Message) return;
            if (stage == gpsEnding) ++ended;
            if (stage == gpsStarting && ++started == 1) Abort();
        };
        bool cancelled = false;
        try {
            a.Act(*picture);
        } catch (const EAbort&) {
            cancelled = true;
        }
        picture->OnProgress = nullptr;
        EXPECT_TRUE(cancelled);
        EXPECT_EQ(started, 1);
        EXPECT_EQ(ended, started) << "a progress bar shown at the start stays up";
    }
}

// Where a saved picture's first frame starts (its first extension or its descriptor).
size_t FirstFrameOffset(const std::string& bytes) {
    const auto packed = uint8_t(bytes[10]);
    size_t at = 13 + ((packed & 0x80) ? 3 * (size_t(2) << (packed & 7)) : 0);
    // Skip the picture's own extensions (a loop count) up to the first frame's descriptor.
    while (uint8_t(bytes[at]) == 0x21) {
        at += 2;
        while (bytes[at] != 0) at += uint8_t(bytes[at]) + 1;
        ++at;
    }
    return at;
}

// Streams whose frame raises a warning while it is read, before its pixels are: the frame's
// descriptor without a size ("Image exceeds Logical Screen size"), a graphic control block cut
// short before the frame ("Premature end of data") and a stray byte after a whole control block
// (the extension list's "Bad extension introducer"). Each holds one whole frame first.
struct TWarnedStream {
    const char* Name;
    const char* Message;
    std::string Bytes;          // the picture's file
    std::string Frame;          // the warned frame alone, as a frame reads it
    bool NamesItsFrame = true;  // the warning's sender is the frame or one of its extensions
};

std::vector<TWarnedStream> WarnedStreams() {
    const std::string whole = SavedBytes(*FramesOf(2, 4, 3));
    const size_t first = FirstFrameOffset(whole);
    // Both frames are alike: the second starts half-way through the frame data.
    const size_t frameSize = (whole.size() - 1 - first) / 2;
    const size_t second = first + frameSize;
    std::string sizeless = whole;
    for (int i = 5; i < 9; ++i) sizeless[second + size_t(i)] = 0;
    const std::string cutControl = "\x21\xF9\x04\x01";
    const std::string strayByte = std::string("\x21\xF9\x04\x00\x00\x00\x00\x00\x99", 9);
    const std::string strayFrame = strayByte + whole.substr(second, frameSize);
    return {
        {"frame without a size", sImageExceedsScreen, sizeless, sizeless.substr(second, frameSize)},
        {"control block cut short", sOutOfData, whole.substr(0, second) + cutControl, cutControl},
        {"stray byte after a control block", sBadExtensionIntroducer,
         whole.substr(0, second) + strayFrame + whole.substr(second + frameSize), strayFrame,
         false},
    };
}

// A warning handler that frees the picture being read (the user closes the window as the
// warning shows) cancels the reading as a progress handler's does: nothing more is read into the
// freed picture (the frame's decoder, its table, the list's count). Memcheck shows any read of
// it; without memcheck the freed memory's content decides whether a reading that went on happens
// to end cancelled.
TEST(GIFChangedWhileBusy, APictureFreedByAWarningWhileAFrameIsReadCancelsTheLoading) {
    for (const auto& s : WarnedStreams()) {
        SCOPED_TRACE(s.Name);
        TMemoryStream stream;
        stream.Write(s.Bytes.data(), int64_t(s.Bytes.size()));
        stream.SetPosition(0);
        auto image = std::make_unique<TGIFImage>();
        TGIFImage* picture = image.get();
        int heardAfter = 0;
        image->OnProgress = [&](TObject*, TGIFProgressStage, int, bool, const std::string&) {
            if (!image) ++heardAfter;
        };
        image->OnWarning = [&](TObject*, int, const std::string& message) {
            if (image && message == s.Message) image.reset();
        };
        bool cancelled = false;
        try {
            picture->LoadFromStream(stream);
        } catch (const EAbort&) {
            cancelled = true;
        }
        EXPECT_FALSE(image) << "the handler never freed the picture";
        EXPECT_TRUE(cancelled) << "the loading went on in the freed picture";
        EXPECT_EQ(heardAfter, 0) << "the freed picture reported progress";
    }
}

// A frame of a picture read anew in place (a frame's own LoadFromStream): a warning handler that
// deletes that frame from its picture ends the reading cancelled, with nothing written into the
// freed frame (its descriptor, table and pixels, its extension list), and the picture saves as
// one with the frame deleted.
TEST(GIFChangedWhileBusy, AFrameDeletedByAWarningWhileItIsReadAgainIsNotWrittenPast) {
    for (const auto& s : WarnedStreams()) {
        SCOPED_TRACE(s.Name);
        auto picture = FramesOf(2, 4, 3);
        TGIFSubImage* frame = picture->Images().SubImages(1);
        bool deleted = false;
        picture->OnWarning = [&](TObject*, int, const std::string& message) {
            if (deleted || message != s.Message) return;
            deleted = true;
            picture->Images().Delete(1);
        };
        TMemoryStream stream;
        stream.Write(s.Frame.data(), int64_t(s.Frame.size()));
        stream.SetPosition(0);
        bool cancelled = false;
        try {
            frame->LoadFromStream(stream);
        } catch (const EAbort&) {
            cancelled = true;
        }
        ASSERT_TRUE(deleted);
        picture->OnWarning = nullptr;
        EXPECT_TRUE(cancelled) << "the reading went on in the deleted frame";
        auto alone = FramesOf(2, 4, 3);
        alone->Images().Delete(1);
        EXPECT_EQ(SavedBytes(*picture), SavedBytes(*alone));
    }
}

// A handler that starts another long action of the same picture (it loads, saves or copies it
// again as a report shows): the reports pair as the actions nest, each end closing the last
// action started, and none is left open.
TEST(GIFChangedWhileBusy, NestedActionsPairTheirReportsAsTheyNest) {
    const std::string bytes = SavedBytes(*TallFrames());
    const std::string other = SavedBytes(*WideFrames());
    const struct {
        const char* Name;
        void (*Act)(TGIFImage& picture, const std::string& file);
    } actions[] = {
        {"loading",
         [](TGIFImage& picture, const std::string& file) {
             TMemoryStream stream;
             stream.Write(file.data(), int64_t(file.size()));
             stream.SetPosition(0);
             picture.LoadFromStream(stream);
         }},
        {"saving", [](TGIFImage& picture, const std::string&) { SavedBytes(picture); }},
        {"copying",
         [](TGIFImage& picture, const std::string&) {
             TGIFImage copy;
             copy.Assign(picture);
         }},
        {"rendering",
         [](TGIFImage& picture, const std::string&) {
             if (picture.Images().Count() > 0) {
                 picture.Images().SubImages(0)->FreeBitmap();
                 picture.Images().SubImages(0)->Bitmap();
             }
         }},
    };
    for (const auto& outer : actions)
        for (const auto& inner : actions)
            for (const TGIFProgressStage at : {gpsStarting, gpsRunning}) {
                SCOPED_TRACE(std::string(outer.Name) + " then " + inner.Name +
                             (at == gpsStarting ? " at the start" : " while running"));
                TMemoryStream stream;
                stream.Write(bytes.data(), int64_t(bytes.size()));
                stream.SetPosition(0);
                TGIFImage picture;
                picture.LoadFromStream(stream);
                std::vector<std::string> open;
                bool nested = false, misordered = false;
                picture.OnProgress = [&](TObject*, TGIFProgressStage stage, int, bool,
                                         const std::string& what) {
                    if (stage == gpsStarting) open.push_back(what);
                    if (stage == gpsEnding) {
                        if (open.empty() || open.back() != what)
                            misordered = true;
                        else
                            open.pop_back();
                    }
                    if (!nested && stage == at) {
                        nested = true;
                        inner.Act(picture, other);
                    }
                };
                try {
                    outer.Act(picture, bytes);
                } catch (const EAbort&) {
                }
                picture.OnProgress = nullptr;
                EXPECT_TRUE(nested) << "the handler never started the inner action";
                EXPECT_FALSE(misordered) << "an end closed an action other than the last started";
                EXPECT_TRUE(open.empty()) << open.size() << " action(s) never reported an end";
            }
}

// A warning handler that changes the frame being read before its pixels are (another bitmap
// converted into it, the frame emptied) ends the reading as one changing it while its pixels are
// read does: the frame keeps what the handler gave it, not the handler's size or table with the
// file's pixels, nor the handler's frame with the control block being read added to it.
TEST(GIFChangedWhileBusy, AFrameChangedByAWarningBeforeItsPixelsAreReadEndsTheReading) {
    for (const auto& s : WarnedStreams()) {
        if (!s.NamesItsFrame) continue;  // a list's warning names no frame to change
        for (const auto& c : kFrameChanges)
            for (const bool inPlace : {false, true}) {
                SCOPED_TRACE(std::string(s.Name) + ", " + c.Name +
                             (inPlace ? ", the frame read again" : ", the picture read"));
                auto picture = inPlace ? FramesOf(2, 4, 3) : std::make_unique<TGIFImage>();
                bool changed = false;
                picture->OnWarning = [&](TObject* sender, int, const std::string& message) {
                    if (changed || message != s.Message) return;
                    TGIFSubImage* frame = dynamic_cast<TGIFSubImage*>(sender);
                    if (auto* extension = dynamic_cast<TGIFExtension*>(sender))
                        frame = extension->SubImage();
                    if (!frame) return;
                    changed = true;
                    c.Change(*frame);
                };
                const std::string& bytes = inPlace ? s.Frame : s.Bytes;
                TMemoryStream stream;
                stream.Write(bytes.data(), int64_t(bytes.size()));
                stream.SetPosition(0);
                bool cancelled = false;
                try {
                    if (inPlace)
                        picture->Images().SubImages(1)->LoadFromStream(stream);
                    else
                        picture->LoadFromStream(stream);
                } catch (const EAbort&) {
                    cancelled = true;
                }
                ASSERT_TRUE(changed);
                picture->OnWarning = nullptr;
                EXPECT_TRUE(cancelled) << "the reading went on in what the handler gave the frame";
                for (int i = 0; i < picture->Images().Count(); ++i) {
                    const TGIFSubImage& frame = *picture->Images().SubImages(i);
                    EXPECT_EQ(frame.DataSize(), int64_t(frame.Width()) * frame.Height());
                }
                if (inPlace) {
                    auto alone = FramesOf(2, 4, 3);
                    c.Change(*alone->Images().SubImages(1));
                    EXPECT_EQ(SavedBytes(*picture), SavedBytes(*alone));
                }
            }
    }
}

// A progress handler that repaints the picture while a bitmap converts into one of its frames
// (a window redrawn as the progress bar moves; an animation's painter, whose main-thread calls
// the handler lets run) renders the frame half converted. The frame then shows the whole bitmap
// once the conversion ends, not the rows the handler's paint saw: the bitmap rendered
// mid-conversion is not kept.
TEST(GIFChangedWhileBusy, AFrameRepaintedWhileABitmapConvertsIntoItShowsTheWholeBitmap) {
    // Red and blue in the first rows (both colours are in the table before the first report
    // after rows are written, at row 32), blue below: the rows not yet converted hold index 0,
    // red.
    auto source = FilledBitmap(4, 70, clBlue);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 4; ++x) source->Canvas()->SetPixel(x, y, (x + y) % 2 ? clBlue : clRed);
    const struct {
        const char* Name;
        void (*Repaint)(TGIFImage& picture);
    } repaints[] = {
        {"the handler draws the picture",
         [](TGIFImage& picture) {
             auto target = FilledBitmap(4, 70, clGray);
             picture.Images().SubImages(0)->Draw(*target->Canvas(), TRect{0, 0, 4, 70}, false,
                                                 false);
         }},
        {"the handler lets the animation paint",
         [](TGIFImage& picture) {
             int changes = 0;
             picture.OnChange = [&](TObject*) { ++changes; };
             WaitRunningMainThreadCalls([&] { return changes > 3; }, true);
             picture.OnChange = nullptr;
         }},
    };
    for (const auto& r : repaints) {
        SCOPED_TRACE(r.Name);
        auto picture = FramesOf(2, 4, 70);
        picture->SetColorReduction(reduceNone);
        picture->SetDrawOptions(picture->DrawOptions() | GIFDrawFlag(drawLoopForever));
        auto shown = FilledBitmap(4, 70, clGray);
        shown->Canvas()->Draw(0, 0, picture.get());
        TGIFSubImage& frame = *picture->Images().SubImages(0);
        bool repainted = false;
        picture->OnProgress = [&](TObject*, TGIFProgressStage stage, int percent, bool,
                                  const std::string& what) {
            if (repainted || stage != gpsRunning || what != sProgressConverting || percent == 0)
                return;
            repainted = true;
            r.Repaint(*picture);
        };
        frame.Assign(source.get());
        picture->OnProgress = nullptr;
        ASSERT_TRUE(repainted);
        picture->StopDraw();
        auto target = FilledBitmap(4, 70, clGray);
        frame.Draw(*target->Canvas(), TRect{0, 0, 4, 70}, false, false);
        EXPECT_EQ(target->Canvas()->Pixel(0, 69), clBlue)
            << "the last row shows the red of index 0";
        EXPECT_EQ(PixelsOf(*target), PixelsOf(*source));
    }
}

// A handler that raises at a load's or copy's end report (a progress window that cancels as it
// closes) meets an action already done: the picture holds the new frames, so its owner is told
// of the change (OnChange) and redraws them, rather than keep showing what it showed before or
// the emptied picture.
TEST(GIFChangedWhileBusy, AnActionWhoseEndReportRaisesStillTellsThePictureChanged) {
    const std::string file = SavedBytes(*WideFrames());
    const struct {
        const char* Name;
        const char* Message;
        void (*Act)(TGIFImage& picture, const std::string& file);
    } actions[] = {
        {"loading", sProgressLoading,
         [](TGIFImage& picture, const std::string& bytes) {
             TMemoryStream stream;
             stream.Write(bytes.data(), int64_t(bytes.size()));
             stream.SetPosition(0);
             picture.LoadFromStream(stream);
         }},
        {"copying", sProgressCopying,
         [](TGIFImage& picture, const std::string&) {
             auto source = WideFrames();
             source->OnProgress = picture.OnProgress;
             picture.Assign(*source);
         }},
    };
    for (const auto& a : actions) {
        SCOPED_TRACE(a.Name);
        auto picture = TallFrames();
        int framesWhenTold = -1;
        picture->OnChange = [&](TObject*) { framesWhenTold = picture->Images().Count(); };
        picture->OnProgress = [&](TObject*, TGIFProgressStage stage, int, bool,
                                  const std::string& what) {
            if (stage == gpsEnding && what == a.Message) Abort();
        };
        try {
            a.Act(*picture, file);
        } catch (const EAbort&) {
        }
        picture->OnProgress = nullptr;
        ASSERT_EQ(picture->Images().Count(), WideFrames()->Images().Count());
        EXPECT_EQ(framesWhenTold, picture->Images().Count())
            << "the owner was last told of a picture with other frames";
    }
}

// A warning handler that opens another file into the picture being read (the user answers the
// warning by opening another file): the picture holds that file whole, the reading overtaken
// ends cancelled, and the two loadings' reports pair as they nest.
TEST(GIFChangedWhileBusy, APictureLoadedAnewByAWarningHandlerHoldsTheNewFileWhole) {
    const std::string other = SavedBytes(*WideFrames());
    for (const auto& s : WarnedStreams()) {
        SCOPED_TRACE(s.Name);
        TGIFImage picture;
        std::vector<std::string> open;
        bool misordered = false, loaded = false;
        picture.OnProgress = [&](TObject*, TGIFProgressStage stage, int, bool,
                                 const std::string& what) {
            if (stage == gpsStarting) open.push_back(what);
            if (stage != gpsEnding) return;
            if (open.empty() || open.back() != what)
                misordered = true;
            else
                open.pop_back();
        };
        picture.OnWarning = [&](TObject*, int, const std::string& message) {
            if (loaded || message != s.Message) return;
            loaded = true;
            TMemoryStream stream;
            stream.Write(other.data(), int64_t(other.size()));
            stream.SetPosition(0);
            picture.LoadFromStream(stream);
        };
        TMemoryStream stream;
        stream.Write(s.Bytes.data(), int64_t(s.Bytes.size()));
        stream.SetPosition(0);
        bool cancelled = false;
        try {
            picture.LoadFromStream(stream);
        } catch (const EAbort&) {
            cancelled = true;
        }
        ASSERT_TRUE(loaded);
        picture.OnProgress = nullptr;
        picture.OnWarning = nullptr;
        EXPECT_TRUE(cancelled);
        EXPECT_FALSE(misordered);
        EXPECT_TRUE(open.empty());
        EXPECT_EQ(SavedBytes(picture), other);
    }
}

// The picture's own warnings after its frames (an unknown block where the trailer should be, then
// the bad trailer): a handler that frees the picture there cancels the loading, with no screen
// fixed, trailer read or end reported through the freed picture (it crashed; memcheck shows any
// read or write of it).
TEST(GIFChangedWhileBusy, APictureFreedByAWarningAfterItsFramesCancelsTheLoading) {
    std::string bytes = SavedBytes(*FramesOf(2, 4, 3));
    bytes.back() = '\x99';  // no trailer: an unknown block where it should be
    for (const char* message : {sUnknownBlock, sBadTrailer}) {
        SCOPED_TRACE(message);
        TMemoryStream stream;
        stream.Write(bytes.data(), int64_t(bytes.size()));
        stream.SetPosition(0);
        auto image = std::make_unique<TGIFImage>();
        TGIFImage* picture = image.get();
        bool warned = false;
        image->OnWarning = [&](TObject*, int, const std::string& what) {
            if (what == message) {
                warned = true;
                image.reset();
            }
        };
        bool cancelled = false;
        try {
            picture->LoadFromStream(stream);
        } catch (const EAbort&) {
            cancelled = true;
        }
        ASSERT_TRUE(warned);
        EXPECT_FALSE(image);
        EXPECT_TRUE(cancelled) << "the loading went on in the freed picture";
    }
}

// A warning handler that draws the frame being read (a window repainted as the warning shows):
// once the reading ends, the frame shows every pixel read, not the bitmap rendered when the
// warning came.
TEST(GIFChangedWhileBusy, AFrameDrawnByAWarningHandlerWhileItIsReadShowsEveryPixelRead) {
    TGIFImage source;
    AddBasicColors(source);
    source.SetColorReduction(reduceNone);
    auto added = std::make_unique<TGIFSubImage>(&source);
    added->SetBounds(0, 0, 128, 128);
    for (int64_t i = 0; i < added->DataSize(); ++i)
        added->Data()[i] = uint8_t((i * 7 + i / 13) % 4);
    source.Add(std::move(added));
    const std::string whole = SavedBytes(source);
    // Cut inside a data block well before its end: the last block is read short.
    const std::string cut = whole.substr(0, whole.size() / 2);
    const auto drawn = [](TGIFImage& picture) {
        auto target = FilledBitmap(128, 128, clGray);
        picture.Images().SubImages(0)->Draw(*target->Canvas(), TRect{0, 0, 128, 128}, false, false);
        return PixelsOf(*target);
    };
    const auto load = [&](TGIFImage& picture) {
        TMemoryStream stream;
        stream.Write(cut.data(), int64_t(cut.size()));
        stream.SetPosition(0);
        picture.LoadFromStream(stream);
    };
    TGIFImage unwatched;
    load(unwatched);
    TGIFImage picture;
    bool drew = false;
    picture.OnWarning = [&](TObject* sender, int, const std::string& message) {
        auto* frame = dynamic_cast<TGIFSubImage*>(sender);
        if (drew || message != sOutOfData || !frame) return;
        drew = true;
        auto target = FilledBitmap(128, 128, clGray);
        frame->Draw(*target->Canvas(), TRect{0, 0, 128, 128}, false, false);
    };
    load(picture);
    ASSERT_TRUE(drew);
    picture.OnWarning = nullptr;
    const auto shown = drawn(picture), read = drawn(unwatched);
    ASSERT_EQ(shown.size(), read.size());
    int64_t differing = 0;
    for (size_t i = 0; i < shown.size(); ++i) differing += shown[i] != read[i];
    EXPECT_EQ(differing, 0) << "pixels that show what the frame held when the warning came";
}

// A picture whose background index lies beyond its global table (a file that says so) warns
// "Bad color index" as its animation starts to draw, where the painter takes the background
// colour. A warning handler that frees the picture then (the user closes the window as the
// warning shows) ends the draw without reading the picture again, as a progress handler's does.
// The painter's constructor reads on in the freed picture (its frames' control blocks), and the
// draw copies the freed picture's paint events into the painter and starts it:
// gif/GIFPainter.cpp:75 (the warning raised through TGIFHeader::BackgroundColor,
// gif/GIFColorMap.cpp:44, with no watch after it), gif/GIFImageAnimation.cpp:16-18,
// gif/GIFImageGraphic.cpp:229. Even the warning's own table is read after the handler freed it:
// the plain build throws "Color table is empty" out of the draw (the freed table's count).
TEST(GIFChangedWhileBusy, APictureFreedByAWarningAsItsAnimationStartsIsNotReadAgain) {
    auto image = ShortAnimation();
    image->Header().LogicalScreenDescriptor().BackgroundColorIndex = 9;  // 5 entries
    int warnings = 0, heardAfter = 0;
    image->OnWarning = [&](TObject*, int, const std::string&) {
        ++warnings;
        image.reset();
    };
    image->OnStartPaint = [&](TGIFPainter*) { ++heardAfter; };
    image->OnPaint = [&](TGIFPainter*) { ++heardAfter; };
    TGIFImage* picture = image.get();
    auto target = FilledBitmap(3, 1, clGray);
    target->Canvas()->Draw(0, 0, picture);
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(image) << "the handler never freed the picture";
    EXPECT_EQ(heardAfter, 0) << "the freed picture's animation went on";
}

// A frame whose pixels lie beyond the global table widens the table with black entries as it
// loads; a new entry frees the picture's bitmap (one a progress handler made, showing what was
// read so far) and tells the owner (OnChange). A change handler that opens another file into the
// picture then (or frees it, the window closed) overtakes the loading: the picture holds the
// other file whole, and nothing of it is read again. Now the widening goes on in the table that
// is the other file's, which saves with black entries it never had (or in the freed one: the
// program ends "pure virtual method called"): TGIFSubImage::CoverPixelIndices
// (gif/GIFSubImage.cpp:316, called at :299) adds through TGIFColorMap::Add (gif/GIFColorMap.cpp:63)
// and TGIFImage::PaletteChanged (gif/GIFImage.cpp:105-108, which also reads on in the freed
// picture), and nothing watches the picture there.
TEST(GIFChangedWhileBusy,
     APictureChangedByItsChangeHandlerWhileAFrameLoadsHoldsWhatTheHandlerGaveIt) {
    // Four grey entries; the first frame shows index 1, the second index 6.
    TByteBuilder b;
    b.Header(2, 1).Descriptor(0, 0, 1, 1).Add({2});
    b.SubBlocks(TBitPacker().Code(4, 3).Code(1, 3).Code(5, 3).Finish());
    b.Descriptor(1, 0, 1, 1).Add({3});
    b.SubBlocks(TBitPacker().Code(8, 4).Code(6, 4).Code(9, 4).Finish()).Add({0x3B});
    // Two entries.
    TByteBuilder o;
    o.Header(1, 1, 0).Descriptor(0, 0, 1, 1).Add({2});
    o.SubBlocks(TBitPacker().Code(4, 3).Code(1, 3).Code(5, 3).Finish()).Add({0x3B});
    const auto streamOf = [](const TBytes& bytes) {
        auto stream = std::make_unique<TMemoryStream>();
        stream->Write(bytes.data(), int64_t(bytes.size()));
        stream->SetPosition(0);
        return stream;
    };
    TGIFImage alone;
    alone.LoadFromStream(*streamOf(o.Bytes));
    for (const bool frees : {false, true}) {
        SCOPED_TRACE(frees ? "the handler frees the picture" : "the handler opens another file");
        auto image = std::make_unique<TGIFImage>();
        TGIFImage* picture = image.get();
        bool told = false;
        picture->OnProgress = [&](TObject*, TGIFProgressStage stage, int, bool,
                                  const std::string& what) {
            if (stage == gpsRunning && what == sProgressLoading && image) image->Bitmap();
        };
        picture->OnChange = [&](TObject*) {
            if (told || !image) return;
            told = true;
            if (frees) {
                image.reset();
                return;
            }
            image->OnProgress = nullptr;
            image->LoadFromStream(*streamOf(o.Bytes));
        };
        bool cancelled = false;
        try {
            picture->LoadFromStream(*streamOf(b.Bytes));
        } catch (const EAbort&) {
            cancelled = true;
        }
        ASSERT_TRUE(told);
        EXPECT_TRUE(cancelled) << "the loading went on in the picture the handler changed";
        if (frees) continue;
        picture->OnChange = nullptr;
        EXPECT_EQ(SaveBytes(*picture), SaveBytes(alone)) << "the other file is not held whole";
    }
}

// A control block's index beyond its frame's table warns, whether it is set or its colour is
// looked up; a warning handler that frees the picture then (the window closed) leaves nothing of
// the block or of the table read or written after: the lookup answers the colour it took before.
TEST(GIFChangedWhileBusy, APictureFreedByAControlBlocksWarningIsNotReadAgain) {
    const struct {
        const char* Name;
        void (*Act)(TGIFGraphicControlExtension& block);
    } actions[] = {
        {"an index set beyond the table",
         [](TGIFGraphicControlExtension& block) { block.SetTransparentColorIndex(9); }},
        {"the colour of an index beyond the table",
         [](TGIFGraphicControlExtension& block) {
             EXPECT_EQ(block.TransparentColor(), uint32_t(clBlack));
         }},
    };
    for (const auto& a : actions) {
        SCOPED_TRACE(a.Name);
        auto image = std::make_unique<TGIFImage>();
        // Set while there is no table to check it against, so that the lookup warns.
        TGIFSubImage* frame = AddFrame(*image, 0, 0, {"01"}, 9);
        AddBasicColors(*image);
        int warnings = 0;
        image->OnWarning = [&](TObject*, int, const std::string&) {
            ++warnings;
            image.reset();
        };
        a.Act(*frame->GraphicControlExtension());
        EXPECT_EQ(warnings, 1);
        EXPECT_FALSE(image) << "the handler never freed the picture";
    }
}

}  // namespace
