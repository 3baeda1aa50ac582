#include "app/OpenClChoice.h"
#include "app/Startup.h"
#include "mainwindow/MainWindow.h"

int main(int argc, char** argv) {
    CZyrMainWindowFactory windows;
    CNoOpenCl openCl;
    return RunQuietra(argc, argv, windows, openCl);
}
