// How often each site has been reset by a prestige.
#pragma once

#include <map>

namespace deepworks {

class PrestigeCounts {
 public:
  // Of the current site as it was loaded: a prestige shows here after its reload.
  int ResetGameCount() const { return resetGameCount_; }
  void SetResetGameCount(int count);

  int GetResetGameCount(int mine_id) const;
  void SetResetGameCount(int mine_id, int count);

 protected:
  void LoadPrestigeCounts();

 private:
  int resetGameCount_ = 0;
  // The stored counts read so far. Every worker asks for its site's in every frame.
  mutable std::map<int, int> counts_;
};

}  // namespace deepworks
