#include "school/services/assessment/ServicesAppreciationsTextes.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/tables/assessment/TableDor_AppreciationAnnuelle.h"
#include "school/tables/assessment/TableDor_AppreciationGenerique.h"
#include "school/tables/assessment/TableDor_FamilleGenerique.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceAppreciationAnnuelle, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceAppreciationGenerique, TServicesBaseTransactionnel)

TServiceAppreciationAnnuelle::TServiceAppreciationAnnuelle(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceAppreciationAnnuelle)) {}

void TServiceAppreciationAnnuelle::CreerSurModele(const TypeAppreciationAnnuelle& AAppreciationAnnuelle,
                                                  Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AAppreciationAnnuelle);
}

void TServiceAppreciationAnnuelle::Creer(Cardinal ANumeroEleve, Cardinal ANumeroMetaMatiere, Cardinal ANumeroNiveau,
                                         Cardinal ANumeroService, const String& ALibelle, Cardinal& ANumeroCree) {
  VerifierReference<TXiEleve>(BaseXi(), ANumeroEleve, false);
  VerifierReference<TXiMetaMatiere>(BaseXi(), ANumeroMetaMatiere, true);
  VerifierReference<TXiNiveau>(BaseXi(), ANumeroNiveau, false);
  VerifierReference<TXiService>(BaseXi(), ANumeroService, true);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeAppreciationAnnuelle& A) {
    A.NumeroEleve = ANumeroEleve;
    A.NumeroMetaMatiere = ANumeroMetaMatiere;
    A.NumeroNiveau = ANumeroNiveau;
    A.NumeroService = ANumeroService;
    A.Libelle = ALibelle;
  });
}

void TServiceAppreciationAnnuelle::Modifier(Cardinal ANumeroAppreciationAnnuelle,
                                            const TypeAppreciationAnnuelle& AAppreciationAnnuelle) {
  ModifierSurModeleGardantIdent(FTable, ANumeroAppreciationAnnuelle, AAppreciationAnnuelle);
}

void TServiceAppreciationAnnuelle::ModifierLibelle(Cardinal ANumeroAppreciationAnnuelle, const String& ALibelle) {
  ModifierArticleExistant(FTable, ANumeroAppreciationAnnuelle, [&](TypeAppreciationAnnuelle& A) { A.Libelle = ALibelle; });
}

void TServiceAppreciationAnnuelle::Supprimer(Cardinal ANumeroAppreciationAnnuelle) {
  SupprimerArticleVerifie(FTable, ANumeroAppreciationAnnuelle);
}

TServiceAppreciationGenerique::TServiceAppreciationGenerique(TListeProxiesServicesInvocables* AListeProxies,
                                                             TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceAppreciationGenerique)) {}

void TServiceAppreciationGenerique::CreerSurModele(const TypeAppreciationGenerique& AAppreciationGenerique,
                                                   Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AAppreciationGenerique);
}

void TServiceAppreciationGenerique::Creer(Cardinal ANumeroFamilleGenerique, const String& ALibelle,
                                          Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) {
  VerifierReference<TXiFamilleGenerique>(BaseXi(), ANumeroFamilleGenerique, false);
  VerifierReference<TXiProfesseur>(BaseXi(), ANumeroProfesseur, true);
  ANumeroCree = CreerArticleVide(FTable, [&](TypeAppreciationGenerique& A) {
    A.NumeroFamilleGenerique = ANumeroFamilleGenerique;
    A.Libelle = ALibelle;
    A.NumeroProfesseur = ANumeroProfesseur;
  });
}

void TServiceAppreciationGenerique::ModifierLibelle(Cardinal ANumeroAppreciationGenerique, const String& ALibelle) {
  ModifierArticleExistant(FTable, ANumeroAppreciationGenerique,
                          [&](TypeAppreciationGenerique& A) { A.Libelle = ALibelle; });
}

void TServiceAppreciationGenerique::Supprimer(Cardinal ANumeroAppreciationGenerique, Boolean) {
  SupprimerArticleVerifie(FTable, ANumeroAppreciationGenerique);
}

TRef<IResultat> TServiceAppreciationGenerique::SupprimerTableau(const TCardinalDynArray& ATableauAppreciationGeneriques,
                                                                TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauAppreciationGeneriques, AOption,
                                  [this](Cardinal N) { Supprimer(N, false); });
}

QV_SERVICE_LOCAL(TServiceAppreciationAnnuelle)
QV_SERVICE_LOCAL(TServiceAppreciationGenerique)

}  // namespace qv
