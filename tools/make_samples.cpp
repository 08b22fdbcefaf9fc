// Writes the bundled sample recordings into ZELTsamples/ (or the folder named as the first
// argument). The files are synthetic and reproducible: run it again and the bytes are the same.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "common/TextFile.h"
#include "samplegen/SyntheticRecording.h"

namespace {

using namespace zelt::samplegen;

struct Sample {
    std::string fileName;
    std::string bytes;
};

// About one hour of a Finometer export: padded columns, decimal commas, CR LF, event markers
// every ten minutes and a few premature beats.
Sample FinometerHour() {
    GeneratorOptions beats;
    beats.durationSeconds = 3600;
    beats.meanBeatInterval = 0.85;
    beats.seed = 1;
    beats.ectopicsPerHour = 4;
    beats.markerEverySeconds = 600;
    FinometerTextOptions text;
    text.separator = FinometerSeparator::Blanks;
    text.decimalComma = true;
    text.crlf = true;
    text.seed = beats.seed;
    return {"Sample1h.OUT", FinometerText(GenerateBeats(beats), text).bytes};
}

// About twenty minutes of a Niccomo export with a few undetected pulses ("---").
Sample NiccomoTwentyMinutes() {
    GeneratorOptions beats;
    beats.durationSeconds = 1200;
    beats.meanBeatInterval = 0.82;
    beats.seed = 2;
    beats.ectopicsPerHour = 3;
    NiccomoTextOptions text;
    text.seed = beats.seed;
    return {"Sample20min.TXT", NiccomoText(GenerateBeats(beats), text).bytes};
}

// Five minutes of a Finometer export separated by commas, with decimal points.
Sample FinometerCommaFiveMinutes() {
    GeneratorOptions beats;
    beats.durationSeconds = 300;
    beats.meanBeatInterval = 0.88;
    beats.seed = 3;
    beats.ectopicsPerHour = 0;
    beats.markerEverySeconds = 120;
    FinometerTextOptions text;
    text.separator = FinometerSeparator::Comma;
    text.decimalComma = false;
    text.startSecondsOfDay = 14 * 3600 + 25 * 60;
    text.seed = beats.seed;
    return {"Sample5minComma.OUT", FinometerText(GenerateBeats(beats), text).bytes};
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const std::filesystem::path folder = argc > 1 ? argv[1] : "ZELTsamples";
        std::filesystem::create_directories(folder);
        for (const Sample& sample :
             {FinometerHour(), NiccomoTwentyMinutes(), FinometerCommaFiveMinutes()}) {
            const std::filesystem::path path = folder / sample.fileName;
            zelt::WriteFileAtomic(path.string(), sample.bytes);
            std::cout << path.string() << "  " << sample.bytes.size() << " bytes\n";
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "make_samples: " << error.what() << '\n';
        return 1;
    }
}
