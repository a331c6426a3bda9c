/*
 * Both queries read the one index on file, then item: the file alone selects a range of links, the
 * two fields together a single link.
 */
#include "school/tables/people/TableDor_RelationDossierInfoMedical.h"

#include "school/tables/parameters/OutilsTablesVlt.h"
#include "school/tables/people/TableDor_DossierMedical.h"
#include "school/tables/lists/TableDor_InfoMedicale.h"

namespace qv {

TCardinalDynArray TXiRelationDossierInfoMedical::GetRelationsDuDossier(Cardinal ANumeroDossierMedical) const {
  // The item is left unset in the key, so the index's second field only orders the links found.
  return NumerosParCle(*this, FIndexDossierInfo,
                       [&](TypeRelationDossierInfoMedical& L) { L.NumeroDossierMedical = ANumeroDossierMedical; });
}

Cardinal TXiRelationDossierInfoMedical::GetNumeroRelation(Cardinal ANumeroDossierMedical,
                                                          Cardinal ANumeroInfoMedicale) const {
  return ChercherParCle(*this, FIndexDossierInfo, [&](TypeRelationDossierInfoMedical& L) {
    L.NumeroDossierMedical = ANumeroDossierMedical;
    L.NumeroInfoMedicale = ANumeroInfoMedicale;
  });
}

}  // namespace qv
