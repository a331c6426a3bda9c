/*
 * Defines the contact parameters' class and its factory through macros, without hand-written
 * logic.
 */
#include "school/tables/parameters/ParametresDor_Contact.h"

#include "school/tables/parameters/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresContact, TParametresBase)

QV_FABRIQUE_PARAMETRES_VLT(TParametresContact)

}  // namespace qv
