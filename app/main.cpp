#include "form1.h"
#include "program_identity.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    identifyProgram();
    TForm1 form;
    form.show();
    return QApplication::exec();
}
