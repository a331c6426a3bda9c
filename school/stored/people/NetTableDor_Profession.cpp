/*
 * Registers the professions' instantiator under the stored name PROFESSION.
 */
#include "school/stored/people/NetTableDor_Profession.h"

#include "school/tables/people/TableDor_Profession.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(PROFESSION, &TInstanciateurProfession::Instancier)

}  // namespace qv
