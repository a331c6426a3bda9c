/*
 * Maintains three small reference tables: each service creates and edits rows of its own table
 * and, before deleting one, moves the rows that use it to a replacement or to none. The numbers of
 * those dependent rows are read straight from their tables, but the changes go through the
 * services that own them, reached by the proxy list. Deletions and the matching of modalities run
 * inside DansTransaction, because they write to several tables. TraiterCorrespondances stands
 * apart: it pairs modalities with staged ones by code in two passes, and the second relies on the
 * links and marks the first has stored.
 */
#include "school/services/teaching/ServicesPonderationsModalites.h"

#include <algorithm>

#include "core/base/Chaines.h"
#include "core/ordres/OrdreInvocationService.h"
#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/timetable/I_ServiceRelationMatiereMEF.h"
#include "school/services/teaching/ServiceServicePrevisionnel.interface.h"
#include "school/services/core/I_ServicesStructuresPRV.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/services/teaching/ServiceSaisiePrecision.interface.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/lists/TableDor_Modalite.h"
#include "school/tables/lists/TableDor_ModaliteGEP.h"
#include "school/tables/lists/TableDor_ModaliteService.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/teaching/TableDor_SaisiePrecision.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"
#include "services/ResultatsServices.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServicePonderation, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceModalite, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceModaliteService, TServiceDorvan)


namespace {

// The article of ATable whose code equals ACode ignoring case, the first in number order; 0 when
// none.
template <class TTable>
Cardinal ChercherParCodeSansCasse(const TTable& ATable, const String& ACode) {
  // Codes are not assumed to be unique: with duplicates the first number wins, so repeated lookups
  // agree. Callers must test for 0 before using the result as an article number.
  const TCardinalDynArray L = NumerosArticlesTels(
      ATable, [&](const typename TTable::TEnregistrement& R) { return ComparerChainesSansCasse(R.Code, ACode) == 0; });
  return L.empty() ? 0 : L.front();
}

}  // namespace

// ---- Weightings

TServicePonderation::TServicePonderation(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                         TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServicePonderation)) {}

// Both ways of creating a weighting end here, so the zero test covers both, and it runs before the
// table is touched.
void TServicePonderation::CreerSurModele(const TypePonderation& APonderation, Cardinal& ANumeroCree) {
  if (APonderation.Denominateur == 0) LeverModificationImpossible(FTable);
  TypePonderation P = APonderation;
  ANumeroCree = FTable->Creer(P);
}

void TServicePonderation::Creer(Double ANumerateur, Double ADenominateur, Boolean ADepuisSTSWEB,
                                Cardinal& ANumeroCree) {
  TypePonderation P;
  // The table's defaults go in first, so a field without a parameter here still has a defined
  // value.
  FTable->InitialiserContenu(P);
  P.Numerateur = ANumerateur;
  P.Denominateur = ADenominateur;
  P.DepuisSTSWEB = ADepuisSTSWEB;
  CreerSurModele(P, ANumeroCree);
}

void TServicePonderation::ModifierNumerateur(Cardinal ANumeroPonderation, Double ANumerateur) {
  ModifierArticleVerifie(FTable, ANumeroPonderation, [&](TypePonderation& P) {
    // The denominator tested is the stored one, since no new one is given: on a stored 3/0, asking
    // for numerator 1 is refused and the 3 stays.
    if (P.Denominateur == 0) LeverModificationImpossible(FTable);
    P.Numerateur = ANumerateur;
  });
}

// Keeps the stored numerator and hands both values to ModifierNumerateurDenominateur, which tests
// the new denominator and not the stored one. A stored 1/0 is thus not stopped by the zero test
// when it is to become 1/2, while ModifierNumerateur refuses that row.
void TServicePonderation::ModifierDenominateur(Cardinal ANumeroPonderation, Double ADenominateur) {
  TypePonderation P;
  FTable->LireArticleExistant(ANumeroPonderation, P);
  ModifierNumerateurDenominateur(ANumeroPonderation, P.Numerateur, ADenominateur);
}

// Uses ModifierArticleExistant, unlike the numerator and denominator, because this flag may change
// on the main weighting too.
void TServicePonderation::ModifierDepuisSTSWEB(Cardinal ANumeroPonderation, Boolean ADepuisSTSWEB) {
  ModifierArticleExistant(FTable, ANumeroPonderation, [&](TypePonderation& P) { P.DepuisSTSWEB = ADepuisSTSWEB; });
}

TRef<IResultat> TServicePonderation::ModifierDepuisSTSWEBTableau(const TCardinalDynArray& ATableauPonderations,
                                                                 Boolean ADepuisSTSWEB,
                                                                 TypeOptionOperationTableau AOption) {
  // Each number goes through the single-row method, so its checks hold here as well; AOption
  // governs what an error does to the rest.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauPonderations, AOption,
                          [&](Cardinal N) { ModifierDepuisSTSWEB(N, ADepuisSTSWEB); });
}

void TServicePonderation::ModifierNumerateurDenominateur(Cardinal ANumeroPonderation, Double ANumerateur,
                                                         Double ADenominateur) {
  ModifierArticleVerifie(FTable, ANumeroPonderation, [&](TypePonderation& P) {
    // Raised before either field is assigned, so the two values change together or not at all.
    if (ADenominateur == 0) LeverModificationImpossible(FTable);
    P.Numerateur = ANumerateur;
    P.Denominateur = ADenominateur;
  });
}

// Both checks come before the transaction, so a weighting that may not go leaves the dependent
// rows untouched. D is the main weighting that takes over, W the one to delete.
void TServicePonderation::Supprimer(Cardinal ANumeroPonderation) {
  VerifierReference<TXiPonderation>(BaseXi(), ANumeroPonderation, false);
  TServicesBase::VerifierArticleSupprimable(FTable, ANumeroPonderation);
  const Cardinal D = FTable->NumeroPonderationPrincipale();
  const Cardinal W = ANumeroPonderation;
  DansTransaction(this, [&] {
    TBaseXi* Base = BaseXi();
    const TListeProxiesServicesInvocables* L = ListeProxies();
    const TCardinalDynArray Cours = TableDeBase<TXiCours>(Base)->NumerosCoursDePonderation(W);
    // The course service returns what it could not change. A non-empty answer raises here, inside
    // the transaction, before the other tables are handled.
    if (!Cours.empty() && !GetServiceCours(L)->ModifierPonderation(Cours, D, DomaineAnneeComplete).empty())
      LeverModificationImpossible(FTable);
    // The remaining four tables are handed over without a test for an empty list, and with the
    // option that cancels on error.
    ServiceRecense<IServiceRelationMatiereMEF>(L)->ModifierPonderationTableau(
        TableDeBase<TXiRelationMatiereMEF>(Base)->NumerosDePonderation(W), D, OOT_AnnulerSiErreur);
    ServiceRecense<IServiceServicePrevisionnel>(L)->ModifierPonderationTableau(
        TableDeBase<TXiServicePrevisionnel>(Base)->NumerosDePonderation(W), D, OOT_AnnulerSiErreur);
    ServiceRecense<IServiceStructurePRV>(L)->ModifierPonderationTableau(
        TableDeBase<TXiStructurePRV>(Base)->NumerosDePonderation(W), D, OOT_AnnulerSiErreur);
    GetServiceSaisiePrecision(L)->ModifierPonderationTableau(
        TableDeBase<TXiSaisiePrecision>(Base)->PrecisionsDePonderation(W), D, OOT_AnnulerSiErreur);
    // Comes last, once the dependent rows have been given D; earlier, they would still name the
    // row being removed.
    FTable->Supprimer(W);
  });
}

// ---- Modalities

TServiceModalite::TServiceModalite(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                   TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceModalite)) {}

void TServiceModalite::CreerSurModele(const TypeModalite& AModalite, Cardinal& ANumeroCree) {
  TypeModalite M = AModalite;
  ANumeroCree = FTable->Creer(M);
}

void TServiceModalite::Creer(Cardinal ANumeroModaliteGEP, TypeOrigineCreationModalite AOrigineCreation,
                             const String& ACode, const String& ALibelle, Cardinal& ANumeroCree) {
  TypeModalite M;
  FTable->InitialiserContenu(M);
  // The staged number is stored as given, without the reference check of ModifierModaliteGEP;
  // TraiterCorrespondances passes one it has just read.
  M.NumeroModaliteGEP = ANumeroModaliteGEP;
  M.OrigineCreation = AOrigineCreation;
  M.Code = ACode;
  M.Libelle = ALibelle;
  ANumeroCree = FTable->Creer(M);
}

// Checks both numbers before writing. A staged number of 0 is valid and removes the link, which is
// how TraiterCorrespondances unlinks.
void TServiceModalite::ModifierModaliteGEP(Cardinal ANumeroModalite, Cardinal ANumeroModaliteGEP) {
  VerifierReference<TXiModalite>(BaseXi(), ANumeroModalite, false);
  VerifierReference<TXiModaliteGEP>(BaseXi(), ANumeroModaliteGEP);
  ModifierArticleExistant(FTable, ANumeroModalite, [&](TypeModalite& M) { M.NumeroModaliteGEP = ANumeroModaliteGEP; });
}

TRef<IResultat> TServiceModalite::ModifierModaliteGEPTableau(const TCardinalDynArray& ATableauModalites,
                                                             Cardinal ANumeroModaliteGEP,
                                                             TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauModalites, AOption,
                          [&](Cardinal N) { ModifierModaliteGEP(N, ANumeroModaliteGEP); });
}

// The link to the staged modality is not recomputed here, although it is matched by code;
// TraiterCorrespondances does that when next run.
void TServiceModalite::ModifierCode(Cardinal ANumeroModalite, const String& ACode) {
  ModifierArticleVerifie(FTable, ANumeroModalite, [&](TypeModalite& M) { M.Code = ACode; });
}

void TServiceModalite::ModifierLibelle(Cardinal ANumeroModalite, const String& ALibelle) {
  ModifierArticleExistant(FTable, ANumeroModalite, [&](TypeModalite& M) { M.Libelle = ALibelle; });
}

void TServiceModalite::TraiterCorrespondances() {
  DansTransaction(this, [&] {
    auto* Staged = TableDeBase<TXiModaliteGEP>(BaseXi());
    const Cardinal Vide = FTable->NumeroModaliteVide();
    // Looked up once, as the fallback for codes without a staged match. It is 0 when no "CG" is
    // staged, and then the fallback does nothing.
    const Cardinal StagedCG = ChercherParCodeSansCasse(*Staged, u"CG");
    TCardinalDynArray Trouvees, NonTrouvees;
    for (const Cardinal N : FTable->ListeNumeros()) {
      if (N == Vide) continue;
      const TypeModalite M = FTable->Lire(N);
      // A link that already agrees with the code is left alone, and its staged modality is not
      // added to Trouvees. A link to "CG" made by fallback does not pass this test, so such a
      // modality is searched again on each run and moves once its own code is staged.
      if (M.NumeroModaliteGEP != 0 && Staged->ArticleExiste(M.NumeroModaliteGEP) &&
          ComparerChainesSansCasse(Staged->Lire(M.NumeroModaliteGEP).Code, M.Code) == 0)
        continue;
      Cardinal G = ChercherParCodeSansCasse(*Staged, M.Code);
      // With "CG" staged as 1 and "tp" as 4, a modality "TP" gets 4 and a modality "XX" gets 1.
      if (G == 0) G = StagedCG;
      if (G != 0) {
        ModifierModaliteGEP(N, G);
        // Several modalities can share one staged modality, above all "CG", which must be marked
        // once.
        if (std::find(Trouvees.begin(), Trouvees.end(), G) == Trouvees.end()) Trouvees.push_back(G);
      } else {
        NonTrouvees.push_back(N);
      }
    }
    std::sort(Trouvees.begin(), Trouvees.end());
    // Must precede the second pass, which reads Traite to skip the staged modalities used here.
    ServiceRecense<IServiceModaliteGEP>(ListeProxies())->ModifierTraiteTableau(Trouvees, true, OOT_ContinuerSiErreur);
    ModifierModaliteGEPTableau(NonTrouvees, 0, OOT_ContinuerSiErreur);
    for (const Cardinal G : Staged->ListeNumeros()) {
      const TypeModaliteGEP S = Staged->Lire(G);
      if (S.Traite) continue;
      // Covers staged codes not marked as processed. The first pass skipped the empty modality, so
      // that one can still turn up here without a link; an existing link is never replaced.
      const Cardinal M = ChercherParCodeSansCasse(*FTable, S.Code);
      if (M != 0) {
        if (FTable->Lire(M).NumeroModaliteGEP == 0) ModifierModaliteGEP(M, G);
      } else {
        Cardinal Cree = 0;
        // The new row is linked at once, so a second staged modality with the same code finds it
        // above and creates no duplicate. The label is left empty.
        Creer(G, OCMod_Utilisateur, S.Code, String(), Cree);
      }
    }
  });
}

// Reassigns the courses first, then deletes, after checks made outside the transaction.
void TServiceModalite::Supprimer(Cardinal ANumeroModalite) {
  VerifierReference<TXiModalite>(BaseXi(), ANumeroModalite, false);
  TServicesBase::VerifierArticleSupprimable(FTable, ANumeroModalite);
  DansTransaction(this, [&] {
    const TCardinalDynArray Cours = TableDeBase<TXiCours>(BaseXi())->NumerosCoursDeModalite(ANumeroModalite);
    // The course service's refusals are not looked at: a course it leaves with this modality
    // makes the table refuse the deletion below.
    if (!Cours.empty())
      GetServiceCours(ListeProxies())->ModifierModalite(Cours, FTable->NumeroModaliteCG(), DomaineAnneeComplete);
    FTable->Supprimer(ANumeroModalite);
  });
}

// ---- Service modalities

TServiceModaliteService::TServiceModaliteService(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                 TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceModaliteService)) {}

void TServiceModaliteService::CreerSurModele(const TypeModaliteService& AModaliteService, Cardinal& ANumeroCree) {
  TypeModaliteService M = AModaliteService;
  ANumeroCree = FTable->Creer(M);
}

void TServiceModaliteService::Creer(const String& ALibelle, Cardinal& ANumeroCree) {
  TypeModaliteService M;
  FTable->InitialiserContenu(M);
  // The origin is fixed here; a caller needing another one must go through CreerSurModele.
  M.OrigineCreation = OCMS_Utilisateur;
  M.Libelle = ALibelle;
  ANumeroCree = FTable->Creer(M);
}

void TServiceModaliteService::ModifierLibelle(Cardinal ANumeroModaliteService, const String& ALibelle) {
  ModifierArticleVerifie(FTable, ANumeroModaliteService, [&](TypeModaliteService& M) { M.Libelle = ALibelle; });
}

void TServiceModaliteService::Supprimer(Cardinal ANumeroModaliteService) {
  VerifierReference<TXiModaliteService>(BaseXi(), ANumeroModaliteService, false);
  TServicesBase::VerifierArticleSupprimable(FTable, ANumeroModaliteService);
  DansTransaction(this, [&] {
    // Teachers are found by testing each one's service modality, so the list must be built before
    // the change below clears that field.
    const TCardinalDynArray Professeurs = NumerosArticlesTels(
        *TableDeBase<TXiProfesseur>(BaseXi()),
        [&](const TypeProfesseur& P) { return P.NumeroModaliteService == ANumeroModaliteService; });
    // There is no replacement row here, unlike for weightings and course modalities: 0 means that
    // the teacher has none.
    if (!Professeurs.empty())
      GetServiceProfesseur(ListeProxies())->ModifierModaliteServiceTableau(Professeurs, 0, OOT_AnnulerSiErreur);
    FTable->Supprimer(ANumeroModaliteService);
  });
}

QV_SERVICE_LOCAL(TServiceModalite)
QV_SERVICE_LOCAL(TServiceModaliteService)
QV_SERVICE_LOCAL(TServicePonderation)

}  // namespace qv
