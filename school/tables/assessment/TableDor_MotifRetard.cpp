/*
 * Defines the class of the MotifRetard table, applies the factory macro to it and recognises its
 * predefined labels.
 */
#include "school/tables/assessment/TableDor_MotifRetard.h"

#include "school/tables/assessment/OrigineDeLibelle.h"
#include "school/tables/core/FabriqueTablesVlt.h"
#include "school/tables/contacts/TableDor_LettreType.h"

namespace qv {

QV_DEFINIR_CLASSE(TXiMotifRetard, TXiMotifRetard_Base)

TypeOrigineCreationMotifRetard TXiMotifRetard::OrigineDeLibelle(StringView ALibelle) {
  static constexpr const char16_t* cLibelles[] = {
      u"CONVOCATION ADMINISTRATIVE", u"DIVERS",          u"PROBLEME DE REVEIL",   u"PROBLEME DE TRANSPORT",
      u"RAISONS FAMILIALES",         u"RDV ASSISTANTE SOCIALE", u"RDV COP",       u"RDV MEDECIN SCOLAIRE",
      u"RDV MEDICAL EXTERIEUR",      u"REUNION (AUTRE)", u"REUNION DELEGUE",      u"REUNION FSE",
      u"SANS EXCUSES"};
  // Ties the thirteen labels to the last example origin, so that adding to the end of one side
  // alone stops the build. Only the count is checked: the labels must also stay in the order of
  // the origins.
  static_assert(std::size(cLibelles) == OCMR_Expl_SansExcuses);
  return OrigineDeLibellePredefini(ALibelle, cLibelles, OCMR_UtilisateurRetard);
}

QV_FABRIQUE_TABLE_VLT(TXiMotifRetard)

}  // namespace qv
