/*
 * Expands the class-definition and factory macros for TParametresContact, whose parent is
 * TParametresBase.
 */
#include "school/tables/core/ParametresDor_Contact.h"

#include "school/tables/core/FabriqueTablesVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametresContact, TParametresBase)

QV_FABRIQUE_PARAMETRES_VLT(TParametresContact)

}  // namespace qv
