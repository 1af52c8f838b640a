// Reading the game's tables: arrays of flat records, the bulk of start-up loading.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/json_fields.h"

namespace {

struct MonsterRow {
    int32_t Id = 0;
    std::string Model;
    int32_t Hp = 0;
    int32_t Attack = 0;
    float Speed = 0;
    float Radius = 0;
    int64_t Flags = 0;
    std::vector<int32_t> Skills;
    // Ties each JSON name to its member in a single list, so a new column needs a member and an
    // entry here.
    void Fields(engine::FieldVisitor& v) {
        v("Id", Id)("Model", Model)("Hp", Hp)("Attack", Attack)("Speed", Speed)("Radius", Radius)(
            "Flags", Flags)("Skills", Skills);
    }
};

std::string MakeTable(int rows) {
    std::vector<MonsterRow> table(rows);
    for (int i = 0; i < rows; ++i) {
        // The values follow MonsterRow's declaration order. Row 8 gets Hp 108, Attack 11, Speed
        // 4.5 and Flags 8000024; the LL suffix matters from row 2148 on, where the product no
        // longer fits 32 bits.
        table[i] = {i,
                    "Monster_" + std::to_string(i),
                    100 + i,
                    10 + i % 7,
                    2.5f + i % 3,
                    0.6f,
                    i * 1000003LL,
                    {20000000 + i, 20000001 + i}};
    }
    return engine::WriteJsonArray(table);
}

void ReadTable(benchmark::State& state) {
    // Built before the loop, so writing the table is not part of the measured time.
    const std::string text = MakeTable(static_cast<int>(state.range(0)));
    // Lives outside the loop: each pass reads into the vector that the last one left.
    std::vector<MonsterRow> rows;
    for (auto _ : state) {
        bool ok = engine::ReadJsonArray(text, rows, "bench");
        benchmark::DoNotOptimize(ok);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(ReadTable)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
