/*
 * Converts the national subjects' records of the timetabling product's bases below 16 and
 * registers the table's instantiator.
 */
#include "school/stored/teaching/NetTableDor_MatiereGEP.h"

#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"

namespace qv {

void TNetMatiereGEPKRTAvant1600::ConvertirNetEnXi(const TypeNetMatiereGEPKRTAvant1600& ANet, TypeMatiereGEP& AXi,
                                                  TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, ANet, AXi, AErreur);
  // Two steps: the stored establishment ident is first translated through the base's converters,
  // then resolved to a number. The establishment is required.
  const Cardinal Ident = IdentEtablissementBaseKRTAvant1600(GetConvertisseurs(), ANet.IdentEtablissement);
  AXi.NumeroEtablissementBase =
      IdentVersNumero<TXiEtablissementBase>(Ident, true, AErreur, u"IdentEtablissement", ANet.Ident);
}

QV_INSTANCIATEUR_NET_DOR(MATIEREGEP, &TInstanciateurMatiereGEP::Instancier)

}  // namespace qv
