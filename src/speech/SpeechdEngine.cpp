// liblumex_speech.so: the Hungarian voice of speech-dispatcher through Qt's speech module. Lumex
// loads this module only when the learner first asks for speech.
#include "ui/desktop/SpeechEngine.h"

#include <QTextToSpeech>
#include <memory>

namespace {

class SpeechdEngine : public SpeechEngine {
public:
    explicit SpeechdEngine(std::unique_ptr<QTextToSpeech> speech)
        : speech_(std::move(speech))
    {
    }

    void say(const QString& text) override
    {
        // Asked again while it speaks, the voice starts again from the beginning.
        speech_->stop(QTextToSpeech::BoundaryHint::Immediate);
        speech_->say(text);
    }

private:
    std::unique_ptr<QTextToSpeech> speech_;
};

} // namespace

extern "C" Q_DECL_EXPORT SpeechEngine*
lumexCreateSpeechEngine(const SpeakingChanged& speakingChanged)
{
    // Waits for the speech server, which speech-dispatcher's library starts when none runs.
    auto speech = std::make_unique<QTextToSpeech>(QStringLiteral("speechd"));
    if (speech->state() == QTextToSpeech::Error)
        return nullptr;
    const QList<QLocale> locales = speech->availableLocales();
    const auto hungarian = std::ranges::find(locales, QLocale::Hungarian, &QLocale::language);
    if (hungarian == locales.cend())
        return nullptr;
    speech->setLocale(*hungarian);
    const QList<QVoice> voices = speech->availableVoices();
    if (voices.isEmpty())
        return nullptr;
    speech->setVoice(voices.first());
    QObject::connect(speech.get(), &QTextToSpeech::stateChanged, speech.get(),
                     [speakingChanged](QTextToSpeech::State state) {
                         speakingChanged(state == QTextToSpeech::Speaking);
                     });
    return new SpeechdEngine(std::move(speech));
}
