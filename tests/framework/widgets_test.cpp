/*
 * Checks small components that are attached to nodes: sorting orders that follow a screen,
 * skeletons, the camera's shake, the touch marker, icons, and buttons or nodes that react to touch
 * and time. Each test builds its nodes from a short template, steps frames or sends touches, and
 * reads the result from the nodes.
 */
#include "data/upgrade_modules.h"
#include "economy/role_card.h"
#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "framework/framework_stage.h"
#include "framework/player_prefs_tools.h"
#include "framework/widgets/camera_anchor.h"
#include "framework/widgets/camera_shake.h"
#include "framework/widgets/get_image_icon.h"
#include "framework/widgets/order_in_view.h"
#include "framework/widgets/touch_3d_manager.h"

namespace deepworks::test {
namespace {

class Widgets : public FrameworkStage {
 protected:
  // The card is initialised before this body runs, so the rig can name the card's idle animation
  // beside hop.
  Widgets() {
    WriteAsset("skeletons/Stick.xml", fmt::format(R"(<rig reach="10"><bone name="body"/>
      <skin name="plain"/><skin name="fancy"/>
      <animation name="hop {}" duration="1"/></rig>)",
                                                  card.DataTemp()->Data.SkeletonIdle));
  }

  const RoleCard card{GetDataModule<RoleCardDataModule>()->listData.front()};
};

TEST_F(Widgets, NestedOrdersFollowTheirScreenEachTimeItIsShown) {
  Node& screen = Build(R"(<layer>
    <layer name="layer" component="CanvasOrderInView" order-in-view="5" set-order="false">
      <node component="EffectOrderInView" canvas="../.." order-in-view="7">
        <particles sprites="spinner"/></node></layer>
    <repeat name="led, off, alone" canvas=".., .., " set="true, false, true">
      <skeleton name="${name}" rig="Skeleton/Stick" component="SkeletonOrderInView"
                canvas="${canvas}" set-order="${set}" order-in-view="2"/></repeat></layer>)");
  // The particles' canvas path climbs two levels to the screen, so their 7 is added to the
  // screen's order and not to the inner layer's. At 150 the layer has 155, the particles 157 and
  // led 152.
  const auto expect_above = [&](int order) {
    EXPECT_EQ(screen.At<Layer>("layer").SortingOrder(), order + 5);
    EXPECT_EQ(screen.First<Particles>().SortingOrder(), order + 7);
    EXPECT_EQ(screen.At<Skeleton>("led").SortingOrder(), order + 2);
    EXPECT_FALSE(screen.At<Skeleton>("off").SortingOrder());
    EXPECT_FALSE(screen.At<Skeleton>("alone").SortingOrder());
  };
  screen.At<Layer>().SetSortingOrder(150);
  Step();
  expect_above(150);
  screen.SetActive(false);
  // The order changes while the screen is hidden, and showing it must bring the new one in without
  // a step.
  screen.At<Layer>().SetSortingOrder(200);
  screen.SetActive(true);
  expect_above(200);
}

TEST_F(Widgets, OnlyAFirstPlayOrANewSkinRestartsASkeleton) {
  const Node& node = Build(R"(<skeleton rig="Skeleton/Stick" skin="plain" animation="hop"
                                        component="SkeletonOrderInView"/>)");
  auto& figure = node.At<SkeletonOrderInView>();
  const auto& skeleton = node.At<Skeleton>();
  Step(10);
  // This first call restarts hop at double speed, so 15 frames make 30 of its 60, or 0.5. Without
  // the restart the 10 earlier frames would count too, giving 0.67; if the next call restarted it,
  // 0.
  figure.OnPlay("hop", 2);
  Step(15);
  figure.OnPlay("hop", 1);
  EXPECT_NEAR(skeleton.Progress(), 0.5, 0.01);
  figure.OnChangeSkin("fancy");
  EXPECT_EQ(skeleton.Progress(), 0);
  EXPECT_EQ(figure.GetSkinName(), "fancy");

  EXPECT_FALSE(figure.IsIdle(card));
  figure.OnPlay(card.DataTemp()->Data.SkeletonIdle, 1);
  EXPECT_TRUE(figure.IsIdle(card));
  EXPECT_EQ(Root().AddChild("bare").Add<SkeletonOrderInView>().GetSkinName(), "");
}

TEST_F(Widgets, AShakeStaysWithinItsRadiusAndEndsAtRest) {
  const Vec2 rest(30, 40);
  Node& camera = Camera::Main().Owner();
  camera.SetLocalPosition(rest);
  CameraAnchor::Init();
  EXPECT_EQ(CameraAnchor::Instance->center->WorldPosition(), rest);

  camera.Add<CameraShake>();
  for (const int frames : {5, 12}) {
    // The second shake begins 5 frames into the first, while the camera is off its place. It must
    // still end at the first rest position and not at the shifted one.
    CameraShake::instance->Shake();
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      EXPECT_NE(camera.LocalPosition(), rest);
      EXPECT_LE(glm::distance(camera.LocalPosition(), rest), 20);
    }
  }
  Step(2);
  EXPECT_EQ(camera.LocalPosition(), rest);
}

TEST_F(Widgets, TheMarkerShowsForEachLoneNewTouch) {
  const Node& marker = Build(R"(<node component="FingerView"><node name="picFinger" active="false">
    <UITweener triggerType="_onOpen" property="scale" from="0" to="1"/></node></node>)")
                           .At("picFinger");
  Finger(TouchAction::kDown, {10, 20});
  Finger(TouchAction::kMove, {90, 90});
  Finger(TouchAction::kDown, {50, 50}, 1);
  // The marker stays where the first finger went down: neither that finger's move nor the second
  // finger changes it.
  EXPECT_EQ(marker.WorldPosition(), Vec2(10, 20));
  Finger(TouchAction::kUp, {90, 90});
  Finger(TouchAction::kUp, {50, 50}, 1);
  Step(10);

  Finger(TouchAction::kDown, {70, 80});
  EXPECT_EQ(marker.WorldPosition(), Vec2(70, 80));
  EXPECT_LT(marker.At<Tween>().Progress(), 0.05);
  // The marker hides 18 frames after the latest touch. Time left over from the first touch, 10
  // frames earlier, would hide it too soon.
  Step(17);
  EXPECT_TRUE(marker.IsActive());
  Step();
  EXPECT_FALSE(marker.IsActive());
}

TEST_F(Widgets, AnIconComesFromTheFolderOfItsKindAFrameLater) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(icon-type="gold")", "Texture/Mainland1/UI_Icon_Cu02"},
      {R"(icon-type="diamond")", "Texture/Public/UI_Icon_Cu01"},
      {R"(icon-type="background" icon-by="mainland")", "Texture/Mainland1/dot"},
      {R"(icon-type="background")", "Texture/Mainland1/Mine1/dot"}};
  WriteAsset("dot.svg", R"(<svg viewBox="0 0 2 2"/>)");
  // This manifest gives every texture path of the cases the same small picture, so an icon's path
  // can be checked without its real file. A path with a site folder, such as Mainland1/Mine1,
  // needs the last pattern.
  WriteAsset("manifest.xml", R"(<manifest font="Font/Normal">
    <asset path="Pack/ExcelData/{table}" source="Pack/ExcelData/{table}"/>
    <asset path="Font/{name}" source="fonts/{name}.xml"/>
    <asset path="Prefab/Game/UI/Item/{name}" source="templates/items/{name}.xml"/>
    <asset path="Texture/{folder}/{name}" source="dot.svg"/>
    <asset path="Texture/{folder}/{site}/{name}" source="dot.svg"/></manifest>)");
  // The engine is started again after the manifest is replaced, and the framework has to be set up
  // anew with it.
  Restart();
  SetUpFramework();
  for (const auto& [attributes, path] : cases) {
    const Image& image =
        Build(fmt::format(R"(<image sprite="Texture/Public/dot" component="GetImageIcon" {}/>)",
                          attributes))
            .At<Image>();
    EXPECT_EQ(image.GetSprite()->path, "Texture/Public/dot");
    Step();
    EXPECT_EQ(image.GetSprite()->path, path);
  }
}

TEST_F(Widgets, APressedButtonGrowsOnceHoweverManyFingersHoldIt) {
  const Node& button =
      Build(R"(<button size="200" hit="true" component="ButtonPressState" add-scale="0.5"/>)");
  for (const int finger : {0, 1}) Finger(TouchAction::kDown, {0, 0}, finger);
  // Two fingers add 0.5 once, for a scale of 1.5 and not 2.
  EXPECT_EQ(button.Scale(), Vec2(1.5));
  for (const int finger : {0, 1}) Finger(TouchAction::kUp, {0, 0}, finger);
  EXPECT_EQ(button.Scale(), Vec2(1));
}

TEST_F(Widgets, AnimationCloseHidesASecondAfterEachShowing) {
  Node& node = Build(R"(<node component="AnimationClose"/>)");
  for (int round = 0; round < 2; ++round) {
    // In the first round the node is active already; in the second this shows it again, and the 60
    // frames are counted afresh.
    node.SetActive(true);
    Step(59);
    EXPECT_TRUE(node.IsActive());
    Step();
    EXPECT_FALSE(node.IsActive());
  }
}

TEST_F(Widgets, PressureTouchReadsItsOptionAndCallsBackInOrder) {
  struct Hand : Tracked {
    void Left() { calls += "L"; }
    void Right() { calls += "R"; }
    std::string calls;
  } hand;
  PlayerPrefsTools::SetData("Option_Touch", true);
  const auto& manager = Root().AddChild("touch").Add<Touch3DManager>();
  EXPECT_TRUE(Touch3DManager::isCheck3DTouch());
  EXPECT_FALSE(Touch3DManager::isSupport3DTouch());

  Touch3DManager::Add3DTouchEvent({&hand, &Hand::Left});
  Touch3DManager::Add3DTouchEvent({&hand, &Hand::Right});
  // The handlers run although pressure touch is not supported here.
  manager.Handle3DTouchEvent();
  // The handler is found by its object and method, as this is a new value and not the one added.
  // The calls are then "LR" followed by "R".
  Touch3DManager::Remove3DTouchEvent({&hand, &Hand::Left});
  manager.Handle3DTouchEvent();
  EXPECT_EQ(hand.calls, "LRR");
}

}  // namespace
}  // namespace deepworks::test
