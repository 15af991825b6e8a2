// The simulated printer as a program to run beside the application: it
// prints the device to open and every line it receives.

#include "sim/SimulatedPrinter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A connected socket pair: the signal handler writes to end 1 and the event loop watches end 0. It
// is global because a signal handler gets no context of its own.
int signalPipe[2] = { -1, -1 };

// A signal can interrupt the program anywhere, so the handler only calls write(), which is allowed
// there. Quitting Qt from here is not, and is left to the notifier in main().
void onSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
}

// "CUBE.GCO:1234,LEVEL.GCO:99"; the size follows the last colon.
bool parseFiles(const QString& text, QList<QPair<QString, int>>& files)
{
    // Empty parts are skipped, so a trailing comma does no harm and an empty text gives an empty
    // list.
    for (const QString& item : text.split(',', Qt::SkipEmptyParts)) {
        const int colon = item.lastIndexOf(':');
        bool ok = false;
        // The colon must follow at least one character: ":5" is refused, while "A:B:7" gives the
        // name "A:B" and the size 7. Without a colon, ok stays false.
        const int size = colon > 0 ? item.mid(colon + 1).toInt(&ok) : 0;
        if (!ok || size < 0)
            return false;
        files.append({ item.left(colon), size });
    }
    return true;
}

// Flushed after each line, so a program reading the output through a pipe sees it at once.
void say(const QByteArray& text)
{
    std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("printer-sim");

    QCommandLineParser parser;
    parser.setApplicationDescription("A simulated printer on a pseudo-terminal.");
    parser.addHelpOption();
    const QCommandLineOption linkOption(
        "link", "Also make the device reachable as PATH (a symbolic link).", "PATH");
    const QCommandLineOption filesOption("files", "Files on the SD card, as NAME:SIZE,...", "LIST");
    parser.addOption(linkOption);
    parser.addOption(filesOption);
    parser.process(app);

    QList<QPair<QString, int>> files;
    if (parser.isSet(filesOption) && !parseFiles(parser.value(filesOption), files)) {
        std::fprintf(stderr, "printer-sim: --files expects NAME:SIZE,...\n");
        // 2 stands for wrong usage; failures of the system calls below return 1.
        return 2;
    }

    SimulatedPrinter printer;
    if (!printer.isValid()) {
        std::fprintf(stderr, "printer-sim: cannot open a pseudo-terminal\n");
        return 1;
    }
    printer.setSdFiles(files);

    const QString link = parser.value(linkOption);
    if (!link.isEmpty()) {
        // Only a symbolic link is replaced, including a dangling one from an earlier run. A
        // regular file of that name stays, and symlink() then fails.
        const QFileInfo existing(link);
        if (existing.isSymLink())
            ::unlink(QFile::encodeName(link).constData());
        if (::symlink(QFile::encodeName(printer.path()).constData(), QFile::encodeName(link).constData())
            != 0) {
            std::perror(qPrintable("printer-sim: cannot create " + link));
            return 1;
        }
    }

    // Created before the handlers are installed, so a signal never finds the descriptors still at
    // -1.
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
        std::perror("printer-sim: socketpair");
        return 1;
    }
    struct sigaction action { };
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    QSocketNotifier signalNotifier(signalPipe[0], QSocketNotifier::Read);
    QObject::connect(&signalNotifier, &QSocketNotifier::activated, &app, [] { QCoreApplication::quit(); });

    QObject::connect(
        &printer, &SimulatedPrinter::lineReceived, [](const QByteArray& line) { say("> " + line); });
    QObject::connect(&printer, &SimulatedPrinter::portOpened, [] { say("# port opened"); });
    QObject::connect(&printer, &SimulatedPrinter::portClosed, [] { say("# port closed"); });

    say("Open " + QFile::encodeName(printer.path()));
    if (!link.isEmpty())
        say("Linked as " + QFile::encodeName(link));

    // SIGINT and SIGTERM end this call through the notifier, so the clean-up below runs for them
    // too.
    const int result = app.exec();

    // Remove the link only while it still points at our device.
    if (!link.isEmpty() && QFileInfo(link).symLinkTarget() == printer.path())
        ::unlink(QFile::encodeName(link).constData());
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    return result;
}
