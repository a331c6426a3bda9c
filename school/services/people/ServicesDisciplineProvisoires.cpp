#include "school/services/people/ServicesDisciplineProvisoires.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/ElementsDossierSupprimes.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/assessment/TableDor_Dossier.h"
#include "school/tables/assessment/TableDor_ElementDossier.h"
#include "school/tables/assessment/TableDor_ObjetDossier.h"
#include "school/tables/assessment/TableDor_ProgrammationPunition.h"
#include "school/tables/assessment/TableDor_Punition.h"
#include "school/tables/assessment/TableDor_ReportPunition.h"
#include "school/tables/assessment/TableDor_Sanction.h"
#include "school/tables/core/TableDor_Personnel.h"
#include "school/tables/core/TableDor_Professeur.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_ENREGISTREURS_(QV_SERVICES_DISCIPLINE_PROVISOIRES_)
QV_DEFINIR_CLASSE(TServiceSanctionProvisoire, TServiceEnregistreur)
QV_DEFINIR_CLASSE(TServiceDossierProvisoire, TServiceEnregistreur)

QV_DEFINIR_GETTER_SERVICE(IServiceDossier, GetServiceDossier)
QV_DEFINIR_GETTER_SERVICE(IServiceSanction, GetServiceSanction)

namespace {

// Each record of the array loses its student, the partial result by the option (raised under
// OOT_AnnulerSiErreur, the operation giving no result).
template <class TTable>
void RetirerEleves(TServicesBaseTransactionnel* AService, TBaseXi* ABase, const TCardinalDynArray& ANumeros,
                     TypeOptionOperationTableau AOption) {
  auto* Table = TableDeBase<TTable>(ABase);
  OperationTableau(AService, Table, TGenreOperationTableau::Modification, ANumeros, AOption, [&](Cardinal N) {
    ModifierChampVerifie(Table, N, &TTable::TEnregistrement::NumeroEleve, Cardinal(0));
  });
}

}  // namespace

#define QV_CHAMP_DISCIPLINE_(Classe, Table, Operation, Type, Champ)                                     \
  void Classe::Operation(Cardinal ANumero, Type AValeur) {                                             \
    ModifierChampEnregistre(u"" #Operation, TableDeBase<Table>(BaseXi()), ANumero,                     \
                            &Table::TEnregistrement::Champ, AValeur);                                  \
  }

// The sanctions.

TServiceSanctionProvisoire::TServiceSanctionProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TIServiceSanctionNonConstruit(AListeProxies, ABase) {
  Recenser<IServiceSanction>(cMasqueServiceServeurSeul);
}

QV_CHAMP_DISCIPLINE_(TServiceSanctionProvisoire, TXiSanction, ModifierPersonnel, Cardinal, NumeroPersonnel)
QV_CHAMP_DISCIPLINE_(TServiceSanctionProvisoire, TXiSanction, ModifierDateDebut, TDateTime, DateDebut)
QV_CHAMP_DISCIPLINE_(TServiceSanctionProvisoire, TXiSanction, ModifierDateFin, TDateTime, DateFin)

void TServiceSanctionProvisoire::DepersonnaliserTableau(const TCardinalDynArray& ATableauSanctions,
                                                        TypeOptionOperationTableau AOption) {
  EnregistrerTableau(u"DepersonnaliserTableau", ATableauSanctions, AOption);
  RetirerEleves<TXiSanction>(this, BaseXi(), ATableauSanctions, AOption);
}

TRef<IResultat> TServiceSanctionProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauSanctions,
                                                             TypeOptionOperationTableau AOption) {
  EnregistrerTableau(u"SupprimerTableau", ATableauSanctions, AOption);
  return SupprimerAvecCascade<TXiSanction>(this, BaseXi(), ATableauSanctions, AOption,
                                           [&](Cardinal N) { SupprimerElementsDossierDe(BaseXi(), N, GE_Sanction); });
}

TRef<IResultat> TServiceSanctionProvisoire::SupprimerToutes(TypeOptionOperationTableau AOption) {
  Enregistrer(u"SupprimerToutes", {double(AOption)});
  return SupprimerAvecCascade<TXiSanction>(this, BaseXi(), TableDeBase<TXiSanction>(BaseXi())->ListeNumeros(), AOption,
                                           [&](Cardinal N) { SupprimerElementsDossierDe(BaseXi(), N, GE_Sanction); });
}

// The dossiers.

TServiceDossierProvisoire::TServiceDossierProvisoire(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TIServiceDossierNonConstruit(AListeProxies, ABase) {
  Recenser<IServiceDossier>(cMasqueServiceServeurSeul);
}

void TServiceDossierProvisoire::CreerPourElementDeGenre(TypeGenreElementDossier AGenreElementDossier,
                                                        Cardinal ANumeroElementDossier, Cardinal ANumeroObjetDossier,
                                                        Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) {
  Enregistrer(u"CreerPourElementDeGenre", {double(AGenreElementDossier), double(ANumeroElementDossier),
                                           double(ANumeroObjetDossier), double(ANumeroProfesseur)});
  ANumeroCree = 0;
  Cardinal Eleve = 0;
  TDateTime Date = 0;
  if (AGenreElementDossier == GE_Punition) {
    VerifierReference<TXiPunition>(BaseXi(), ANumeroElementDossier, false);
    const TypePunition P = TableDeBase<TXiPunition>(BaseXi())->Lire(ANumeroElementDossier);
    Eleve = P.NumeroEleve;
    Date = P.DateDemande;
  } else if (AGenreElementDossier == GE_Sanction) {
    VerifierReference<TXiSanction>(BaseXi(), ANumeroElementDossier, false);
    const TypeSanction S = TableDeBase<TXiSanction>(BaseXi())->Lire(ANumeroElementDossier);
    Eleve = S.NumeroEleve;
    Date = S.DateDemande;
  } else {
    TIServiceDossierNonConstruit::CreerPourElementDeGenre(AGenreElementDossier, ANumeroElementDossier,
                                                          ANumeroObjetDossier, ANumeroProfesseur, ANumeroCree);
  }
  VerifierReference<TXiObjetDossier>(BaseXi(), ANumeroObjetDossier, false);
  const TypeGenreCategorieDossier Categorie =
      TableDeBase<TXiObjetDossier>(BaseXi())->Lire(ANumeroObjetDossier).GenreCategorieDossier;
  DansTransaction(this, [&] {
    const Cardinal Dossier = CreerArticleVide(TableDeBase<TXiDossier>(BaseXi()), [&](TypeDossier& D) {
      D.GenreCategorieDossier = Categorie;
      D.NumeroEleve = Eleve;
      D.NumeroObjetDossier = ANumeroObjetDossier;
      D.NumeroProfesseur = ANumeroProfesseur;
      D.DateDossier = Date;
    });
    CreerArticleVide(TableDeBase<TXiElementDossier>(BaseXi()), [&](TypeElementDossier& E) {
      E.NumeroDossier = Dossier;
      E.GenreElement = AGenreElementDossier;
      E.NumeroElement = ANumeroElementDossier;
    });
    ANumeroCree = Dossier;
  });
}

QV_CHAMP_DISCIPLINE_(TServiceDossierProvisoire, TXiDossier, ModifierPersonnel, Cardinal, NumeroPersonnel)
QV_CHAMP_DISCIPLINE_(TServiceDossierProvisoire, TXiDossier, ModifierProfesseur, Cardinal, NumeroProfesseur)
#undef QV_CHAMP_DISCIPLINE_

TRef<IResultat> TServiceDossierProvisoire::ModifierObjetDossierTableau(const TCardinalDynArray& ATableauDossiers,
                                                                      Cardinal ANumeroObjetDossier,
                                                                      TypeOptionOperationTableau AOption) {
  EnregistrerTableau(u"ModifierObjetDossierTableau", ATableauDossiers, AOption);
  VerifierReference<TXiObjetDossier>(BaseXi(), ANumeroObjetDossier);
  auto* Dossiers = TableDeBase<TXiDossier>(BaseXi());
  return OperationTableau(this, Dossiers, TGenreOperationTableau::Modification, ATableauDossiers, AOption,
                          [&](Cardinal N) {
                            ModifierChampVerifie(Dossiers, N, &TypeDossier::NumeroObjetDossier, ANumeroObjetDossier);
                          });
}

void TServiceDossierProvisoire::Supprimer(Cardinal ANumeroDossier) {
  Enregistrer(u"Supprimer", {double(ANumeroDossier)});
  auto* Elements = TableDeBase<TXiElementDossier>(BaseXi());
  SupprimerArticleAvecCascade(this, TableDeBase<TXiDossier>(BaseXi()), ANumeroDossier, false, [&] {
    for (const Cardinal E : Elements->GetListeElementsDeDossier(ANumeroDossier)) SupprimerArticleVerifie(Elements, E);
  });
}

TRef<IResultat> TServiceDossierProvisoire::SupprimerTableau(const TCardinalDynArray& ATableauDossiers,
                                                            TypeOptionOperationTableau AOption) {
  EnregistrerTableau(u"SupprimerTableau", ATableauDossiers, AOption);
  auto* Elements = TableDeBase<TXiElementDossier>(BaseXi());
  return SupprimerAvecCascade<TXiDossier>(this, BaseXi(), ATableauDossiers, AOption, [&](Cardinal N) {
    for (const Cardinal E : Elements->GetListeElementsDeDossier(N)) SupprimerArticleVerifie(Elements, E);
  });
}

void CreerServicesDisciplineProvisoires(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) {
  QV_CREER_ENREGISTREURS_(QV_SERVICES_DISCIPLINE_PROVISOIRES_)
}

QV_SERVICE_LOCAL(TServiceSanctionProvisoire)
QV_SERVICE_LOCAL(TServiceDossierProvisoire)

}  // namespace qv
