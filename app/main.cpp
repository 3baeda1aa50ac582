#include "app/MainWindowFactory.h"
#include "app/OpenClChoice.h"
#include "app/Startup.h"

int main(int argc, char** argv) {
    CPlaceholderWindowFactory windows;
    CNoOpenCl openCl;
    return RunQuietra(argc, argv, windows, openCl);
}
