#include "school/stored/life/NetTableCP_DozeZod.h"

#include "common/TableCP_DozeZod.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(DOZEZOD, &TInstanciateurDozeZodEcole::Instancier)

}  // namespace qv
