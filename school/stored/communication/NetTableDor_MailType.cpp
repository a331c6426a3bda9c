/*
 * Registers the MAILTYPE stored table through the Instancier function of TInstanciateurMailTypeCP.
 */
#include "school/stored/communication/NetTableDor_MailType.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(MAILTYPE, &TInstanciateurMailTypeCP::Instancier)

}  // namespace qv
