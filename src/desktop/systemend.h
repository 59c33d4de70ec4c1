// The system ending the program: SIGTERM (the session or a service manager stopping it),
// SIGINT (Ctrl+C in a terminal) and SIGHUP (its terminal gone), turned into a Qt signal on
// the user-interface thread. The handlers only write the signal's number into a socket
// pair, which is all a signal handler may safely do; the event loop reads it from there.
//
// One watcher at a time; while it lives it owns the three signals, and it gives them back
// to their default action when it goes.
#pragma once

#include <QObject>
#include <QSocketNotifier>

#include <memory>

class TSystemEnd : public QObject {
    Q_OBJECT

  public:
    explicit TSystemEnd(QObject* parent = nullptr);
    ~TSystemEnd() override;

  signals:
    // The system asks the program to end, by that signal.
    void Ended(int signal);

  private:
    void receive();

    std::unique_ptr<QSocketNotifier> notifier_;
};
