/*
 * Shows a title and a text that the caller passes in, and uses this once to report a saved game
 * that was set aside. TellOfSetAsideGame decides whether to speak, and OpenForSetAsideGame picks
 * the words and opens the view.
 */
#include "screens/main/home/notice_view.h"

#include <string>
#include <utility>

#include "engine/device/preference_file.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/language/language_manager.h"
#include "framework/singletons.h"
#include "framework/views/view_manager.h"
#include "generated/text_ids.h"

namespace deepworks {
namespace {

// A path reads from left to right also amid a language that does not, where its slashes would
// otherwise go to the wrong ends.
constexpr char kLeftToRight[] = "\u2066";
// Closes the isolate opened by U+2066, so that the text after the path keeps its own direction.
constexpr char kEndOfIsolate[] = "\u2069";

// Lives outside the view, so it is still set when the main screen is opened again.
struct SetAsideNotice : Singletons<SetAsideNotice> {
  bool told = false;
};

}  // namespace

void NoticeView::OnOpen(const ViewArgs& values) {
  ViewBase::OnOpen(values);
  Child<Label>("GroupBackGround/lblTitle")->SetText(values.Get<std::string>(0));
  Child<Label>("GroupBackGround/lblInfo")->SetText(values.Get<std::string>(1));
}

void NoticeView::TellOfSetAsideGame() {
  const auto game = Engine::Current().Device().preference_file.SetAsideGame();
  // The flag is set only if there is a game to report, as && skips the exchange otherwise.
  if (game && !std::exchange(SetAsideNotice::Instance().told, true)) OpenForSetAsideGame(*game);
}

void NoticeView::OpenForSetAsideGame(const engine::SetAside& game) {
  ViewManager::Instance().OpenView<NoticeView>(
      LanguageManager::ToString(game.copy_loaded ? text::kSavedGameRestoredTitle
                                                 : text::kSavedGameLostTitle),
      LanguageManager::Fill(
          game.copy_loaded ? text::kSavedGameRestoredText : text::kSavedGameLostText,
          kLeftToRight + game.file + kEndOfIsolate));
}

void NoticeView::RegisterEvent() {
  // A tap on the mask closes the notice just as the button does.
  for (const char* const path : {"picMask", "GroupBackGround/btnOk"}) {
    Listen(Child<Button>(path)->Clicked(), &ViewBase::OnBtnCloseClick);
  }
}

}  // namespace deepworks
