#pragma once

#include "commands/road/invoke_command_system.h"

namespace quarn {

/// A boss's skill, used every `SkillCooldown` ms of battle time from its entry on. One class for
/// each kind of boss that has a skill.
class CustomCooldownMobSkillSystemBase {
 public:
  virtual ~CustomCooldownMobSkillSystemBase() = default;

  /// The kind of mob that has this skill.
  virtual MobType Type() const = 0;

  /// Uses the skill when it is due. A due time several cooldowns back is caught up one use a call.
  void ProcessSkills(BattleContext& board, MobModel& mob, int battleTime);

 protected:
  /// Whether the skill would do anything on the board.
  virtual bool Validate(const BattleContext& board) const = 0;
  virtual void InvokeSkill(BattleContext& board, MobModel& mob, int battleTime) = 0;
};

/// What the skills act through.
struct MobSkillPorts {
  const GameDataProvider& GameData;
  const MatchContextProvider& Match;
  InvokeCommandSystem& Invoker;
  GuidSource& Guids;
};

/// Calls two medium mobs and a small one onto the boss's board, each with a tenth of its health.
class CustomSpawnMobsSkillSystem final : public CustomCooldownMobSkillSystemBase {
 public:
  explicit CustomSpawnMobsSkillSystem(const MobSkillPorts& ports) : _ports(ports) {}

  MobType Type() const override { return MobType::BossSpawner; }

 protected:
  bool Validate(const BattleContext&) const override { return true; }
  void InvokeSkill(BattleContext& board, MobModel& mob, int battleTime) override;

 private:
  MobSkillPorts _ports;
};

/// Turns every tower of the board into a tower of its deck, drawn from the board's random.
class CustomShuffleMobSkillSystem final : public CustomCooldownMobSkillSystemBase {
 public:
  explicit CustomShuffleMobSkillSystem(const MobSkillPorts& ports) : _ports(ports) {}

  MobType Type() const override { return MobType::BossShuffler; }

 protected:
  bool Validate(const BattleContext& board) const override { return !board.SpawnedTowers.empty(); }
  void InvokeSkill(BattleContext& board, MobModel& mob, int battleTime) override;

 private:
  MobSkillPorts _ports;
};

/// Stacks the board's towers in pairs, each pair into a tower of the deck drawn from the board's
/// random. Unlike a player's, its stacks know no upper limit.
class CustomStackMobSkillSystem final : public CustomCooldownMobSkillSystemBase {
 public:
  explicit CustomStackMobSkillSystem(const MobSkillPorts& ports) : _ports(ports) {}

  MobType Type() const override { return MobType::BossStacker; }

 protected:
  bool Validate(const BattleContext& board) const override { return !board.SpawnedTowers.empty(); }
  void InvokeSkill(BattleContext& board, MobModel& mob, int battleTime) override;

 private:
  MobSkillPorts _ports;
};

}  // namespace quarn
