// Starts the application as the program does, then saves a picture of the main
// window for each tab, at its design size and enlarged.
#include "ui/kit/scaleableTabPanel.h"
#include "ui/main/App.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTextStream>
#include <cstdio>

namespace {

void settle()
{
    for (int round = 0; round < 5; ++round)
        QApplication::processEvents();
}

bool saveTabs(MainWindow& window, const QString& directory, const QString& suffix)
{
    static const char* const tabs[] = { "get-started", "print", "advanced" };
    bool ok = true;
    for (int tab = 0; tab < 3; ++tab) {
        window.MainTabs()->setValue(tab);
        settle();
        const QString path
            = QDir(directory).filePath(QStringLiteral("main-%1%2.png").arg(QLatin1String(tabs[tab]), suffix));
        const bool saved = window.grab().save(path);
        QTextStream(stdout) << (saved ? "saved " : "FAILED ") << path << '\n';
        ok = ok && saved;
    }
    window.MainTabs()->setValue(0);
    return ok;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QString directory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(directory);

    App app([] { return &MainWindow::instance(); });
    app.Event_Open();
    MainWindow& window = MainWindow::instance();
    settle();

    bool ok = saveTabs(window, directory, QString());
    window.resize(window.width() * 3 / 2, window.height() * 3 / 2);
    settle();
    ok = saveTabs(window, directory, QStringLiteral("-large")) && ok;
    return ok ? 0 : 1;
}
