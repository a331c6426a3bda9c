#include "school/stored/life/NetTableDor_Rencontre.h"

#include "core/config/JournalEvenements.h"
#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/life/TableDor_Rencontre.h"
#include "school/tables/life/TableDor_SessionRencontre.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

void TNetRencontre::ConvertirNetEnXi(const TypeNetRencontre& N, TypeRencontre& X, TRef<IErreur>& E, Integer) {
  CopierChampsNetEnXi(*this, N, X, E);
}

void TNetRencontre::ConvertirXiEnNet(const TypeRencontre& X, TypeNetRencontre& N, TRef<IErreur>& E, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, E);
  N.IdentSalle = 0;
}

void TNetRencontreKRTAvantDorvan::ConvertirNetEnXi(const TypeNetRencontreKRTAvantDorvan& N, TypeRencontre& X,
                                                   TRef<IErreur>& E, Integer AFlag) {
  CopierChampsNetEnXi(*this, N, X, E);
  if (AFlag == 2 || N.IdentMatiere == 0) return;
  const auto* Matieres = TableDeBase<TXiMatiere>();
  const Cardinal Matiere = Matieres ? Matieres->NumeroDeIdent(N.IdentMatiere) : 0;
  auto* C = ConvertisseurAvantDorvan<TConvertisseurRencontreMatiereKRTAvantDorvan>(GetConvertisseurs(),
                                                                                  CNomConvertisseurRencontreMatiere);
  if (Matiere != 0 && C) C->AjouterMatiere(N.Ident, {Matiere, N.MatiereModifieeParUtilisateur ? Matiere : 0});
}

void TConvertisseurRencontreMatiereKRTAvantDorvan::TraiterPostLecture() {
  const TRef<IServicesConversionNet> S = GetServicesConversionNet();
  const auto* Rencontres = FBase ? FBase->ChercherTable<TXiRencontre>() : nullptr;
  if (!S || !Rencontres) return;
  for (const auto& [Ident, Matiere] : FMatieres) {
    const Cardinal Rencontre = Rencontres->NumeroDeIdent(Ident);
    if (Rencontre == 0) continue;
    try {
      S->CreerRelationRencontreMatiere(FBase, Rencontre, Matiere.NumeroMatiere, Matiere.NumeroMatiereUtilisateur);
    } catch (const Exception&) {
      JournaliserExceptionIgnoree(u"TConvertisseurRencontreMatiereKRTAvantDorvan");
    }
  }
}

TNetXi* TInstanciateurRencontre::Instancier(TNetBaseDor* ANetBase) {
  TNetXi* Table = Declarer(ANetBase);
  TDictionnaireConvertisseurs* C = Table ? Table->GetConvertisseurs() : nullptr;
  if (C && ANetBase->GetProduitOrigine() == PQV_KRT && VersionInferieure(ANetBase->GetVersion(), CreerVersion({20})) &&
      !C->Get(CNomConvertisseurRencontreMatiere))
    C->AjouterTranslateur(CNomConvertisseurRencontreMatiere,
                          TRef<IInterface>(static_cast<IConvertisseurPostLecture*>(
                              Construire<TConvertisseurRencontreMatiereKRTAvantDorvan>(ANetBase->GetBaseXi()))));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(RENCONTRE, &TInstanciateurRencontre::Instancier)

}  // namespace qv
