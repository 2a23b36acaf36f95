// The sound player, a module of its own that the program loads the first time it plays a sound:
// Qt Multimedia and the score of libraries it brings (audio server, codecs, network) stay out of
// the program's start-up. Its output lives on the program's sound thread, where every call made here
// may wait on the audio server without holding up a window.
#include "common/ui/SoundOutput.h"

#include <QAudioDevice>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QMediaPlayer>
#include <QUrl>

#include <memory>

namespace {

class MediaSound : public SoundOutput {
public:
    void play(const QString &file, const std::function<void()> &started,
              const std::function<void(const QString &)> &failed) override
    {
        // A player made for each sound: one given the same file again resumes the pipeline of the
        // last sound, which has ended or lost its audio server meanwhile, and stays silent.
        stop();
        if (QMediaDevices::audioOutputs().isEmpty())
            return failed(QStringLiteral("no audio output"));
        failed_ = failed;
        started_ = false;
        output_ = std::make_unique<QAudioOutput>();
        player_ = std::make_unique<QMediaPlayer>();
        player_->setAudioOutput(output_.get());
        QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, player_.get(),
                         [failed](QMediaPlayer::Error, const QString &text) {
                             failed(text.isEmpty() ? QStringLiteral("the media player failed") : text);
                         });
        const auto begun = [this, started] {
            if (started_)
                return;
            started_ = true;
            started();
        };
        QObject::connect(player_.get(), &QMediaPlayer::positionChanged, player_.get(), [begun](qint64 position) {
            if (position > 0)
                begun();
        });
        // A sound shorter than the player's first report of its position.
        QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, player_.get(),
                         [begun](QMediaPlayer::MediaStatus status) {
                             if (status == QMediaPlayer::EndOfMedia)
                                 begun();
                         });
        player_->setSource(QUrl::fromLocalFile(file));
        player_->play();
    }

    void stop() override
    {
        if (!player_)
            return;
        // A sound stopped before its first moment played, its audio server yet to answer, is a
        // sound not played too.
        if (!started_ && player_->position() <= 0)
            failed_(StoppedBeforeTheOutputAnswered());
        player_->stop();
        player_.reset();
        output_.reset();
        failed_ = nullptr;
    }

    ~MediaSound() override { stop(); }

private:
    std::unique_ptr<QAudioOutput> output_; // outlives the player that uses it
    std::unique_ptr<QMediaPlayer> player_;
    std::function<void(const QString &)> failed_; // of the sound that plays
    bool started_ = false;                        // whether its first moment has played
};

} // namespace

extern "C" Q_DECL_EXPORT SoundOutput *TavorenMakeSoundOutput() { return new MediaSound; }
