#pragma once

#include <array>
#include <vector>

#include "app/client/state_floor.h"
#include "battle/mobs/mob_movement_system.h"
#include "battle/waves/mobs_skills_system.h"
#include "battle/waves/spawn_wave_segment_system.h"

namespace quarn {

struct BattleFloor {
  CoreFloor& Core;
  DataFloor& Data;
  CommandsFloor& Commands;
  NetFloor& Net;
  StateFloor& State;

  // Waves, bosses and the mobs' walk.
  SpawnWaveSegmentSystem Waves{{Data.Settings.WavesSettings, Data.Match, Data.Time, Net.Invoker,
                                Core.Guids, Core.Random, Core.Setup.Dev},
                               Commands.Sync.Stream()};
  MobSkillPorts SkillPorts{Data.GameData, Data.Match, Net.Invoker, Core.Guids};
  CustomSpawnMobsSkillSystem SpawnerSkill{SkillPorts};
  CustomShuffleMobSkillSystem ShufflerSkill{SkillPorts};
  CustomStackMobSkillSystem StackerSkill{SkillPorts};
  std::array<CustomCooldownMobSkillSystemBase*, 3> Skills{&SpawnerSkill, &ShufflerSkill,
                                                          &StackerSkill};
  MobsSkillsSystem MobsSkills{Skills, Data.Match, Data.Time};
  HitPlayerSystem HitPlayer{Net.Invoker};
  std::vector<IMobPresenter*> MobPresenters;  // none until there is a battle scene: headless
  MobMovementSystem MobMovement{MobPresenters, Data.Match, Commands.MobMovement, Data.Time,
                                HitPlayer};
};

}  // namespace quarn
