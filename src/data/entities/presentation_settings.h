/*
 * Holds what the interface and sound need for presentation: asset addresses, event names and
 * display factors. The structs are plain data, nested by value under the settings groups that use
 * them. Several are maps keyed by an enumeration, and nothing here makes sure that each enumerator
 * has an entry.
 */
#pragma once

#include <string>
#include <vector>

#include "data/entities/tower_entity.h"

namespace quarn {

struct SoundSettingsEntity {
  std::string Id;
  std::string MenuAmbientEvent;
  std::string BattleAmbientEvent;

  QUARN_FIELDS(Id, MenuAmbientEvent, BattleAmbientEvent)
};

struct CharacteristicsPresentationSettingsEntity {
  std::string Id;
  OrderedMap<CharacteristicsType, std::string> Icons;
  // Changes the number shown, not the one used in battle: a factor of 0.001 would show 1500 ms as
  // 1.5.
  CharacteristicValues CharacteristicsPresentationMultiplier;  // 1 when absent

  QUARN_FIELDS(Id, Icons, CharacteristicsPresentationMultiplier)
};

struct UiSettingsEntity {
  std::string Id;
  CharacteristicsPresentationSettingsEntity CharacteristicsPresentationSettings;

  QUARN_FIELDS(Id, CharacteristicsPresentationSettings)
};

enum class PopupButtonType { Positive, Negative, Primary, Secondary };

/// The templates and sprites that dialogs are put together from.
struct PopupLayerAsset {
  // Renaming a layer's class means renaming its key in the data as well.
  OrderedMap<std::string, std::string> Prefabs;  // by the layer's class name
  std::string ButtonPrefabAddress;
  OrderedMap<PopupButtonType, std::string> ButtonsSprites;

  QUARN_FIELDS(Prefabs, ButtonPrefabAddress, ButtonsSprites)
};

/// A card's frame sprite, for each place that shows one.
struct TowerFrameAsset {
  using Frames = OrderedMap<TowerQuality, std::string>;

  // The maps are independent, so a new quality needs an entry in each one to have a frame in every
  // place.
  Frames EnemyFrames;
  Frames SmallFrames;
  Frames MediumFrames;
  Frames LargeFrames;
  Frames BattleResultsFrames;
  Frames TowerLootPreview;
  Frames TowerShopFrames;

  QUARN_FIELDS(EnemyFrames, SmallFrames, MediumFrames, LargeFrames, BattleResultsFrames,
               TowerLootPreview, TowerShopFrames)
};

struct AssetSettingsEntity {
  std::string Id;
  PopupLayerAsset PopupLayers;
  TowerFrameAsset TowerFrames;
  std::vector<std::string> PreloadCacheAddresses;

  QUARN_FIELDS(Id, PopupLayers, TowerFrames, PreloadCacheAddresses)
};

struct QuestsUiSettingsEntity {
  std::string Id;
  std::string QuestItemAddress;

  QUARN_FIELDS(Id, QuestItemAddress)
};

}  // namespace quarn
