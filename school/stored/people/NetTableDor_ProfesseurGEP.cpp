/*
 * Turns the timetabling product's older imported teachers into current records and registers the
 * table's instantiator.
 */
#include "school/stored/people/NetTableDor_ProfesseurGEP.h"

#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/lists/TableDor_DisciplineGEP.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/people/TableDor_ProfesseurGEP.h"

namespace qv {

void TNetProfesseurGEPKRTAvant1600::ConvertirNetEnXi(const TypeNetProfesseurGEPKRTAvant1600& ANet, TypeProfesseurGEP& AXi,
                                                     TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // The stored ident belongs to that product's own establishments, so it must be translated before
  // the lookup among the base establishments.
  const Cardinal Ident = IdentEtablissementBaseKRTAvant1600(GetConvertisseurs(), ANet.IdentEtablissement);
  // The reference is required (true); the field name and the teacher's ident go along for the
  // error.
  AXi.NumeroEtablissementBase =
      IdentVersNumero<TXiEtablissementBase>(Ident, true, AErreur, u"IdentEtablissement", ANet.Ident);
  AXi.TypeRessourceProf = ANet.TypeRessourceProf;
}

QV_INSTANCIATEUR_NET_DOR(PROFESSEURGEP, &TInstanciateurProfesseurGEP::Instancier)

}  // namespace qv
