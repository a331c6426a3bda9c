#include "school/stored/people/NetTableDor_ProfesseurGEP.h"

#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/tables/core/TableDor_DisciplineGEP.h"
#include "school/tables/core/TableDor_EtablissementBase.h"
#include "school/tables/core/TableDor_ProfesseurGEP.h"

namespace qv {

void TNetProfesseurGEPKRTAvant1600::ConvertirNetEnXi(const TypeNetProfesseurGEPKRTAvant1600& ANet, TypeProfesseurGEP& AXi,
                                                     TRef<IErreur>& AErreur, Integer) {
  AXi.Ident = ANet.Ident;
  ChampNetEnXi(ANet.NumeroIndividu, AXi.NumeroIndividu);
  AXi.NumeroDiscipline =
      IdentVersNumero<TXiDisciplineGEP>(ANet.IdentDiscipline, false, AErreur, u"IdentDiscipline", ANet.Ident);
  ChampNetEnXi(ANet.Nom, AXi.Nom);
  ChampNetEnXi(ANet.Prenom, AXi.Prenom);
  ChampNetEnXi(ANet.Abreviation, AXi.Abreviation);
  AXi.Sexe = ANet.Sexe;
  AXi.Traite = ANet.Traite;
  const Cardinal Ident = IdentEtablissementBaseKRTAvant1600(GetConvertisseurs(), ANet.IdentEtablissement);
  AXi.NumeroEtablissementBase =
      IdentVersNumero<TXiEtablissementBase>(Ident, true, AErreur, u"IdentEtablissement", ANet.Ident);
  AXi.TypeRessourceProf = ANet.TypeRessourceProf;
  ChampNetEnXi(ANet.Fonction, AXi.Fonction);
}

QV_INSTANCIATEUR_NET_DOR(PROFESSEURGEP, &TInstanciateurProfesseurGEP::Instancier)

}  // namespace qv
