/*
 * Text is split into words, each word read as a note name with a length, a chord symbol or a step
 * pattern, and the result returned as notes placed at absolute beats or as chords. Malformed text
 * throws std::invalid_argument naming the bad word.
 */
#include "tools/databuilder/sound/Score.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace {

std::vector<std::string_view> Words(std::string_view text)
{
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        // Only spaces and newlines separate words; a tab stays inside a word.
        const std::size_t start = text.find_first_not_of(" \n", at);
        if (start == std::string_view::npos)
            break;
        // When no separator follows, find_first_of gives npos and the word runs to the end.
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// "C", "F#", "Bb" at the front of `text`: the pitch class, and the text after it.
int PitchClass(std::string_view& text)
{
    // Indexed by letter minus 'A', so 'A' gives 9 and 'C' gives 0.
    static constexpr int natural[] = {9, 11, 0, 2, 4, 5, 7}; // A … G
    if (text.empty() || text[0] < 'A' || text[0] > 'G')
        throw std::invalid_argument("not a note: " + std::string(text));
    int pc = natural[text[0] - 'A'];
    text.remove_prefix(1);
    if (!text.empty() && (text[0] == '#' || text[0] == 'b')) {
        pc += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    // Wraps accidentals past the ends: "Cb" is -1 and becomes 11, "B#" is 12 and becomes 0.
    return (pc + 12) % 12;
}

double Number(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be consumed, so "1.5x" or an empty length is rejected.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("not a number: " + std::string(text));
    return value;
}

std::vector<int> Steps(std::string_view quality)
{
    struct Kind {
        std::string_view name;
        std::vector<int> steps;
    };
    static const Kind kinds[] = {
        {"", {0, 4, 7}},           {"m", {0, 3, 7}},
        {"7", {0, 4, 7, 10}},      {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},     {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},       {"6", {0, 4, 7, 9}},
        {"add9", {0, 4, 7, 14}},   {"maj9", {0, 4, 7, 11, 14}},
        {"m9", {0, 3, 7, 10, 14}},
    };
    for (const Kind& kind : kinds) {
        // Exact match on what follows the root: in "Asus4" the root is already stripped, leaving
        // "sus4".
        if (kind.name == quality)
            return kind.steps;
    }
    throw std::invalid_argument("unknown chord: " + std::string(quality));
}

} // namespace

Part Line(std::string_view text, double startBeat, float velocity)
{
    Part part;
    double beat = startBeat;
    for (std::string_view word : Words(text)) {
        const std::size_t colon = word.find(':');
        if (colon == std::string_view::npos)
            throw std::invalid_argument("no length: " + std::string(word));
        // The length after the colon advances the beat even for a rest, so rests leave gaps.
        const double beats = Number(word.substr(colon + 1));
        std::string_view name = word.substr(0, colon);
        if (name != "r") {
            const int pc = PitchClass(name);
            // The octave is read as a number and truncated; "F#5" gives 12 * 6 + 6 = 78, and "C4"
            // gives 60.
            const int octave = static_cast<int>(Number(name));
            part.push_back({beat, beats, 12 * (octave + 1) + pc, velocity});
        }
        beat += beats;
    }
    return part;
}

std::vector<Chord> Chords(std::string_view text)
{
    std::vector<Chord> chords;
    for (std::string_view word : Words(text)) {
        const std::size_t slash = word.find('/');
        // Without a slash substr takes the whole word; PitchClass then strips the root, leaving
        // the quality for Steps.
        std::string_view head = word.substr(0, slash);
        const int root = PitchClass(head);
        int bass = root;
        if (slash != std::string_view::npos) {
            std::string_view after = word.substr(slash + 1);
            bass = PitchClass(after);
        }
        chords.push_back({root, bass, Steps(head)});
    }
    return chords;
}

std::vector<int> Voicing(const Chord& chord, int low)
{
    std::vector<int> tones;
    for (int step : chord.steps) {
        const int pc = (chord.root + step) % 12;
        // C++ % keeps the sign, hence the second +12; low 57 with pitch class 2 gives (2 - 57) %
        // 12 = -7, then 5, so the tone is 62.
        tones.push_back(low + ((pc - low) % 12 + 12) % 12);
    }
    // Sorted by pitch, so the root need not be the lowest tone.
    std::sort(tones.begin(), tones.end());
    return tones;
}

// The same fold as Voicing, for the bass pitch class alone.
int BassNote(const Chord& chord, int low) { return low + ((chord.bass - low) % 12 + 12) % 12; }

Part Hits(std::string_view steps, int firstBar, int bars, int pitch, int beatsPerBar)
{
    Part part;
    // With four beats a bar each step is a quarter beat, and step i of bar b starts at beat 4b +
    // i/4.
    const double step = beatsPerBar / 16.0;
    for (int bar = firstBar; bar < firstBar + bars; ++bar) {
        // Steps past sixteen are ignored; a shorter pattern leaves the rest of the bar silent.
        for (std::size_t i = 0; i < steps.size() && i < 16; ++i) {
            if (steps[i] == 'x' || steps[i] == 'o')
                part.push_back({bar * beatsPerBar + i * step, step, pitch, steps[i] == 'x' ? 1.0f : 0.5f});
        }
    }
    return part;
}

Part operator+(Part a, const Part& b)
{
    // Notes are appended, not merged by time, so a Part need not be sorted by beat.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
