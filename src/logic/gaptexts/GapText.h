#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The rules every gap text shares: gap boxes indexed in tab order, each judged on its own against
// its key, a solved gap locked and counted once, the focus moving on to the next open gap, and
// Start versus Restart. The window owns the boxes and their text; it tells this class which box got
// the focus and what the current box holds, and renders what comes back.
class GapText {
public:
    enum class Phase { Opened, Running, Accomplished };
    enum class Verdict { Nothing, Wrong, Right, Accomplished };

    struct Judgement {
        Verdict verdict = Verdict::Nothing;
        // Where the focus goes: the current gap after Wrong, the next open gap after Right
        // (already made current); -1 when the focus stays where it is.
        int focusGap = -1;
    };

    struct GapWrite {
        int gap;
        QString text;
    };

    struct StartResult {
        // A Restart: every gap is open and empty again, in its restarted look.
        bool cleared = false;
        // Texts to put into gap boxes after clearing (the prefilled forms).
        QList<GapWrite> written;
        // Where the focus goes (already made current).
        int focusGap = 0;
        // The companion box beside a gap (Text2 of exercise 2) is open again and shows its
        // start text.
        bool companionRewritten = false;
    };

    // One key per gap; prefills, where given, hold the text Start writes into a gap (an empty or
    // missing entry writes nothing).
    explicit GapText(QStringList gapKeys, QStringList prefills = {});

    int gapCount() const { return int(GapKeys_.size()); }
    const QStringList& GapKeys() const { return GapKeys_; }
    // Keys that change while the text runs (another person chosen); solved gaps stay solved.
    void SetGapKeys(const QStringList& keys);

    Phase phase() const { return phase_; }
    int CurrentGap() const { return CurrentGap_; }
    int RightGaps() const { return RightGaps_; }
    bool isSolved(int gap) const;
    // The caption of Start reads "&Restart" from the first accomplishment on.
    bool restartsNext() const { return restartsNext_; }
    // Once a Restart has run, open gaps show their restarted look rather than the design's.
    bool restarted() const { return restarted_; }
    // The key of the current gap, for the Solution message.
    QString SolutionKey() const { return GapKeys_.at(CurrentGap_); }

    // A gap box received the focus: it becomes current. Indices outside the gaps are ignored.
    void gapFocused(int index);

    // Start keeps what the gaps hold, solved gaps included; Restart (once the caption reads so)
    // opens and empties every gap and counts from 0. Both write the prefills into the open gaps
    // and make gap 0 current.
    StartResult Start();

    // Next: the current gap's text, trimmed of spaces, against its key.
    Judgement Next(const QString& gapText);
    // Next for a gap whose answer an exercise builds by its own rule, against the given key.
    Judgement NextAgainst(const QString& answer, const QString& key);

    // The first open gap after the current one, wrapping from the last gap to gap 0; -1 when no
    // other gap is open.
    int NextOpenGap() const;

private:
    QStringList GapKeys_;
    QStringList prefills_;
    QList<bool> solved_;
    Phase phase_ = Phase::Opened;
    int CurrentGap_ = 0;
    int RightGaps_ = 0;
    bool restartsNext_ = false;
    bool restarted_ = false;
};
