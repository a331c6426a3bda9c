/*
 * Registers the instantiator for the PROFESSION stored name.
 */
#include "school/stored/assessment/NetTableDor_Profession.h"

#include "school/tables/contacts/TableDor_Profession.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(PROFESSION, &TInstanciateurProfession::Instancier)

}  // namespace qv
