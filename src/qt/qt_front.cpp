#include "qt/qt_front.h"

#include <QApplication>

namespace mv {
int RunQtProgram(int argc, char** argv) {
    QApplication a(argc, argv);
    return 0;
}
}  // namespace mv
