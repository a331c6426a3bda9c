/*
 * Converts the older timetabling links between the two teacher tables with a plain field copy, and
 * registers the table's instantiator.
 */
#include "school/stored/people/NetTableDor_RelationProfesseurProfesseurGEP.h"

#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_ProfesseurGEP.h"
#include "school/tables/people/TableDor_RelationProfesseurProfesseurGEP.h"

namespace qv {

void TNetRelationProfesseurProfesseurGEPKRTAvantDorvan::ConvertirNetEnXi(
    const TypeNetRelationProfesseurProfesseurGEPKRTAvantDorvan& ANet, TypeRelationProfesseurProfesseurGEP& AXi,
    TRef<IErreur>& AErreur, Integer) {
  // Errors met by the copy go out through AErreur; nothing is adjusted afterwards.
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONPROFESSEURPROFESSEURGEP, &TInstanciateurRelationProfesseurProfesseurGEP::Instancier)

}  // namespace qv
