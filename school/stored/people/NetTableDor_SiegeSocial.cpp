/*
 * Ties the stored name SIEGESOCIAL to its Instancier, with the insurance company and address
 * tables included.
 */
#include "school/stored/people/NetTableDor_SiegeSocial.h"

#include "school/tables/people/TableDor_SiegeSocial.h"
#include "school/tables/lists/TableDor_CompagnieAssurance.h"
#include "school/tables/lists/TableDor_Coordonnees.h"

namespace qv {

QV_INSTANCIATEUR_NET_DOR(SIEGESOCIAL, &TInstanciateurSiegeSocial::Instancier)

}  // namespace qv
