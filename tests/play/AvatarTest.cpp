/*
 * Plays through the creation of an avatar as a player would, by taps and drags on a running game,
 * and checks the saved record, the images on view and the pixels drawn. The fixture holds the path
 * to a photo: open the camera, freeze a frame, set the threshold, set the skin tone, save. A
 * scripted camera delivers frames on demand, except in one test that reads a picture file through
 * the Linux cameras. Restarts then show whether the look came from the storage.
 */
#include "core/view/ui/components/Avatar.h"

#include "core/data/Textures.h"
#include "core/managers/progress/Progress.h"
#include "core/utils/LocalStorage.h"
#include "core/view/popups/AvatarCreationPopup.h"
#include "core/view/screens/Screen.h"
#include "core/view/ui/TopBar.h"
#include "core/view/ui/components/Slider.h"
#include "platform/display/Quad.h"
#include "platform/graphics/BitmapOps.h"
#include "platform/linux/camera/LinuxCameras.h"
#include "platform/linux/graphics/Png.h"
#include "support/ScriptedCameras.h"
#include "support/TempFolder.h"
#include "support/game/GameTest.h"

#include <chrono>
#include <thread>

namespace brisfolk {
namespace {

class AvatarTest : public GameTest {
protected:
    // The pointer is set anew with each start, so tests that start several lives must go through
    // here before they use cameras.
    void startWithCamera() {
        start();
        cameras = &installDevice<Cameras, ScriptedCameras>();
    }
    /// Dark on the sensor's left, light on its right.
    static Bitmap twoTonedFace() {
        Bitmap picture(800, 480, {90, 80, 70, 255});
        drawOver(picture, Bitmap(400, 480, {170, 150, 130, 255}), 400, 0);
        return picture;
    }
    void pointCamera() {
        // Until a picture is set the scripted camera delivers no frame, however far the clock
        // moves.
        cameras->picture = twoTonedFace();
        app->advance(150);
    }
    void slideTo(int percent) {
        const Point left = app->findAll<Slider>().at(0)->localToGlobal({50, 50});
        // One percent is 3.4 wide, and the added half aims at the middle of a step: 80 gives 3.4 *
        // 80.5 = 273.7 from the left end. The drag starts wherever the button now stands.
        app->drag(app->whereIsImage("round_button"), left + Point{3.4 * (percent + 0.5), 0});
    }
    // The first Continue freezes the frame and the second accepts the threshold. The popup is then
    // at the skin tone, so a further slideTo sets the tone and no longer the threshold.
    void takePhoto(int threshold) {
        app->tapImage("camera_icon");
        pointCamera();
        app->tapText(Texts::BUTTON_CONTINUE);
        slideTo(threshold);
        app->tapText(Texts::BUTTON_CONTINUE);
    }
    // The label is passed in because the button reads Continue for a drawn face and Save once the
    // camera steps have been passed, even if the photo was discarded.
    void saveWith(const std::string& label) {
        app->tapText(label);
        app->settle();
    }

    bool showsPhoto() { return !app->findAll<PhotoFace>().empty(); }
    static Bitmap savedPhoto() {
        const FacePhoto photo = LocalStorage::getPhoto(data().face).value();
        return fromArgb(photo.pixels, photo.width, photo.height);
    }
    // Works on its own copy and drops the history, so that the rest of the record can be compared
    // exactly.
    static Json lookOf(Json record) {
        record.erase("history");
        return record;
    }

    ScriptedCameras* cameras = nullptr;
};

/// How many pixels of two pictures differ clearly.
int differences(const Bitmap& one, const Bitmap& other) {
    int count = 0;
    // Both pictures must have the same size, since one index runs over the two.
    for (std::size_t index = 0; index < one.pixels.size(); ++index) {
        const Pixel a = one.pixels[index], b = other.pixels[index];
        // The differences of the three colours are added up and alpha is left out: 10 + 10 + 10
        // does not count, 10 + 10 + 11 does.
        count += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 30;
    }
    return count;
}

TEST_F(AvatarTest, SavesTheDefaultLookOnceAndCannotBeDismissed) {
    start();
    app->tap({5, 5});
    app->pressKey(Key::BACK);
    app->settle();
    EXPECT_TRUE(LocalStorage::getStore().empty());

    // The place is looked up once, because the first tap may take the button away. The second tap
    // must not open a second life record.
    const Point button = app->whereIsText(Texts::BUTTON_CONTINUE);
    app->tap(button);
    app->tap(button);
    app->settle();
    ASSERT_EQ(LocalStorage::getStore().size(), 1u);
    EXPECT_EQ(lookOf(LocalStorage::getStore()[0]),
              Json({{"_", true}, {"sex", "m"}, {"skin", 30}, {"face", "default"}, {"generation", 0}}));
    EXPECT_TRUE(app->findAll<AvatarCreationPopup>().empty());
    EXPECT_TRUE(app->showsImage("mf2"));
}

TEST_F(AvatarTest, TheChosenSexAndToneSurviveAKill) {
    start();
    // The icon shows the sex now chosen, so tapping the male one switches to female.
    app->tapImage("male_icon");
    slideTo(0);
    EXPECT_TRUE(app->showsImage("female_icon"));
    EXPECT_TRUE(app->showsImage("fb0"));
    // The choice stays in the popup until it is saved.
    EXPECT_EQ(data().sex, Sex::NONE);
    saveWith(Texts::BUTTON_CONTINUE);

    killAndReopenAfter(10);
    EXPECT_EQ(data().sex, Sex::FEMALE);
    EXPECT_EQ(data().skin, 0);
    EXPECT_TRUE(app->showsImage("ff2"));
}

TEST_F(AvatarTest, ASwitchOfSexKeepsTheChosenTone) {
    start();
    slideTo(80);
    app->tapImage("male_icon");
    const Bitmap tinted = app->picture();
    slideTo(0);
    // Had the switch dropped the tone, the figure would already look as it does at 0 and the two
    // pictures would be almost alike.
    EXPECT_GT(differences(tinted, app->picture()), 5000);
}

TEST_F(AvatarTest, AFigureSwitchedToTheOtherSexIsDrawnUntintedUntilItIsTintedAgain) {
    start(Saves::settled());
    // Hides the game behind the figures, so that pictures taken of the screen differ only by the
    // figure on top.
    auto& cover = app->stage.add<Quad>(480, 854);
    const auto figure = [this](Sex sex, int tone) -> Avatar& {
        auto& made = app->stage.add<Avatar>(sex, "", tone);
        made.setPosition(240, 800);
        return made;
    };
    const auto shadowY = [this] { return app->findImage("avatar_shadow").at(0).object->y(); };
    const auto pictureOf = [this](Avatar& alone) {
        Bitmap picture = app->picture();
        // The figure is taken away after its picture, so that the next one stands alone.
        alone.removeFromParent();
        return picture;
    };
    const Bitmap drawn = pictureOf(figure(Sex::FEMALE, 0));
    Avatar& built = figure(Sex::FEMALE, 60);
    EXPECT_EQ(shadowY(), -1);
    const Bitmap tinted = pictureOf(built);
    // The number of pixels that the tint changes is the yardstick for the comparisons below; a
    // quarter of it leaves room for the shifted shadow.
    const int skin = differences(drawn, tinted);
    ASSERT_GT(skin, 2000);

    Avatar& switched = figure(Sex::MALE, 60);
    // A figure built female has its shadow at -1, while one switched to female has it at 4.
    switched.setSex(Sex::FEMALE);
    EXPECT_EQ(shadowY(), 4);
    // Only the shadow, which now stands lower, differs from a figure built female.
    switched.setSkinTone(60);
    EXPECT_LT(differences(drawn, app->picture()), skin / 4);
    // The tone was 60 already, so the plain call above changed nothing. The second argument
    // applies it all the same.
    switched.setSkinTone(60, true);
    EXPECT_LT(differences(tinted, app->picture()), skin / 4);
    switched.setSex(Sex::MALE);
    EXPECT_EQ(shadowY(), -1);
    cover.removeFromParent();
}

TEST_F(AvatarTest, APhotoGoesFromTheFirstFrameToTheTopBarOfTheNextStart) {
    startWithCamera();
    app->tapImage("camera_icon");
    EXPECT_EQ(cameras->mode, (CameraMode{800, 480, 10}));
    EXPECT_TRUE(app->showsText(Texts::UTIL_TRESHOLD));
    EXPECT_FALSE(app->showsImage("mf2"));
    EXPECT_FALSE(app->showsImage("mt0"));

    // There is nothing to freeze yet.
    app->advance(300);
    app->tapText(Texts::BUTTON_CONTINUE);
    EXPECT_TRUE(cameras->inUse());
    pointCamera();
    EXPECT_TRUE(showsPhoto());

    app->tapText(Texts::BUTTON_CONTINUE);
    EXPECT_FALSE(cameras->inUse());
    EXPECT_TRUE(app->showsImage("mt0"));
    slideTo(50);
    app->tapText(Texts::BUTTON_CONTINUE);
    slideTo(80);
    // The photo is named after the wall clock in seconds. The time is read before saving, so the
    // comparison allows one second of difference.
    const std::string key = std::to_string(std::llround(app->time.wallClock() / 1000));
    saveWith(Texts::BUTTON_SAVE);
    EXPECT_NEAR(std::stod(data().face), std::stod(key), 1);
    EXPECT_EQ(data().skin, 80);
    EXPECT_TRUE(showsPhoto());

    killAndReopenAfter(60);
    // After the restart the one photo on view was loaded from the storage.
    const auto faces = app->findAll<PhotoFace>();
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_TRUE(shell().topBar().contains(*faces[0]));
    EXPECT_FALSE(app->showsImage("mf2"));

    const Bitmap photo = savedPhoto();
    ASSERT_EQ(photo.height, 240);
    // The two samples lie on either side of the middle. The sensor's light half is on its right,
    // with red 170 and blue 130, and the dark half has red 90. In the saved photo the light half
    // is on the left, the gap in red is above 80 and that between red and blue below 40.
    const Pixel left = photo.at(photo.width / 2 - 10, 120);
    const Pixel right = photo.at(photo.width / 2 + 10, 120);
    EXPECT_GT(left.r - right.r, 170 - 90) << "mirrored, and with more contrast";
    EXPECT_LT(left.r - left.b, 170 - 130) << "with less colour";
    EXPECT_EQ(left.a, 255);
    EXPECT_THAT(photo.at(12, 120).a, testing::AllOf(testing::Gt(0), testing::Lt(200))) << "soft at the edge";
    EXPECT_EQ(photo.at(0, 0).a, 0);
}

TEST_F(AvatarTest, APictureFileStandsInForTheCameraUpToTheHallOfFame) {
    const TempFolder folder;
    writePng(twoTonedFace(), folder.path / "face.png");
    start();
    installDevice<Cameras, LinuxCameras>(folder.path / "face.png");

    app->tapImage("camera_icon");
    // The camera is looked for on a thread of its own, so the first frame comes after a while.
    for (int wait = 0; wait < 5000 && !showsPhoto(); ++wait) {
        // The sleep gives the camera's thread real time, while advance moves the game's own clock;
        // the loop needs both. It gives up after 5000 rounds.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        app->advance(10);
    }
    ASSERT_TRUE(showsPhoto());
    app->tapText(Texts::BUTTON_CONTINUE);
    app->tapText(Texts::BUTTON_CONTINUE);
    saveWith(Texts::BUTTON_SAVE);
    player().setAndChange({set(&Data::progress, Progress::END)});

    // Old enough for the hall of fame to remember the life.
    reopenAfter(2 * 3600);
    const auto photosIn = [this](const DisplayObject& view) {
        return std::ranges::count_if(app->findAll<PhotoFace>(),
                                     [&](const PhotoFace* face) { return view.contains(*face); });
    };
    EXPECT_EQ(photosIn(shell().topBar()), 1);

    shell().offerNewCareer();
    app->settle();
    // The checkbox has no text to find it by, so x comes from a checkbox and y from the
    // description in the same row.
    app->tap({app->whereIsImage("checkbox_checked").x, app->whereIsText(Texts::POPUP_RESTART_DESC_2).y});
    app->tapText(Texts::BUTTON_YES);
    app->settle();
    saveWith(Texts::BUTTON_CONTINUE);
    // The new life starts with a drawn face, so the photo found next belongs to the old one.
    EXPECT_EQ(photosIn(shell().topBar()), 0);
    app->open(BuildingId::HOF, 3);
    EXPECT_EQ(photosIn(*shell().currentScreen()), 1) << "the earlier life in the history of lives";
}

TEST_F(AvatarTest, ThePhotoIsSavedAtTheLastThreshold) {
    // Starts a new life for each threshold and samples green at the same point, so only the slider
    // can make the difference.
    const auto brightnessAt = [this](int threshold) {
        startWithCamera();
        takePhoto(threshold);
        saveWith(Texts::BUTTON_SAVE);
        return savedPhoto().at(60, 120).g;
    };
    EXPECT_GT(brightnessAt(60), brightnessAt(30) + 50);
}

TEST_F(AvatarTest, ASwitchOfSexWhileRecordingChangesTheOutlineFromTheNextFrame) {
    // The edge of the face, which is all that tells the two outlines apart.
    const auto opacityOfPhoto = [this](bool female, bool switchWhileRecording) {
        startWithCamera();
        if (female)
            app->tapImage("male_icon");
        app->tapImage("camera_icon");
        pointCamera();
        if (switchWhileRecording) {
            // The icon to tap is the one of the sex chosen at the start. A second frame must
            // follow, because the frame on view still has the old outline.
            app->tapImage(female ? "female_icon" : "male_icon");
            pointCamera();
        }
        app->tapText(Texts::BUTTON_CONTINUE);
        app->tapText(Texts::BUTTON_CONTINUE);
        saveWith(Texts::BUTTON_SAVE);
        // The sum of all alpha values stands for the outline: a wider face leaves more opaque
        // pixels.
        long opacity = 0;
        for (const Pixel pixel : savedPhoto().pixels)
            opacity += pixel.a;
        return opacity;
    };
    const long male = opacityOfPhoto(false, false);
    const long female = opacityOfPhoto(true, false);
    ASSERT_NE(male, female);
    // The totals must match exactly, so nothing of the first outline may remain after the switch.
    EXPECT_EQ(opacityOfPhoto(false, true), female);
    EXPECT_EQ(opacityOfPhoto(true, true), male);
}

TEST_F(AvatarTest, GoingBackDiscardsThePhotoAndGivesUpTheCamera) {
    startWithCamera();
    app->tapImage("camera_icon");
    pointCamera();
    app->tapImage("back_icon");
    EXPECT_FALSE(cameras->inUse());

    // Goes back a second time, now from the skin tone step with a frozen photo, where the camera
    // is off already.
    takePhoto(50);
    app->tapImage("back_icon");
    EXPECT_FALSE(showsPhoto());
    EXPECT_TRUE(app->showsImage("mf2"));
    saveWith(Texts::BUTTON_SAVE);
    EXPECT_EQ(data().face, "default");
    EXPECT_EQ(data().skin, 30);
    EXPECT_TRUE(LocalStorage::getproperty("_"));
}

TEST_F(AvatarTest, NoCameraOrNoPermissionIsExplainedAndALateAnswerIsHarmless) {
    startWithCamera();
    const auto expectApology = [this] {
        app->settle();
        // A failed assertion here leaves only the lambda, and the test goes on after the call.
        ASSERT_TRUE(app->showsText(Texts::POPUP_NO_CAMERA));
        app->tapImage("close_button");
        app->settle();
    };
    cameras->positions.clear();
    app->tapImage("camera_icon");
    expectApology();

    cameras->positions = {Cameras::Position::FRONT};
    // Without a grant the camera waits until the test calls answerPermission.
    cameras->granted = false;
    app->tapImage("camera_icon");
    cameras->answerPermission(false);
    expectApology();

    app->tapImage("camera_icon");
    // The player moves on before answering, so the yes that follows must not start the camera.
    app->tapText(Texts::BUTTON_CONTINUE);
    cameras->answerPermission(true);
    EXPECT_FALSE(cameras->inUse());
    EXPECT_EQ(data().face, "default");
}

TEST_F(AvatarTest, AMissingPhotoOrLifeRecordShowsTheDrawnFace) {
    start(Saves::settled({{"face", "1700000000"}}));
    EXPECT_TRUE(app->showsImage("mf2"));

    LocalStorage::openRecordWithPhoto("7", {1, 1, {255, 9, 9, 9}});
    LocalStorage::setproperty("_", true, true);
    const auto hasPhoto = [this](const char* face, int index) {
        auto& figure = app->stage.add<Avatar>(Sex::FEMALE, face, 0, 0, 0, 0, index);
        figure.setPosition(240, 400);
        const bool photo = showsPhoto();
        // Exactly one of the drawn face and the photo may be on view.
        EXPECT_NE(app->showsImage("ff2"), photo);
        figure.removeFromParent();
        return photo;
    };
    EXPECT_TRUE(hasPhoto("7", 1));
    // The photo belongs to the record opened second, at index 1. The right name with another
    // index, a wrong name or an index past the records all fall back to the drawn face.
    EXPECT_FALSE(hasPhoto("7", 0));
    EXPECT_FALSE(hasPhoto("8", 1));
    EXPECT_FALSE(hasPhoto("7", 5));
}

TEST_F(AvatarTest, TheUnfoldedFigureEndsAtThePanelsEdge) {
    // A woman's shadow reaches lower than her feet, which stand on the panel's edge.
    start(Saves::settled({{"sex", "f"}}));
    app->tapImage(Textures::AVATAR_FRAME);
    app->settle();
    // Scans the ten rows right below the panel. Blue under 250 means that something is drawn over
    // the white tabs, and the assertion stops at the first such pixel.
    const Bitmap picture = app->picture();
    for (int y = TopBar::HEIGHT_AVATAR; y < TopBar::HEIGHT_AVATAR + 10; ++y)
        for (int x = 100; x < 380; ++x)
            ASSERT_GE(picture.at(x, y).b, 250) << "the tabs are not white at " << x << ", " << y;
}

} // namespace
} // namespace brisfolk
