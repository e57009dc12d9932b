// The clips that the game plays. All but the music are in the shared folder.
#pragma once

#include <string_view>

namespace deepworks::sound {

// Each continent has its own.
inline constexpr std::string_view kMusic = "BGM";

// The texts, not the constants' names, are what identifies a clip. ResourceManager::LoadMusic
// appends the text to "Music/", so this one leads to "Music/AppointmentAdmin" when no continent is
// given. A text can therefore change only together with the name of its asset, while a constant
// can be renamed freely in code. A wrong text still compiles and shows itself only as a null clip
// when it is loaded.
inline constexpr std::string_view kAppointmentAdmin = "AppointmentAdmin";
inline constexpr std::string_view kButtonClick = "ButtonClick";
inline constexpr std::string_view kBuySuccess = "BuySuccess";
inline constexpr std::string_view kElevatorLevelUp = "ElevatorLevelUp";
inline constexpr std::string_view kFarmerLevelUp = "FarmerLevelUp";
inline constexpr std::string_view kGetDiamond = "GetDiamond";
inline constexpr std::string_view kGetRoleCard = "GetRoleCard";
inline constexpr std::string_view kHireAdmin = "HireAdmin";
inline constexpr std::string_view kMapButton = "MapButton";
inline constexpr std::string_view kOpenBox = "OpenBox";
inline constexpr std::string_view kOpenLayer = "OpenLayer";
inline constexpr std::string_view kRemoveObs = "RemoveObs";
inline constexpr std::string_view kResetSuccess = "ResetSuccess";
inline constexpr std::string_view kSettingButton = "SettingButton";
inline constexpr std::string_view kUnlockMainland = "UnlockMainland";
inline constexpr std::string_view kUnlockMine = "UnlockMine";
inline constexpr std::string_view kUseAdminSkill = "UseAdminSkill";
inline constexpr std::string_view kUseAllAdminSkill = "UseAllAdminSkill";
inline constexpr std::string_view kWarehouseLevelUp = "WarehouseLevelUp";

}  // namespace deepworks::sound
