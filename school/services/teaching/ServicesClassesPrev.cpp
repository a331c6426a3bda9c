/*
 * Writes next year's forecast classes and their MEF links, and carries each change on to the
 * forecast services that depend on them. The class service hands links and services over to their
 * own services through the proxy list; the link service derives services when a link is made, and
 * recomputes or removes them when its head-count changes or it goes. Steps inside a transaction
 * are ordered: sets of services that depend on stored head-counts are read before the row is
 * written, and totals after it. Nested list calls use OOT_AnnulerSiErreur.
 */
#include "school/services/teaching/ServicesClassesPrev.h"

#include "school/services/teaching/ServiceCoursPrevisionnel.interface.h"
#include "school/services/teaching/ServiceRelationServicePrevisionnelMatiereMEF.interface.h"
#include "school/services/teaching/ServiceRelationServicesPrevisionnels.interface.h"
#include "school/services/timetable/I_ServiceRelationMatiereMEF.h"
#include "school/services/teaching/ServiceServicePrevisionnel.interface.h"
#include "school/services/timetable/ServiceClassePrev.interface.h"
#include "school/services/timetable/ServiceRelationClassePrevMEF.interface.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/teaching/TableDor_CoursPrevisionnel.h"
#include "school/tables/teaching/TableDor_RelationClasseMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/teaching/TableDor_RelationServicePrevisionnelMatiereMEF.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceClassePrev, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceRelationClassePrevMEF, TServiceDorvan)

namespace {

// A current class's head-count not set.
constexpr Cardinal CEffectifClasseNonRenseigne = 4294967295u;

}  // namespace

// ---------------------------------------------------------------------------------------------
// Forecast classes

TServiceClassePrev::TServiceClassePrev(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                       TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceClassePrev)) {}

void TServiceClassePrev::CreerSurModele(const TypeClassePrev& AClassePrev, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AClassePrev);
}

void TServiceClassePrev::Creer(const String& ANom, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeClassePrev& C) { C.Nom = ANom; });
}

void TServiceClassePrev::ModifierNom(Cardinal N, const String& ANom) {
  ModifierArticleVerifie(FTable, N, [&](TypeClassePrev& C) { C.Nom = ANom; });
}

// The level and the right to modify the class are checked before the row is read and before a
// transaction opens, so a refusal here leaves nothing to undo.
void TServiceClassePrev::ModifierNiveau(Cardinal N, Cardinal ANiveau) {
  VerifierReference<TXiNiveau>(BaseXi(), ANiveau);
  VerifierArticleModifiable(FTable, N);
  TypeClassePrev C;
  FTable->LireArticleExistant(N, C);
  // Kept because C is overwritten inside the transaction. When the level given is the one already
  // held, the row is still written but the services are left alone; otherwise they would lose
  // their alignments for no change.
  const Cardinal Ancien = C.NumeroNiveau;
  DansTransaction(this, [&] {
    C.NumeroNiveau = ANiveau;
    FTable->Modifier(N, C);
    if (Ancien == ANiveau) return;
    const auto* S = ListeProxies();
    const auto* Services = TableDeBase<TXiServicePrevisionnel>(BaseXi());
    const auto* Requetes = BaseXiDor()->Requetes<TRequetesPrevisionnels>();
    const auto* Cours = TableDeBase<TXiCoursPrevisionnel>(BaseXi());
    for (const Cardinal Service : Services->NumerosDeClassePrevRacines(N, false)) {
      ServiceRecense<IServiceServicePrevisionnel>(S)->DetacherDAlignement(Service, false);
      TypeCoursPrevisionnel LCours;
      // Asked for after the detachment, so this is the course the service has once out of its
      // alignment. A course that cannot be read, or that already has the level, is passed over.
      const Cardinal NumeroCours = Requetes->CoursDeService(Service);
      if (Cours->LireArticle(NumeroCours, LCours) && LCours.NumeroNiveau != ANiveau)
        ServiceRecense<IServiceCoursPrevisionnel>(S)->ModifierNiveau(NumeroCours, ANiveau);
    }
  });
}

TRef<IResultat> TServiceClassePrev::ModifierNiveauTableau(const TCardinalDynArray& ATableau, Cardinal ANiveau,
                                                          TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierNiveau(N, ANiveau); });
}

// One transaction covers all the classes: a failure on the last one also undoes the forecast
// classes made before it.
void TServiceClassePrev::CreerAPartirDesClasses() {
  auto* Classes = TableDeBase<TXiClasse>(BaseXi());
  auto* LiensClasse = TableDeBase<TXiRelationClasseMEF>(BaseXi());
  auto* LiensPrev = TableDeBase<TXiRelationClassePrevMEF>(BaseXi());
  DansTransaction(this, [&] {
    const TRef<IServiceRelationClassePrevMEF> ServiceLiens = ServiceRecense<IServiceRelationClassePrevMEF>(ListeProxies());
    for (const Cardinal K : Classes->ListeNumeros()) {
      TypeClasse Classe;
      // The name is looked up at each turn, in the table this loop fills. Of two current classes
      // with the same name, the second therefore finds the forecast class made for the first and
      // is skipped.
      if (K == Classes->NumeroClasseVide() || !Classes->LireArticle(K, Classe) || FTable->ChercherParNom(Classe.Nom))
        continue;
      TypeClassePrev Modele;
      FTable->InitialiserContenu(Modele);
      Modele.Nom = Classe.Nom;
      Modele.NumeroNiveau = Classe.NumeroNiveau;
      Cardinal P = 0;
      CreerSurModele(Modele, P);
      // The head-count is not shared out between links: a class of 28 with two MEFs gives two
      // links of 28 each.
      const Cardinal Effectif = Classe.Effectif == CEffectifClasseNonRenseigne ? 0 : Classe.Effectif;
      for (const Cardinal Lien : LiensClasse->MEFsDeClasse(K)) {
        TypeRelationClasseMEF L;
        if (!LiensClasse->LireArticle(Lien, L)) continue;
        // The class was made just above, but two of the current class's links may name the same
        // MEF. The second then rewrites the first one's head-count instead of making a duplicate
        // link.
        if (const Cardinal Existant = LiensPrev->ChercherParClassePrevEtMEF(P, L.NumeroMEF)) {
          ServiceLiens->ModifierEffectif(Existant, Effectif);
        } else {
          // Made through the link service rather than its table, because Creer there also derives
          // the MEF's forecast services.
          Cardinal Cree = 0;
          ServiceLiens->Creer(P, L.NumeroMEF, Effectif, Cree);
        }
      }
    }
  });
}

void TServiceClassePrev::Supprimer(Cardinal N) {
  TXi_::VerifierArticle(FTable, N, false);
  VerifierArticleSupprimable(FTable, N);
  DansTransaction(this, [&] {
    const auto* S = ListeProxies();
    // Links go first: deleting one already removes the root services that stood for its MEF alone.
    // The list of root services below is read after that, so it names just those still there.
    ServiceRecense<IServiceRelationClassePrevMEF>(S)->SupprimerTableau(
        TableDeBase<TXiRelationClassePrevMEF>(BaseXi())->NumerosDeClassePrev(N), OOT_AnnulerSiErreur);
    ServiceRecense<IServiceServicePrevisionnel>(S)->SupprimerTableau(
        TableDeBase<TXiServicePrevisionnel>(BaseXi())->NumerosDeClassePrevRacines(N, true), OOT_AnnulerSiErreur);
    FTable->Supprimer(N);
  });
}

TRef<IResultat> TServiceClassePrev::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                     TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

// ---------------------------------------------------------------------------------------------
// The forecast classes' MEF links

TServiceRelationClassePrevMEF::TServiceRelationClassePrevMEF(TListeProxiesServicesInvocables* AListeProxies,
                                                             TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceRelationClassePrevMEF)) {}

void TServiceRelationClassePrevMEF::CreerSurModele(const TypeRelationClassePrevMEF& ALien, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ALien);
}

// The link row and its derived services share one transaction, so a link does not stay behind when
// its services cannot be made.
void TServiceRelationClassePrevMEF::Creer(Cardinal AClassePrev, Cardinal AMEF, Cardinal AEffectif,
                                          Cardinal& ANumeroCree) {
  TypeRelationClassePrevMEF L;
  FTable->InitialiserContenu(L);
  L.NumeroClassePrev = AClassePrev;
  L.NumeroMEF = AMEF;
  L.Effectif = AEffectif;
  DansTransaction(this, [&] {
    ANumeroCree = FTable->Creer(L);
    ServiceRecense<IServiceServicePrevisionnel>(ListeProxies())->CreerDeMEFPourClassePrev(AMEF, AClassePrev);
  });
}

void TServiceRelationClassePrevMEF::ModifierEffectif(Cardinal N, Cardinal AEffectif) {
  TypeRelationClassePrevMEF L;
  FTable->LireArticleExistant(N, L);
  const Cardinal C = L.NumeroClassePrev;
  DansTransaction(this, [&] {
    const auto* Requetes = BaseXiDor()->Requetes<TRequetesPrevisionnels>();
    // Both sets must be read while the old head-count is still stored. A father that holds the old
    // class total of 30 is recognised by that match; once the row makes the total 34, it would no
    // longer be found and would stay at 30.
    const TypeEnsembleCardinal Automatiques = Requetes->ServicesAEffectifAJour(C);
    TypeEnsembleCardinal Total = Requetes->ServicesPeresAEffectifDeClasse(C);
    // A service in both sets is treated as computed. Given the plain total as well, it would end
    // up with a fixed number instead.
    Total.RetirerEnsemble(Automatiques);
    L.Effectif = AEffectif;
    FTable->Modifier(N, L);
    const TRef<IServiceServicePrevisionnel> Services = ServiceRecense<IServiceServicePrevisionnel>(ListeProxies());
    if (Automatiques.Count())
      Services->ModifierEffectifTableau(Automatiques.GetTableau(), CEffectifCalcule, OOT_AnnulerSiErreur);
    // The total is read here, after the row was written, so it includes the new head-count.
    if (Total.Count())
      Services->ModifierEffectifTableau(Total.GetTableau(), FTable->EffectifTotalDeClassePrev(C), OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceRelationClassePrevMEF::ModifierEffectifTableau(const TCardinalDynArray& ATableau,
                                                                       Cardinal AEffectif,
                                                                       TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierEffectif(N, AEffectif); });
}

void TServiceRelationClassePrevMEF::Supprimer(Cardinal N) {
  TypeRelationClassePrevMEF L;
  FTable->LireArticleExistant(N, L);
  DansTransaction(this, [&] {
    const auto* S = ListeProxies();
    TBaseXi* B = BaseXi();
    const auto* Services = TableDeBase<TXiServicePrevisionnel>(B);
    const auto* Liens = TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(B);
    const auto* Relations = TableDeBase<TXiRelationMatiereMEF>(B);
    // Noted before services and link go, because it is needed at the end to tell which head-counts
    // to compute again.
    const TypeEnsembleCardinal Automatiques =
        BaseXiDor()->Requetes<TRequetesPrevisionnels>()->ServicesAEffectifAJour(L.NumeroClassePrev);
    const TRef<IServiceServicePrevisionnel> SP = ServiceRecense<IServiceServicePrevisionnel>(S);
    for (const Cardinal Service : Services->NumerosDeClassePrevRacines(L.NumeroClassePrev, true)) {
      TCardinalDynArray DuMEF;
      // Starts true, so a service without subject links is deleted too. With one link of this MEF
      // and one of another, the service loses the first and stays. A link or relation that cannot
      // be read counts as another MEF's, which also keeps the service.
      bool TousDuMEF = true;
      for (const Cardinal Lien : Liens->NumerosDeServicePrev(Service)) {
        TypeRelationServicePrevisionnelMatiereMEF LS;
        TypeRelationMatiereMEF R;
        if (Liens->LireArticle(Lien, LS) && Relations->LireArticle(LS.NumeroRelationMatiereMEF, R) &&
            R.NumeroMEF == L.NumeroMEF)
          DuMEF.push_back(Lien);
        else
          TousDuMEF = false;
      }
      // The service's links are removed before the service itself may be deleted just below.
      if (!DuMEF.empty())
        ServiceRecense<IServiceRelationServicePrevisionnelMatiereMEF>(S)->SupprimerTableau(DuMEF, OOT_AnnulerSiErreur);
      if (TousDuMEF) SP->Supprimer(Service);
    }
    FTable->Supprimer(N);
    // The loop above may have deleted some of the services noted at the start; those left are
    // computed again after the link has gone, so its head-count no longer enters the result.
    TCardinalDynArray Restants;
    for (const Cardinal Service : Automatiques.GetTableau())
      if (Services->ArticleExiste(Service)) Restants.push_back(Service);
    if (!Restants.empty()) SP->ModifierEffectifTableau(Restants, CEffectifCalcule, OOT_AnnulerSiErreur);
  });
}

TRef<IResultat> TServiceRelationClassePrevMEF::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceClassePrev)
QV_SERVICE_LOCAL(TServiceRelationClassePrevMEF)

}  // namespace qv
