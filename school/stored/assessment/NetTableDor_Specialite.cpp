/*
 * Takes the specialities' conversions from the schema's macro, adds the current layout's copies,
 * which leave deletions out, and ties the stored name to its instantiator.
 */
#include "school/stored/assessment/NetTableDor_Specialite.h"

#include "school/tables/assessment/TableDor_Orientation.h"
#include "school/tables/life/TableDor_SecteurDActivite.h"
#include "school/tables/assessment/TableDor_Specialite.h"

namespace qv {

QV_CONVERSIONS_Specialite
QV_COPIES_SANS_SUPPRESSION(TNetSpecialite, TypeNetSpecialite, TypeSpecialite)

QV_INSTANCIATEUR_NET_DOR(SPECIALITE, &TInstanciateurSpecialite::Instancier)

}  // namespace qv
