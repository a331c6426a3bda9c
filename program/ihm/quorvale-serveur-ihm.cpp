// The windowed server's entry (ServeurIHM.h) with its application (ApplicationServeurIHM.h).
#include "program/ihm/ApplicationServeurIHM.h"
#include "program/ihm/ServeurIHM.h"

int main(int argc, char** argv) { return qv::ExecuterServeurIHM(argc, argv, qv::FabriqueApplicationServeurIHM()); }
