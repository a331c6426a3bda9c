/*
 * Converts the medical-file links of older bases with a plain field copy, and ties the stored name
 * to its instantiator.
 */
#include "school/stored/people/NetTableDor_RelationDossierInfoMedical.h"

#include "school/tables/people/TableDor_RelationDossierInfoMedical.h"
#include "school/tables/people/TableDor_DossierMedical.h"
#include "school/tables/lists/TableDor_InfoMedicale.h"

namespace qv {

void TNetRelationDossierInfoMedicalVLTAvant11_0_0::ConvertirNetEnXi(
    const TypeNetRelationDossierInfoMedicalVLTAvant11_0_0& N, TypeRelationDossierInfoMedical& X, TRef<IErreur>& E,
    Integer) {
  // The flag is unnamed and unused, so the copy is the same whatever its value.
  CopierChampsNetEnXi(*this, N, X, E);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONDOSSIERINFOMEDICAL, &TInstanciateurRelationDossierInfoMedical::Instancier)

}  // namespace qv
