// The windowed server's entry (ServeurIHM.h).
#include "program/ihm/ServeurIHM.h"

int main(int argc, char** argv) { return qv::ExecuterServeurIHM(argc, argv); }
