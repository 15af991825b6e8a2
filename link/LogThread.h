#pragma once

#include <QThread>
#include <functional>

// A worker thread that runs one given body each time it is started, and
// ends when the body returns.
class LogThread : public QThread {
    Q_OBJECT
public:
    explicit LogThread(std::function<void()> body, QObject* parent = nullptr);

protected:
    void run() override;

private:
    std::function<void()> m_body;
};
