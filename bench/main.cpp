#include <benchmark/benchmark.h>

#include <QApplication>

// The refresh benchmark paints real widgets, so a Qt application runs around every benchmark.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
