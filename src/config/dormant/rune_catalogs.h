#pragma once
/// Skill runes: additive modifiers and variants of a skill's flight, area, targeting, element
/// and multi-step behaviour, and the nine catalog tables that hold them. Nothing loads or
/// queries the tables; the records are used nowhere else.
///
/// The keys of a table text are the member names below, matched without regard to case; a
/// row starts as its parameterless constructor makes it, so a missing key keeps that value.
/// Every table ignores a text that it cannot read, keeping its rows.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/dormant/ref_catalog.h"
#include "config/rune_skill_records.h"
#include "engine/core/fields.h"

namespace game {

struct PerformanceRuneDataBase {
    int Id = 0;
    float AddDamage = 0;
    float AddCritical = 0;
    float AddScale = 0;
    float AddDistance = 0;
    float AddSpeed = 0;
    float AddCooldown = 0;
    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("AddDamage", AddDamage)("AddCritical", AddCritical)("AddScale", AddScale)(
            "AddDistance", AddDistance)("AddSpeed", AddSpeed)("AddCooldown", AddCooldown);
    }
};

struct FlyPerformanceRuneData : PerformanceRuneDataBase {
    std::string CheckLayer;
    int Type = 0;
    int Count = 0;
    int Frequency = 0;
    int AcrossCount = 0;
    FlyPerformanceRuneData() = default;
    FlyPerformanceRuneData(std::string checkLayer, int type, int count, int frequency, int acrossCount)
        : CheckLayer(std::move(checkLayer)),
          Type(type),
          Count(count),
          Frequency(frequency),
          AcrossCount(acrossCount) {}
    void Fields(engine::FieldVisitor& v) {
        PerformanceRuneDataBase::Fields(v);
        v("CheckLayer", CheckLayer)("Type", Type)("Count", Count)("Frequency", Frequency)("AcrossCount",
                                                                                          AcrossCount);
    }
};

struct AppointPerformance : PerformanceRuneDataBase {
    int Type = 0;
    AppointPerformance() = default;
    explicit AppointPerformance(int type) : Type(type) {}
    void Fields(engine::FieldVisitor& v) {
        PerformanceRuneDataBase::Fields(v);
        v("Type", Type);
    }
};

struct AreaPerformanceRune : PerformanceRuneDataBase {
    int Type = 0;
    float Duration = 0;
    int Count = 0;
    AreaPerformanceRune() = default;
    AreaPerformanceRune(int type, float duration, int count) : Type(type), Duration(duration), Count(count) {}
    void Fields(engine::FieldVisitor& v) {
        PerformanceRuneDataBase::Fields(v);
        v("Type", Type)("Duration", Duration)("Count", Count);
    }
};

/// The base of the action runes. Its distance modifier is `AddDis`, not `AddDistance`.
struct ActionRuneDataBase {
    int Id = 0;
    float AddDamage = 0;
    float AddCritical = 0;
    float AddScale = 0;
    float AddDis = 0;
    float AddSpeed = 0;
    float AddCooldown = 0;
    ActionRuneDataBase() = default;
    explicit ActionRuneDataBase(int id) : Id(id) {}
    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("AddDamage", AddDamage)("AddCritical", AddCritical)("AddScale", AddScale)(
            "AddDis", AddDis)("AddSpeed", AddSpeed)("AddCooldown", AddCooldown);
    }
};

struct FlyRuneData : ActionRuneDataBase {
    int Type = 0;
    float Speed = 0;
    float Distance = 0;
    int Count = 0;
    float ChainSpeed = 0;
    float DivisionSpeed = 0;
    FlyRuneData() = default;
    /// The arguments come in another order than the members.
    FlyRuneData(int id, int type, float speed, float chainSpeed, float divisionSpeed, float distance,
                int count)
        : ActionRuneDataBase(id),
          Type(type),
          Speed(speed),
          Distance(distance),
          Count(count),
          ChainSpeed(chainSpeed),
          DivisionSpeed(divisionSpeed) {}
    void Fields(engine::FieldVisitor& v) {
        ActionRuneDataBase::Fields(v);
        v("Type", Type)("Speed", Speed)("Distance", Distance)("Count", Count)("ChainSpeed", ChainSpeed)(
            "DivisionSpeed", DivisionSpeed);
    }
};

struct AppointAction : ActionRuneDataBase {
    int Type = 0;
    int BigSize = 0;
    AppointAction() = default;
    AppointAction(int id, int type) : ActionRuneDataBase(id), Type(type) {}
    void Fields(engine::FieldVisitor& v) {
        ActionRuneDataBase::Fields(v);
        v("Type", Type)("BigSize", BigSize);
    }
};

struct AreaRune : ActionRuneDataBase {
    int Type = 0;
    int AreaType = 0;
    float StartTime = 0;
    float SmallSize = 0;
    float BigSize = 0;
    AreaRune() = default;
    AreaRune(int id, int actionType, int areaType, float startTime, float smallSize, float bigSize)
        : ActionRuneDataBase(id),
          Type(actionType),
          AreaType(areaType),
          StartTime(startTime),
          SmallSize(smallSize),
          BigSize(bigSize) {}
    void Fields(engine::FieldVisitor& v) {
        ActionRuneDataBase::Fields(v);
        v("Type", Type)("AreaType", AreaType)("StartTime", StartTime)("SmallSize", SmallSize)("BigSize",
                                                                                              BigSize);
    }
};

/// A multi-step special skill, with buff columns at its start and on hit.
class SpecialRuneData : public ActionRuneDataBase {
public:
    int Type = 0;
    float StepTime = kDefaultStepTime;
    float Duration = 0;
    int Mutiple = 0;
    float MutipleInterval = 0;
    int PointerType = 0;
    float Pointer_CircleSize = 0;
    float Pointer_SmallSize = 0;
    bool CanStop = false;
    std::string Start_BuffTarget;
    std::string Start_BuffType;
    std::string Start_BuffTime;
    std::string Start_BuffInterval;
    std::string Start_BuffDamageType;
    std::string Start_BuffValue;
    std::string Start_FxName;
    std::string Start_Superposition;
    std::string Start_FxDescription;
    std::string Hit_BuffTarget;
    std::string Hit_BuffType;
    std::string Hit_BuffTime;
    std::string Hit_BuffInterval;
    std::string Hit_BuffDamageType;
    std::string Hit_BuffValue;
    std::string Hit_FxName;
    std::string Hit_Superposition;
    std::string Hit_FxDescription;

    static constexpr int kDefaultMaxSkillStep = 1;
    static constexpr float kDefaultStepTime = 3.0f;

    SpecialRuneData() = default;
    SpecialRuneData(int id, int type, float duration, int pointerType, float pointer_SmallSize,
                    float pointer_CircleSize)
        : ActionRuneDataBase(id),
          Type(type),
          Duration(duration),
          PointerType(pointerType),
          Pointer_CircleSize(pointer_CircleSize),
          Pointer_SmallSize(pointer_SmallSize) {}

    int MaxSkillStep() const { return maxSkillStep_; }
    /// Stores the value; leaving the value 2 writes an error line to the log first.
    void SetMaxSkillStep(int value);

    using Effects = std::vector<std::shared_ptr<SkillEffect>>;
    const Effects& StartBuff() const { return startBuff_; }
    const Effects& HitBuff() const { return hitBuff_; }
    void SetStartBuff(Effects effects) { startBuff_ = std::move(effects); }
    void SetHitBuff(Effects effects) { hitBuff_ = std::move(effects); }
    /// Stores the start columns in this order; `Start_FxDescription` stays as it was.
    void SetStartBuff(std::string target, std::string type, std::string time, std::string interval,
                      std::string damageType, std::string value, std::string fxName,
                      std::string superposition);
    /// The same for the hit columns.
    void SetHitBuff(std::string target, std::string type, std::string time, std::string interval,
                    std::string damageType, std::string value, std::string fxName, std::string superposition);
    void SetPointer(int pointerType, float pointer_SmallSize, float pointer_CircleSize);

    void Fields(engine::FieldVisitor& v);

private:
    int maxSkillStep_ = kDefaultMaxSkillStep;
    Effects startBuff_;
    Effects hitBuff_;
};

struct PropertyRuneData {
    int Id = 0;
    float AddDamage = 0;
    float AddScale = 0;
    float AddDistance = 0;
    float AddSpeed = 0;
    float AddCooldown = 0;
    float AddDuration = 0;
    float AddThrust = 0;
    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("AddDamage", AddDamage)("AddScale", AddScale)("AddDistance", AddDistance)(
            "AddSpeed", AddSpeed)("AddCooldown", AddCooldown)("AddDuration", AddDuration)("AddThrust",
                                                                                          AddThrust);
    }
};

struct ElementRuneData {
    int Id = 0;
    int Type = 0;
    ElementRuneData() = default;
    ElementRuneData(int id, int type) : Id(id), Type(type) {}
    void Fields(engine::FieldVisitor& v) { v("Id", Id)("Type", Type); }
};

/// One rune catalog: a table of `Row` by `Id`, ignoring a text it cannot read.
template <class Table, class Row>
class RuneCatalog : public BaseRefDataSingleton<Table> {
    using Base = BaseRefDataSingleton<Table>;

public:
    void Add(std::string_view text) override { this->AddRows(refList, text, Base::BadText::Ignore); }
    void InitLogout() override { refList.Clear(); }
    Row* GetDataByID(int id) { return Base::First(refList, &Row::Id, id); }

    RowList<Row> refList;
};

class RefAreaPerformanceRuneList : public RuneCatalog<RefAreaPerformanceRuneList, AreaPerformanceRune> {
public:
    std::string_view AssetPath() const override { return "AreaPerformance"; }
};
class RefAreaRuneList : public RuneCatalog<RefAreaRuneList, AreaRune> {
public:
    std::string_view AssetPath() const override { return "AreaRune"; }
};
class RefBuffRuneDataList : public RuneCatalog<RefBuffRuneDataList, BuffRuneData> {
public:
    std::string_view AssetPath() const override { return "BuffRuneData"; }
};
class RefElementRuneList : public RuneCatalog<RefElementRuneList, ElementRuneData> {
public:
    std::string_view AssetPath() const override { return "ElementRune"; }
};
class RefFlyPerformanceRuneList : public RuneCatalog<RefFlyPerformanceRuneList, FlyPerformanceRuneData> {
public:
    std::string_view AssetPath() const override { return "FlyPerformanceRune"; }
};
class RefFlyRuneDataList : public RuneCatalog<RefFlyRuneDataList, FlyRuneData> {
public:
    std::string_view AssetPath() const override { return "FlyRune"; }
};
class RefPropertyRuneList : public RuneCatalog<RefPropertyRuneList, PropertyRuneData> {
public:
    std::string_view AssetPath() const override { return "PropertyRune"; }
};
class RefRuneFxDataList : public RuneCatalog<RefRuneFxDataList, RuneFxData> {
public:
    std::string_view AssetPath() const override { return "RuneFxData"; }
    /// The first row of that element, rune skill type (exact text) and action.
    RuneFxData* GetDataByRune(int element, std::string_view skillType, int action);
};
class RefSpecialRuneDataList : public BaseRefDataSingleton<RefSpecialRuneDataList> {
public:
    std::string_view AssetPath() const override { return "SpecialRuneData"; }
    void Add(std::string_view text) override { AddRows(refList, text, BadText::Ignore); }
    void InitLogout() override { refList.Clear(); }

    /// A copy of the first row with that `Id` (see `CopyFrom`); none when there is no row.
    std::unique_ptr<SpecialRuneData> GetDataByID(int id);
    /// A new record made by the constructor from the row's id, type, duration and pointer
    /// settings; everything else (buff columns, step settings, modifiers) as a new one has it.
    static std::unique_ptr<SpecialRuneData> CopyFrom(const SpecialRuneData& record);

    RowList<SpecialRuneData> refList;
};

}  // namespace game
