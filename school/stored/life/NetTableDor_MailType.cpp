#include "school/stored/life/NetTableDor_MailType.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(MAILTYPE, &TInstanciateurMailTypeCP::Instancier)

}  // namespace qv
