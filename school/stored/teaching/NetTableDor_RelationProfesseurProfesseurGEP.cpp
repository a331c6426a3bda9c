/*
 * Reads the older links between teachers and GEP teachers, then registers the instantiator. The
 * conversion relies wholly on the shared field copy, so a field it does not cover would need its
 * own assignment after that call.
 */
#include "school/stored/teaching/NetTableDor_RelationProfesseurProfesseurGEP.h"

#include "school/tables/core/TableDor_Professeur.h"
#include "school/tables/core/TableDor_ProfesseurGEP.h"
#include "school/tables/timetable/TableDor_RelationProfesseurProfesseurGEP.h"

namespace qv {

void TNetRelationProfesseurProfesseurGEPKRTAvantDorvan::ConvertirNetEnXi(
    const TypeNetRelationProfesseurProfesseurGEPKRTAvantDorvan& ANet, TypeRelationProfesseurProfesseurGEP& AXi,
    TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONPROFESSEURPROFESSEURGEP, &TInstanciateurRelationProfesseurProfesseurGEP::Instancier)

}  // namespace qv
