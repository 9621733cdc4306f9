/*
 * Adds echo and reverb to sample buffers in place. The echo feeds a buffer back into itself at a
 * fixed lag. The reverb runs a mono send through one Room for each output side: eight combs side
 * by side, summed, then four allpasses one after the other. The delay lines live only for one
 * AddReverb call, so each call starts from silence and the tail ends with the buffers; the caller
 * has to append the room for it.
 */
#include "RoomEffects.h"

#include <cmath>
#include <cstddef>

void AddEcho(std::vector<float>& samples, double rate, double delay, double feedback) {
    const size_t lag = static_cast<size_t>(std::lround(delay * rate));
    if (lag == 0) return;
    // Running forwards makes the echoes repeat: samples[i - lag] already holds its own echo. With
    // a feedback of 0.5 a click of 1 returns as 0.5, 0.25, 0.125.
    for (size_t i = lag; i < samples.size(); ++i)
        samples[i] += static_cast<float>(feedback * samples[i - lag]);
}

namespace {

// A delay line that feeds back through a one-pole low-pass: one strand of the reverb's tail.
class Comb {
public:
    explicit Comb(size_t length) : m_Buffer(length, 0.0f) {}

    float Process(float input, float feedback, float damping) {
        const float output = m_Buffer[m_Index];
        // Damping 0 passes the output on unchanged; more of it keeps more of the former value, so
        // highs fade faster on each round.
        m_Store = output * (1.0f - damping) + m_Store * damping;
        m_Buffer[m_Index] = input + m_Store * feedback;
        if (++m_Index == m_Buffer.size()) m_Index = 0;
        return output;
    }

private:
    std::vector<float> m_Buffer;
    size_t m_Index = 0;
    float m_Store = 0.0f;
};

// Smears the echoes of the combs into a dense wash.
class Allpass {
public:
    explicit Allpass(size_t length) : m_Buffer(length, 0.0f) {}

    float Process(float input) {
        const float delayed = m_Buffer[m_Index];
        m_Buffer[m_Index] = input + delayed * 0.5f;
        if (++m_Index == m_Buffer.size()) m_Index = 0;
        return delayed - input;
    }

private:
    std::vector<float> m_Buffer;
    size_t m_Index = 0;
};

// Delay lengths in samples at 44100 Hz; the right channel's are a little longer, for width.
const size_t kCombLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
const size_t kAllpassLengths[] = {556, 441, 341, 225};
const size_t kRightSpread = 23;

// One channel of the reverb.
class Room {
public:
    Room(double rate, size_t spread) {
        const double scale = rate / 44100.0;
        // At 48000 Hz the first comb has 1214 samples on the left and 1239 on the right. A length
        // must not reach 0, since Process reads the buffer before it wraps.
        for (size_t length : kCombLengths) m_Combs.emplace_back(static_cast<size_t>((length + spread) * scale));
        for (size_t length : kAllpassLengths) m_Allpasses.emplace_back(static_cast<size_t>((length + spread) * scale));
    }

    float Process(float input, float feedback, float damping) {
        float sum = 0.0f;
        for (Comb& comb : m_Combs) sum += comb.Process(input, feedback, damping);
        for (Allpass& allpass : m_Allpasses) sum = allpass.Process(sum);
        return sum;
    }

private:
    std::vector<Comb> m_Combs;
    std::vector<Allpass> m_Allpasses;
};

}  // namespace

void AddReverb(const std::vector<float>& send, std::vector<float>& left, std::vector<float>& right,
               double rate, double roomSize, double damping) {
    // Runs from 0.7 to 0.98 for a room size of 0 to 1, staying below 1 so that the tail dies away.
    const float feedback = static_cast<float>(0.7 + 0.28 * roomSize);
    const float damp = static_cast<float>(0.4 * damping);
    const float inputGain = 0.015f * 3.0f;
    Room leftRoom(rate, 0), rightRoom(rate, kRightSpread);
    for (size_t i = 0; i < send.size(); ++i) {
        const float input = send[i] * inputGain;
        left[i] += leftRoom.Process(input, feedback, damp);
        right[i] += rightRoom.Process(input, feedback, damp);
    }
}
