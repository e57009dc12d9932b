/*
 * Raises trigger events from the engine's pause, focus and quit callbacks.
 */
#include "framework/game.h"

#include "engine/scene/node.h"
#include "framework/event_names.h"

namespace deepworks {

// Without this, a scene change could take the node away and end the events.
void Game::OnCreate() { Owner().KeepAcrossScenes(); }

void Game::OnPause(bool paused) { Raise(EventNameList::OnApplicationPause, paused); }

void Game::OnFocus(bool focused) { Raise(EventNameList::OnApplicationFocus, focused); }

void Game::OnQuit() { Raise(EventNameList::OnApplicationQuit); }

}  // namespace deepworks
