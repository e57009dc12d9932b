// The tutorial guide: its catalogue of steps, which of them are active or completed, and how far
// those of several parts have come. The catalogue is assets/templates/scenes/Guide.xml.
#pragma once

#include <map>
#include <vector>

#include "framework/game_component.h"
#include "framework/guide.h"
#include "screens/main/guide/guide_director.h"
#include "screens/main/guide/guide_item.h"

namespace deepworks {

// The game calls it through Guides(), and framework/guide.h has the contracts.
class GuideManager : public GameComponent {
 public:
  static inline Handle<GuideManager> instance;

  void StartGuide(int id, bool isStart);
  void CloseGuide(int id, bool isComplete);
  // A step that is not in the catalogue counts as completed.
  bool CheckGuidePlay(int id) const;
  bool IsGuideNow(int id) const;
  // Null when there is no such step.
  const GuideItem* GetGuideItem(int id) const;

  // The control that the pointer stands on, or null.
  Node* PointedControl() const { return director_.Target(); }

 private:
  void Load(NodeProperties& properties) override;
  void OnCreate() override;
  void OnLateFrame() override;

  // Announces a step or a part. Its pointer follows as soon as its control can be tapped.
  void CreateGuide(const GuideItem& entry);
  void StartNextPart(const GuideItem& step, bool isStart);
  // Active, and past its beginning if it has parts.
  bool HasBegun(const GuideItem& step) const;
  void WakeDirector() { director_.Wake(); }

  std::vector<GuideItem> listGuide_;
  std::vector<int> listNowGuideID_;
  // For a step with parts, how many of them have been started.
  std::map<int, std::size_t> dicNowIndex_;
  GuideDirector director_;
};

// Puts the scene's manager behind Guides(). While there is none, every step counts as completed.
struct SceneGuide final : GuidePort {
  void StartGuide(Guide step, bool is_start) override;
  void CloseGuide(Guide step, bool is_complete) override;
  bool CheckGuidePlay(Guide step) const override;
  bool IsGuideNow(Guide step) const override;
};

}  // namespace deepworks
