// The diggers of a layer or the porters of the storehouse: workers who walk in parallel lanes and
// set off one after another.
#pragma once

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "economy/game_configs.h"
#include "engine/animation/skeleton.h"
#include "framework/play_sound_manager.h"
#include "framework/resource_manager.h"

namespace deepworks {

template <typename Worker>
class Crew {
 public:
  // The distance between two neighbours' lanes.
  static constexpr int kLaneGap = 10;

  // The wait between two workers.
  static Frames Interval() { return Seconds(GameConfigs::MoveIntervalTime); }

  int Size() const { return static_cast<int>(workers_.size()); }
  Worker& operator[](int index) const { return *workers_[static_cast<std::size_t>(index)]; }
  auto begin() const { return workers_.begin(); }
  auto end() const { return workers_.end(); }

  // Adds workers at the marker until there are `count`. A crew never shrinks. `first_phase` keeps
  // it out of step with other crews.
  void Grow(int count, std::string_view name, const Node& marker, int first_phase = 0) {
    while (Size() < count) {
      Node& node = Instantiate(ResourceManager::LoadItem(name), *marker.Parent());
      node.SetLocalPosition(marker.LocalPosition());
      auto& figure = node.First<Skeleton>();
      figure.SetPhase(PhaseOf(first_phase + Size()));
      // The crew stands in a bunch, over which one hint is enough.
      if (Size() > 0) figure.Owner().At("PicLight").SetOpacity(0);
      workers_.push_back(&node.At<Worker>());
    }
  }

  void ManagerUpdate() const {
    for (Worker* worker : workers_) worker->ManagerUpdate();
  }

  void StopWork() const {
    for (Worker* worker : workers_) worker->StopWork();
  }

  // A routine for the crew's owner: one trip for each worker or, with `isAuto`, endless trips on or
  // off.
  Routine OnWork(bool isAuto, bool value) const {
    for (int index = 0; index < Size(); ++index) {
      co_await Interval();
      if (isAuto) {
        (*this)[index].SetIsAutoWorker(value);
      } else {
        (*this)[index].SetIsWorker(true);
      }
    }
  }

  // The same for a tap, which is heard only when it wakes the whole crew.
  Routine OnTap() const {
    if (std::ranges::none_of(workers_, &Worker::IsWorker)) {
      PlaySoundManager::Play(sound::kSettingButton);
    }
    return OnWork(/*isAuto=*/false, /*value=*/false);
  }

 private:
  // Steps of the golden ratio keep any run of neighbours far apart.
  static float PhaseOf(int number) { return std::fmod(static_cast<float>(number) * 0.618f, 1.0f); }

  // They are children of the crew's owner or of its sibling, and end with the same screen.
  std::vector<Worker*> workers_;
};

}  // namespace deepworks
