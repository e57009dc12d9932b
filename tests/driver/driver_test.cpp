/*
 * Plays a small fixture scene through an in-process driver and checks both what the driver reports
 * and which buttons get clicked. The fixture writes a manifest and the scene into a temporary
 * folder laid over the game's assets. Launch opens a driver on the current options_, and Start
 * also steps it once and hooks the buttons to notes_, so a test that changes options_ must do it
 * before either call. Input then goes in by node path or screen pixel, and the outcome is read
 * back from notes_, Describe, Calls and Problems.
 */
#include "driver/driver.h"

#include <gmock/gmock.h>

#include "engine/assets/asset_store.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/layer.h"
#include "services/ridor_sdk_util.h"
#include "support/loopback_server.h"
#include "support/temp_folder.h"

namespace driver {
namespace {

namespace test = deepworks::test;
using namespace std::chrono_literals;
using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// At the driver's usual size a pixel is two units.
constexpr char kScene[] = R"(
<node>
  <node name="Service"/>
  <layer name="UIRoot" anchor="fill">
    <button name="Plain" anchor="top-left" pos="20 -40" size="200 100" sprite="Scene/Dot">
      <label name="Caption" anchor="fill" text="&lt;color=#FF0000&gt;Dig&lt;/color&gt;"/>
    </button>
    <button name="Disabled" pos="0 800" size="100 100" interactable="false"/>
    <button name="Peeping" pos="0 600" size="400 100"/>
    <button name="Covered" pos="0 600" size="100 100"/>
    <image name="Cover" pos="-1 600" size="398 100" hit="true"/>
    <button name="Hollow" pos="0 400"><image name="Face" pos="300 0" size="50 50" hit="true"/></button>
    <button name="Hidden" size="100 100" active="false"/>
    <button name="Outside" pos="2000 0" size="100 100"/>
    <label name="Cramped" size="40 40" text="Far too long"/>
    <layer name="Map" anchor="fill"><button name="Site" pos="1400 200" size="100 100"/></layer>
    <scroll name="Long List" anchor="bottom" size="600 400">
      <node name="Viewport" anchor="fill" clip="true">
        <node name="Content" anchor="fill-top" size="0 2000">
          <repeat y="0, -900, -1800">
            <button name="Row" anchor="top" pos="0 ${y}" size="600 100"/>
          </repeat>
        </node>
      </node>
    </scroll>
  </layer>
</node>)";
// The rows stand 900 units apart in a list 400 units high, so the third starts 1800 down and is
// clipped away until the list scrolls. The index counts from zero among siblings of one name.
constexpr char kLastRow[] = "Long List/Viewport/Content/Row[2]";

// Notes the clock at each pause, resume and quit.
class Witness : public engine::Component {
 public:
  explicit Witness(std::vector<std::string>& notes) : notes_(notes) {}

 private:
  void OnPause(bool paused) override { Note(paused ? "pause" : "resume"); }
  void OnQuit() override { Note("quit"); }

  // The stamp is the device clock in seconds, not the frame count, so a jump of the clock shows up
  // in it. A whole double prints without a point: 1002.0 gives "pause 1002".
  void Note(std::string_view what) {
    const auto now = engine::Engine::Current().Device().clock.Now().time_since_epoch();
    notes_.push_back(fmt::format("{} {}", what, std::chrono::duration<double>(now).count()));
  }

  std::vector<std::string>& notes_;
};

class DriverTest : public testing::Test {
 protected:
  DriverTest() {
    // Drops what earlier tests in this process have logged, so that a test expecting no problems
    // sees just its own.
    engine::TakeProblems();
    assets_.Write("manifest.xml", R"(
        <manifest stylesheet="art/common.css" styles="templates/styles.xml" font="Font/Normal"
                  sprites="Texture/">
          <asset path="Font/{name}" source="fonts/{name}.xml"/>
          <asset path="Scene/Dot" source="dot.svg"/>
          <asset path="Scene/Fixture" source="fixture.xml"/>
          <asset path="Music/{name}" source="Music/{name}.ogg"/>
        </manifest>)");
    assets_.Write("dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 2 2"/>)");
    assets_.Write("fixture.xml", kScene);
  }

  Driver& Launch() {
    // The old driver ends before the next one opens the same data folder, which makes a second
    // Launch a restart of the game. References to the old driver are dead from here on.
    driver_.reset();
    return driver_.emplace(options_);
  }

  // With the scene standing, and the path of each button noted when it is clicked.
  Driver& Start() {
    // The buttons exist once the scene has been built by this first step, so the listeners cannot
    // be connected earlier. The step also counts as frame 1 in the tests.
    Launch().Step();
    // The empty path stands for UIRoot. The note taken is the node's own name, so a click on
    // Map/Site is noted as "Site".
    for (auto* button : driver_->Find("")->Collect<engine::Button>()) {
      listeners_.push_back(
          button->Clicked().Connect([this, button] { notes_.push_back(button->Owner().Name()); }));
    }
    return *driver_;
  }

  test::TempFolder data_;
  test::TempFolder assets_;
  // Reads the paths of both folders while it is initialised, so data_ and assets_ have to be
  // declared above it.
  Options options_{.devices = {.data_folder = data_.Path(), .clock = 1000s},
                   .game = {.scene = "Scene/Fixture", .asset_overlays = {assets_.Path()}}};
  // Declared before driver_ and so destroyed after it: a Witness still writes here while the
  // driver shuts down.
  std::vector<std::string> notes_;
  std::optional<Driver> driver_;
  std::vector<engine::Subscription> listeners_;
};

TEST_F(DriverTest, TapsWhereverAPressReachesTheNode) {
  Driver& game = Start();
  // Peeping spans -200 to 200 units and Cover -200 to 198, which leaves a strip of 2 units, or one
  // pixel, where a press gets through. Hollow is pressed by way of its child Face.
  for (const char* path : {"Plain", "Disabled", "Peeping", "Hollow"}) {
    EXPECT_EQ(game.Describe(path).tappable, true) << path;
    game.Tap(path);
  }
  // Disabled is missing: a press reaches it, which is what tappable tells, but it gives no click.
  EXPECT_THAT(notes_, ElementsAre("Plain", "Peeping", "Hollow"));
  // One frame from Start, then two for each of the four taps, the one on Disabled included.
  EXPECT_EQ(game.GetEngine().GetWorld().FrameCount(), 1 + 4 * 2);
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(DriverTest, SaysWhyATapCannotLand) {
  Driver& game = Start();
  // Covered lies wholly under Cover. Outside is centred 2000 units to the right, while the view
  // ends 540 units from its middle. The last row is cut off by its viewport, and a press on
  // Caption lands on the button that holds it.
  const std::pair<const char*, const char*> cases[] = {
      {"Covered", "goes to Cover"},    {"Hidden", "is hidden"},
      {"Outside", "out of view"},      {kLastRow, "out of view"},
      {"Cramped", "takes no presses"}, {"Plain/Caption", "goes to Plain"},
      {"Absent", "there is no node"},
  };
  for (const auto& [path, words] : cases) {
    EXPECT_THAT([&] { game.Tap(path); }, testing::ThrowsMessage<Failure>(HasSubstr(words))) << path;
  }
  EXPECT_EQ(game.Describe("Covered").tappable, false);
  EXPECT_THAT(notes_, IsEmpty());
}

TEST_F(DriverTest, FollowsTheCamera) {
  Driver& game = Start();
  engine::Camera& camera = engine::Camera::Main();
  game.Find("Map")->At<engine::Layer>().SetCamera(camera);
  // Moving the camera as far right as Site stands brings it to the middle column. Site is 200
  // units above the centre, or 100 pixels, hence 480 - 100 = 380. No step is taken before the
  // rectangle is read.
  camera.Owner().SetLocalPosition({1400, 0});

  EXPECT_EQ(game.Describe("Map/Site").rect.Center(), Vec2(270, 380));
  game.Tap("Map/Site");
  EXPECT_THAT(notes_, ElementsAre("Site"));
}

TEST_F(DriverTest, RevealsDragsAndTurnsTheWheel) {
  Driver& game = Start();
  // Screen pixels count downwards, unlike the scene's positions, so a smaller value means that the
  // row has moved up.
  const auto row_top = [&] { return game.Describe(kLastRow).rect.min.y; };
  const float at_first = row_top();
  game.Wheel({270, 900}, -1);
  game.Wait(1);
  const float after_wheel = row_top();
  EXPECT_LT(after_wheel, at_first);
  // The finger travels 140 pixels up inside the list, and the row has to follow by more than 100
  // of them.
  game.Drag({270, 940}, {270, 800}, 0.5);
  EXPECT_LT(row_top(), after_wheel - 100);

  game.Reveal(kLastRow);
  game.Tap(kLastRow);
  EXPECT_THAT(notes_, ElementsAre("Row"));
  // Plain is in view already, so there is nothing to scroll and no failure. Outside sits in no
  // scrolling list that could bring it in, and Hidden is inactive.
  EXPECT_NO_THROW(game.Reveal("Plain"));
  EXPECT_THROW(game.Reveal("Outside"), Failure);
  EXPECT_THROW(game.Reveal("Hidden"), Failure);
}

TEST_F(DriverTest, DescribesNodes) {
  Driver& game = Start();
  const auto none = std::nullopt;
  const engine::Rect rect{{10, 20}, {110, 70}};
  // Fields that do not apply to a node stay empty: a button without text has no text, shown text
  // or overflow, and a label has no sprite or button state. The index [0] is dropped from the
  // reported path.
  EXPECT_THAT(game.Describe("Plain[0]"),
              testing::FieldsAre("Plain", true, rect, none, none, none, "Scene/Dot", true, true));
  EXPECT_THAT(game.Describe("Plain/Caption"),
              testing::FieldsAre("Plain/Caption", true, rect, "<color=#FF0000>Dig</color>", "Dig",
                                 false, none, none, none));
  EXPECT_EQ(game.Describe("Cramped").overflows, true);
  EXPECT_EQ(game.Describe("Disabled").interactable, false);
  EXPECT_FALSE(game.Describe("Hidden").visible);
  EXPECT_EQ(game.Describe("/Service").path, "/Service");

  std::vector<std::string> paths;
  for (const NodeInfo& node : game.Tree()) paths.push_back(node.path);
  // The tree lists active nodes under UIRoot even when they are out of view or clipped. It leaves
  // out the inactive Hidden, and Service, which lies beside UIRoot and needs a leading slash.
  EXPECT_THAT(paths, testing::IsSupersetOf({"Plain", "Plain/Caption", "Outside", kLastRow}));
  EXPECT_THAT(paths, testing::Not(testing::Contains(testing::AnyOf("Hidden", "/Service"))));
}

TEST_F(DriverTest, TheClockFollowsGameTimeAndAbsences) {
  Driver& game = Launch();
  game.Wait(2);
  game.Find("")->Add<Witness>(notes_);
  game.Away(3600);
  // One step short of a second, because Away itself runs one step after the resume: 4602 plus a
  // full second gives the pause at 4603. A negative absence sets the clock back, so the next
  // resume is at 4602.5.
  game.Step(engine::kStepsPerSecond - 1);
  game.Away(-0.5);
  game.Step(engine::kStepsPerSecond - 1);
  driver_.reset();
  EXPECT_THAT(notes_, ElementsAre("pause 1002", "resume 4602", "pause 4603", "resume 4602.5",
                                  "quit 4603.5"));
}

TEST_F(DriverTest, OnlyWhatIsSetBeforeTheStartIsStoredWithoutACheckpoint) {
  Launch().Set("prepared", 1);
  driver_->Step();
  // Readable at once in this run, but set after the first step, so it is gone after the restart
  // below. "prepared" is on disk while the first driver still runs.
  driver_->Set("later", 2);
  EXPECT_EQ(driver_->Get("later"), engine::PreferenceValue(2));
  EXPECT_THAT(data_.Read("preferences.last-good.db"), HasSubstr("prepared"));

  EXPECT_EQ(Launch().Get("prepared"), engine::PreferenceValue(1));
  EXPECT_EQ(driver_->Get("later"), std::nullopt);
}

TEST_F(DriverTest, ReportsCallsAndProblemsOnce) {
  Driver& game = Start();
  const engine::Devices& devices = game.GetEngine().Device();
  engine::AssetStore& assets = game.GetEngine().Assets();
  devices.audio.Play(assets.Load<engine::AudioClip>("Music/ButtonClick"), 1, false);
  devices.host.OpenUrl("https://example.org/terms");
  assets.Load<engine::AudioClip>("Music/Absent");

  EXPECT_THAT(game.Calls(),
              ElementsAre(platform::Call{"audio", "ButtonClick"},
                          platform::Call{"browser", "OpenUrl", {"https://example.org/terms"}}));
  EXPECT_THAT(game.Problems(), ElementsAre(HasSubstr("Music/Absent")));
  // Reading the lists empties them, so a second look finds nothing. A missing asset is logged as a
  // problem and does not throw.
  EXPECT_THAT(game.Calls(), IsEmpty());
  EXPECT_THAT(game.Problems(), IsEmpty());
}

TEST_F(DriverTest, DeliversThePartnersAnswerWhereTheFarSideWould) {
  Driver& game = Start();
  // The stand-in holds its answers, and the test gives them.
  game.Devices().bridge.partner = platform::Conduct::kSilent;
  std::vector<bool> answers;
  deepworks::RidorSdkUtil::GetInstance().CreateAd("DoubleUp",
                                                  [&](bool paid) { answers.push_back(paid); });
  game.Step(10);
  EXPECT_THAT(answers, IsEmpty());

  game.Partner("DoubleUp|1");
  // The digit 1 reaches the callback as false. That answer uses up the request, so the second
  // message calls nobody and becomes a problem instead.
  EXPECT_THAT(answers, ElementsAre(false));
  game.Partner("DoubleUp|0");
  EXPECT_THAT(answers, ElementsAre(false));
  EXPECT_THAT(game.Problems(), ElementsAre(HasSubstr(R"("DoubleUp|0" is for no video)")));
}

TEST_F(DriverTest, GameTimeDoesNotOutrunAWebRequest) {
  test::LoopbackServer server(test::LoopbackServer::Scheme::kHttps);
  server.Serve("/", "tuning");
  // Has to be set before Start, since the driver takes its options when it is built.
  options_.game.settings.ca_file = server.CaFile();
  Driver& game = Start();

  const auto request = game.Devices().http.Get(server.Url("/"));
  // The reply travels in real time while the game's clock moves by steps. It must be there once
  // Wait returns, because value() is taken below without another try.
  game.Wait(11);
  EXPECT_EQ(request->Poll().value().body, "tuning");
}

}  // namespace
}  // namespace driver
