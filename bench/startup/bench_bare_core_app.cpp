// The yardstick of lunarconv-cli's start: a bare QCoreApplication that prints one line and
// ends, as the command does for one date (scripts/bench-cli).
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    std::puts("2001-06-21\t2001-06-21\t星期四\t90\t5\tfalse\t1\t辛巳\t五月\t初一\t蛇\t夏至\t\t");
    return 0;
}
