/*
 * Records the player's voice and plays it back at a raised pitch while the cat talks.
 * StartRecording gets permission and a device and hands the new clip to the audio source;
 * StopRecording trims that clip, plays it and starts the talking, and update lets the cat rest
 * when playback ends. GetAudioClip is a separate path, where the ad manager plays its own
 * recording. The flag isRecording keeps start and stop in order, and pricaPonavljanje_ marks
 * playback begun here.
 */
#include "game/pet/MicrophoneRecord.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "game/pet/KontrolaMacke.h"
#include "game/platform/AdManager.h"
#include "game/ui/glavniEkran.h"

MicrophoneRecord::MicrophoneRecord() {
    on("StartRecording", &MicrophoneRecord::StartRecording);
    on("StopRecording", &MicrophoneRecord::StopRecording);
    on("GetAudioClip", &MicrophoneRecord::GetAudioClip);
    on("ResetRecordVisualState", &MicrophoneRecord::ResetRecordVisualState);
}

// The pitch rises and falls once a second between 1.5 and 2: a time of 7.0 gives 1.5, 7.25 gives
// 1.75 and 7.5 gives 2.
float MicrophoneRecord::visinaZa(double seconds) {
    double f = seconds - std::floor(seconds);
    double p = 0.5 - std::fabs(f - 0.5);
    return float(1.5 + p);
}

int MicrophoneRecord::frekvencijaZa(int zeljena, int minFrequency, int maxFrequency) {
    // A maximum below 1 is taken as no stated limit, so the wanted rate is used unchanged.
    // Otherwise 44100 with limits 8000 and 16000 becomes 16000.
    if (maxFrequency >= 1) return std::clamp(zeljena, std::max(minFrequency, 1), maxFrequency);
    return zeljena;
}

void MicrophoneRecord::start() {
    glavni = engine().findObjectOfType<glavniEkran>();
    if (!audioSource) audioSource = gameObject().getComponent<engine::AudioSource>();
    selectedDevice.clear();
    if (AdManager* m = AdManager::instance) {
        engine::Ref<MicrophoneRecord> self(this);
        // The action may be called after this component is gone, so it tests a reference first.
        m->audioAction = [self] {
            if (MicrophoneRecord* r = self.get()) r->GetAudioClip();
        };
    }
}

void MicrophoneRecord::StartSlushaAnim() {
    if (glavniEkran* g = glavni.get()) g->StartSlushaAnim();
}

void MicrophoneRecord::StartSpeak() {
    if (glavniEkran* g = glavni.get()) g->StartSpeak();
}

void MicrophoneRecord::ResetRecordVisualState() {
    isRecording = false;
    StartSpeak();
}

void MicrophoneRecord::StartRecording() {
    if (isRecording) return;
    auto& mic = engine().audio().microphone();
    if (!mic.hasPermission()) {
        // The first press only asks for permission, and the player must press again after granting
        // it. The flag stops later presses from asking again and is cleared once permission is
        // seen.
        if (hasRequestedMicPermission) {
            log().warning("麦克风权限仍未授权，已阻止录音。若此前选择“拒绝且不再询问”，请到系统设置手动开启麦克风权限。");
        } else {
            hasRequestedMicPermission = true;
            mic.requestPermission();
            log().warning("首次点击已发起麦克风权限请求，请在系统弹窗中授权后再次点击录音。");
        }
        ResetRecordVisualState();
        return;
    }
    hasRequestedMicPermission = false;
    if (selectedDevice.empty()) {
        auto devices = mic.devices();
        if (!devices.empty()) selectedDevice = devices.front();
    }
    if (selectedDevice.empty()) {
        log().warning("未检测到可用麦克风设备，取消录音。");
        ResetRecordVisualState();
        return;
    }
    engine::AudioSource* src = audioSource.get();
    // Earlier playback ends here, or the microphone could pick up the cat's own voice.
    if (src) src->stop();
    int minF = 0, maxF = 0;
    mic.frequencyCaps(selectedDevice, minF, maxF);
    int rate = frekvencijaZa(sampleRate, minF, maxF);
    std::string error;
    auto clip = mic.start(selectedDevice, false, 300, rate, &error);
    if (!clip) {
        log().warning(error.empty() ? std::string("麦克风没有返回有效的录音片段") : "麦克风启动失败: " + error);
        ResetRecordVisualState();
        return;
    }
    if (src) {
        src->clip = clip;
        src->loop = false;
    }
    // An interrupted playback no longer counts, or update could still act on it after a recording
    // that brought no sound.
    pricaPonavljanje_ = false;
    isRecording = true;
    log().info("开始录制...");
    StartSlushaAnim();
}

void MicrophoneRecord::StopRecording() {
    if (!isRecording) return;
    auto& mic = engine().audio().microphone();
    engine::AudioSource* src = audioSource.get();
    if (!selectedDevice.empty()) {
        // Only what was recorded plays: the rest of the fixed-length clip would be silence
        // with the cat still talking.
        int64_t recorded = mic.position(selectedDevice);
        mic.end(selectedDevice);
        if (recorded == 0) {
            // The device sent nothing (it stalled, vanished or the player let go at once):
            // five minutes of silent talking would be wrong, so the cat stays quiet.
            isRecording = false;
            log().warning("录制结束，但麦克风没有送来任何声音，猫不重复。");
            if (KontrolaMacke* k = KontrolaMacke::instance) k->PremiumAnimacije(1);
            return;
        }
        // A full clip is left as it is. Samples of all channels lie together, so frames are
        // multiplied by channels: 48000 stereo frames keep 96000 samples.
        if (src && src->clip && recorded > 0 && recorded < src->clip->frames()) {
            const auto& all = src->clip->samples();
            int ch = src->clip->channels();
            std::vector<float> head(all.begin(), all.begin() + recorded * ch);
            src->clip = engine::AudioClip::make(src->clip->name(), src->clip->sampleRate(), ch, std::move(head));
        }
    }
    if (src) {
        src->setPitch(visinaZa(time().realtimeSinceStartup()));
        src->play();
        pricaPonavljanje_ = true;
    }
    isRecording = false;
    log().info("录制结束，播放录音...");
    StartSpeak();
}

void MicrophoneRecord::GetAudioClip() {
    isRecording = false;
    AdManager* m = AdManager::instance;
    if (m && m->lastRecordSuccess && m->TryPlayLastRecordedAudio()) {
        log().info("获取文件成功，开始播放录音...");
    } else {
        if (m) log().warning("录音失败或无可播放文件: " + m->lastRecordError);
        log().info("获取文件失败，已回退状态。");
    }
    // Runs after a failure too, so the cat is not left listening.
    StartSpeak();
}

void MicrophoneRecord::update() {
    // When our playback has ended, the cat stops talking and rests.
    if (pricaPonavljanje_ && !isRecording && audioSource && !audioSource->isPlaying()) {
        pricaPonavljanje_ = false;
        // The cat is sent to rest only if animation 41 is still current, so a reaction that began
        // meanwhile is not cut off.
        if (KontrolaMacke* k = KontrolaMacke::instance; k && k->trenutnaAnimacija() == 41) k->PremiumAnimacije(1);
    }
}
