#include "SimulatedPrinter.h"

// Placeholder until the simulator lands: a printer that is never there.
struct SimulatedPrinter::Impl {
};

SimulatedPrinter::SimulatedPrinter(QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Impl>())
{
}

SimulatedPrinter::~SimulatedPrinter() = default;

QString SimulatedPrinter::path() const { return {}; }
bool SimulatedPrinter::isValid() const { return false; }
QByteArray SimulatedPrinter::received() const { return {}; }
QStringList SimulatedPrinter::receivedLines() const { return {}; }
void SimulatedPrinter::clearReceived() {}
void SimulatedPrinter::sendRaw(const QByteArray&) {}
void SimulatedPrinter::sendLine(const QString&) {}
void SimulatedPrinter::sendStart() {}
void SimulatedPrinter::setStartOnOpen(bool) {}
void SimulatedPrinter::setSilent(bool) {}
void SimulatedPrinter::setOmitOk(bool) {}
void SimulatedPrinter::setChunking(Chunking) {}
void SimulatedPrinter::setCrlf(bool) {}
void SimulatedPrinter::sendJunk(int) {}
void SimulatedPrinter::hangUp() {}
void SimulatedPrinter::setTemperatures(double, double, double, double) {}
void SimulatedPrinter::setSecondExtruder(bool, double, double) {}
void SimulatedPrinter::setHeatingStep(double) {}
void SimulatedPrinter::setWaitForm(bool) {}
double SimulatedPrinter::hotendTarget() const { return 0; }
double SimulatedPrinter::bedTarget() const { return 0; }
void SimulatedPrinter::setHomingDelay(int) {}
void SimulatedPrinter::setZOffset(double) {}
double SimulatedPrinter::zOffset() const { return 0; }
double SimulatedPrinter::position(char) const { return 0; }
void SimulatedPrinter::setSdFiles(const QList<QPair<QString, int>>&) {}
QStringList SimulatedPrinter::sdFileNames() const { return {}; }
void SimulatedPrinter::setPrintStep(int) {}
bool SimulatedPrinter::isPrinting() const { return false; }
QHash<QString, QStringList> SimulatedPrinter::writtenFiles() const { return {}; }
