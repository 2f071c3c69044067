// The mixer's cost for one device buffer: 1024 frames of 48 kHz stereo with many sources
// playing (looping clips at 44.1 kHz, with varied pitches, so every voice is resampled).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "engine/audio/Mixer.h"
#include "scenes/main/sounds/SoundKit.h"

namespace {

void fill(engine::Mixer& mixer, int voices, int clipChannels) {
    std::vector<float> samples(static_cast<size_t>(44100 * 2 * clipChannels));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * static_cast<float>(std::sin(0.05 * i));
    auto clip = engine::AudioClip::make("bench", 44100, clipChannels, std::move(samples));
    for (int v = 0; v < voices; ++v) mixer.play(clip, 0.2f, 0.75f + 0.05f * static_cast<float>(v % 20), true);
}

void BM_MixOneBuffer(benchmark::State& state) {
    engine::Mixer mixer;
    fill(mixer, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::vector<float> out(1024 * 2);
    for (auto _ : state) {
        mixer.mix(out.data(), 1024, 48000, 2);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * 1024 * state.range(0));
    state.counters["buffer_ms"] = 1024.0 / 48.0;
}
BENCHMARK(BM_MixOneBuffer)->ArgNames({"voices", "clip_channels"})->Args({32, 1})->Args({32, 2})->Args({8, 1});

// Rendering the game's sound set once, as at load time.
void BM_SoundKitAll(benchmark::State& state) {
    for (auto _ : state) {
        scenes::SoundKit kit;
        benchmark::DoNotOptimize(kit.meow());
        benchmark::DoNotOptimize(kit.purr());
        benchmark::DoNotOptimize(kit.waterRunning());
        benchmark::DoNotOptimize(kit.flies());
        benchmark::DoNotOptimize(kit.pianoNote(60));
    }
}
BENCHMARK(BM_SoundKitAll)->Unit(benchmark::kMillisecond);

}  // namespace
