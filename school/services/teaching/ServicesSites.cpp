/*
 * Manages sites, the travel times between them and zones, plus the site parameters of the
 * database. Site and zone deletions first detach what refers to the record, through the services
 * in charge, and then delete it in the same transaction. A travel time is directional, so two
 * sites are linked by two records, one each way. Array operations repeat the single operation,
 * which keeps the rules in one place.
 */
#include "school/services/teaching/ServicesSites.h"

#include "school/services/teaching/I_ServiceCoursVlt.h"
#include "school/services/timetable/ServiceSalle.interface.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Site.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/services/people/ServiceEtablissementBase.interface.h"
#include "school/services/people/ServiceEtablissement.interface.h"
#include "school/services/people/ServiceRelationEtablissementLV1.interface.h"
#include "school/services/people/ServiceIntegriteEtablissement.interface.h"
#include "school/services/people/ServicesEtablissements.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/lists/TableDor_Zone.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "school/tables/teaching/TableDor_TrajetSite.h"
#include "services/ResultatsServices.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceSite, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceTrajetSite, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceZone, TServiceDorvan)


// ---- Sites

TServiceSite::TServiceSite(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceSite)) {}

// The site parameters are a single object of the database, not part of a site record: the setters
// below that use it take no site number and apply to the database as a whole. The pointer is
// dereferenced at once, so the parameters must be present in the base.
TParametresSite& TServiceSite::Parametres() const { return *BaseXiDor()->Parametres<TParametresSite>(); }

void TServiceSite::CreerSurModele(const TypeSite& ASite, Cardinal& ANumeroCree) {
  TypeSite S = ASite;
  ANumeroCree = FTable->Creer(S);
}

void TServiceSite::Creer(const String& ANom, TColor ACouleur, Cardinal& ANumeroCree) {
  TypeSite S;
  // Name and colour are set after the initialisation, which would otherwise be free to replace
  // them.
  FTable->InitialiserContenu(S);
  S.Nom = ANom;
  S.Couleur = ACouleur;
  ANumeroCree = FTable->Creer(S);
}

void TServiceSite::ModifierNom(Cardinal ANumeroSite, const String& ANom) {
  ModifierArticleVerifie(FTable, ANumeroSite, [&](TypeSite& S) { S.Nom = ANom; });
}

void TServiceSite::ModifierCouleur(Cardinal ANumeroSite, TColor ACouleur) {
  // Only the colour changes; the rest of the record is written back as it was read. The array
  // version below goes through this method and so inherits its check.
  ModifierArticleVerifie(FTable, ANumeroSite, [&](TypeSite& S) { S.Couleur = ACouleur; });
}

TRef<IResultat> TServiceSite::ModifierCouleurTableau(const TCardinalDynArray& ATableauSites, TColor ACouleur,
                                                     TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauSites, AOption,
                          [&](Cardinal N) { ModifierCouleur(N, ACouleur); });
}

void TServiceSite::ModifierGenreActivation(TypeGenreActivation AGenreActivation) {
  Parametres().SetGenreActivation(AGenreActivation);
}

void TServiceSite::ModifierActivationPause(Cardinal ANumeroPause, Boolean AActivation) {
  Parametres().SetActivationPause(ANumeroPause, AActivation);
}

void TServiceSite::ModifierPositionPause(Cardinal ANumeroPause, Cardinal APosition) {
  Parametres().SetPositionPause(ANumeroPause, APosition);
}

void TServiceSite::ModifierMaxChangementsProfs(Cardinal AMaxChangement) {
  Parametres().SetMaxChangementsProfs(AMaxChangement);
}

void TServiceSite::ModifierMaxChangementsEleves(Cardinal AMaxChangement) {
  Parametres().SetMaxChangementsEleves(AMaxChangement);
}

void TServiceSite::Supprimer(Cardinal ANumeroSite) {
  // Existence is settled first, then whether the site may be deleted, both before the transaction,
  // so a refusal leaves courses, rooms and travel times alone.
  VerifierReference<TXiSite>(BaseXi(), ANumeroSite, false);
  TServicesBase::VerifierArticleSupprimable(FTable, ANumeroSite);
  DansTransaction(this, [&] {
    TBaseXi* Base = BaseXi();
    const TListeProxiesServicesInvocables* L = ListeProxies();
    // The courses of the site are listed before their site is changed, since the test reads the
    // field about to be modified.
    const TCardinalDynArray Cours =
        NumerosArticlesTels(*TableDeBase<TXiCours>(Base), [&](const TypeCours& C) { return C.NumeroSite == ANumeroSite; });
    // Courses are moved to site 0 over the whole-year domain, and a non-empty return counts as a
    // refusal, raised as an "impossible deletion" result from within the transaction. The
    // short-circuit keeps the course service out of it when no course uses the site.
    if (!Cours.empty() && !GetServiceCours(L)->ModifierSite(Cours, 0, DomaineAnneeComplete).empty()) {
      const TRef<IResultat> Refus(Construire<TResultatBaseSuppressionElementImpossible>(true));
      Refus->Lever();
    }
    // Rooms are not left without a site as the courses are: they move to the main site. The call
    // is made even when the list of rooms is empty.
    GetServiceSalle(L)->ModifierSiteTableau(TableDeBase<TXiSalle>(Base)->SallesDeSite(ANumeroSite),
                                            FTable->NumeroSitePrincipal(), OOT_AnnulerSiErreur);
    auto* Trajets = TableDeBase<TXiTrajetSite>(Base);
    const TRef<IServiceTrajetSite> ServiceTrajets = GetServiceTrajetSite(L);
    // The site can stand on either side of a travel record, hence two passes. For site 4, this one
    // takes the record 4 to 2 and the next one takes 2 to 4. The second list is built after the
    // first deletion, so no record is presented twice.
    ServiceTrajets->SupprimerTableau(
        NumerosArticlesTels(*Trajets, [&](const TypeTrajetSite& T) { return T.NumeroSiteA == ANumeroSite; }),
        OOT_AnnulerSiErreur);
    ServiceTrajets->SupprimerTableau(
        NumerosArticlesTels(*Trajets, [&](const TypeTrajetSite& T) { return T.NumeroSiteB == ANumeroSite; }),
        OOT_AnnulerSiErreur);
    // The site goes last, once courses, rooms and travel times have stopped referring to it.
    FTable->Supprimer(ANumeroSite);
  });
}

TRef<IResultat> TServiceSite::SupprimerTableau(const TCardinalDynArray& ATableauSites,
                                               TypeOptionOperationTableau AOption) {
  // Each site runs the full Supprimer, with its own checks and its own transaction block.
  return SupprimerTableauArticles(this, FTable, ATableauSites, AOption, [&](Cardinal N) { Supprimer(N); });
}

// ---- Travel times

TServiceTrajetSite::TServiceTrajetSite(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                       TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceTrajetSite)) {}

void TServiceTrajetSite::CreerSurModele(const TypeTrajetSite& ATrajetSite, Cardinal& ANumeroCree) {
  TypeTrajetSite T = ATrajetSite;
  ANumeroCree = FTable->Creer(T);
}

void TServiceTrajetSite::Creer(Cardinal ANumeroSiteA, Cardinal ANumeroSiteB, TypeDuree ADureeTrajet,
                               Cardinal& ANumeroCree) {
  TypeTrajetSite T;
  // The duration and the two ends are set on an initialised record. The ends are not checked here;
  // CreerDuSite checks its site before calling this method.
  FTable->InitialiserContenu(T);
  T.NumeroSiteA = ANumeroSiteA;
  T.NumeroSiteB = ANumeroSiteB;
  T.DureeTrajet = ADureeTrajet;
  ANumeroCree = FTable->Creer(T);
}

void TServiceTrajetSite::ModifierDureeTrajet(Cardinal ANumeroTrajetSite, TypeDuree ADureeTrajet) {
  TypeTrajetSite T;
  // The read demands an existing record and fills the whole of T, so writing it back changes
  // nothing but the duration.
  FTable->LireArticleExistant(ANumeroTrajetSite, T);
  T.DureeTrajet = ADureeTrajet;
  FTable->Modifier(ANumeroTrajetSite, T);
}

TRef<IResultat> TServiceTrajetSite::ModifierDureeTrajetTableau(const TCardinalDynArray& ATableauTrajetsSite,
                                                               TypeDuree ADureeTrajet,
                                                               TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauTrajetsSite, AOption,
                          [&](Cardinal N) { ModifierDureeTrajet(N, ADureeTrajet); });
}

void TServiceTrajetSite::CreerDuSite(Cardinal ANumeroSite) {
  VerifierReference<TXiSite>(BaseXi(), ANumeroSite, false);
  // The always-true test turns the filter into a list of all site numbers, taken before any travel
  // time is created.
  const TCardinalDynArray Sites =
      NumerosArticlesTels(*TableDeBase<TXiSite>(BaseXi()), [](const TypeSite&) { return true; });
  for (const Cardinal X : Sites) {
    // A site has no travel time to itself, so the site given is skipped.
    if (X == ANumeroSite) continue;
    // Each other site has its own block holding both directions, so one direction is not kept
    // without the other. With sites 1, 2 and 3 and ANumeroSite = 3, the pairs are 1-3 and 3-1,
    // then 2-3 and 3-2. A refusal is not caught here, unlike in CreerDesSitesExistants, and stops
    // the loop.
    DansTransaction(this, [&] {
      Cardinal Cree = 0;
      Creer(X, ANumeroSite, TypeDuree(), Cree);
      Creer(ANumeroSite, X, TypeDuree(), Cree);
    });
  }
}

// Fills in the missing travel times among all sites. The double loop visits ordered pairs, so both
// directions come up without a second Creer: sites 1, 2 and 3 give 3 x 2 = 6 attempts. With no
// site or a single one, nothing is attempted.
void TServiceTrajetSite::CreerDesSitesExistants() {
  const TCardinalDynArray Sites =
      NumerosArticlesTels(*TableDeBase<TXiSite>(BaseXi()), [](const TypeSite&) { return true; });
  for (const Cardinal A : Sites)
    for (const Cardinal B : Sites) {
      if (A == B) continue;
      // An existing pair keeps its time; any other refusal leaves that pair out too.
      try {
        // The number created is required by Creer's signature and is not used afterwards.
        Cardinal Cree = 0;
        Creer(A, B, TypeDuree(), Cree);
      } catch (const Exception&) {
      }
    }
}

void TServiceTrajetSite::Supprimer(Cardinal ANumeroTrajetSite) {
  // Site deletion reaches this check too, through SupprimerTableau, for each travel time it
  // removes.
  VerifierReference<TXiTrajetSite>(BaseXi(), ANumeroTrajetSite, false);
  FTable->Supprimer(ANumeroTrajetSite);
}

TRef<IResultat> TServiceTrajetSite::SupprimerTableau(const TCardinalDynArray& ATableauTrajetsSite,
                                                     TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauTrajetsSite, AOption, [&](Cardinal N) { Supprimer(N); });
}

// ---- Zones

TServiceZone::TServiceZone(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceZone)) {}

void TServiceZone::CreerSurModele(const TypeZone& AZone, Cardinal& ANumeroCree) {
  // The zone's origin comes from the model here, whereas Creer below sets it itself.
  TypeZone Z = AZone;
  ANumeroCree = FTable->Creer(Z);
}

void TServiceZone::Creer(const String& ALibelle, Cardinal& ANumeroCree) {
  TypeZone Z;
  FTable->InitialiserContenu(Z);
  // Zones created from a label alone are marked as the user's, whatever origin the initialisation
  // gave.
  Z.OrigineCreation = OCZ_Utilisateur;
  Z.Libelle = ALibelle;
  ANumeroCree = FTable->Creer(Z);
}

void TServiceZone::Modifier(Cardinal ANumeroZone, const TypeZone& AZone) {
  // Must precede the replacement: the model overwrites the record apart from its Ident, so a
  // protected zone has to be refused before that.
  TServicesBase::VerifierArticleModifiable(FTable, ANumeroZone);
  ModifierSurModeleGardantIdent(FTable, ANumeroZone, AZone);
}

void TServiceZone::Supprimer(Cardinal ANumeroZone, Boolean) {
  // Forcing is not offered: a predefined zone is refused whatever the caller asks.
  TServicesBase::VerifierArticleSupprimable(FTable, ANumeroZone);
  DansTransaction(this, [&] {
    // The establishments and the students' orientation entries lose the zone through their
    // services.
    TCardinalDynArray Numeros;
    // The establishments are collected first because ModifierZone changes the field that selects
    // them. If 3 and 9 are in the zone, both are set to zone 0 before the zone itself is deleted.
    TableDeBase<TXiEtablissement>(BaseXi())->NumerosEtablissementsDeZone(ANumeroZone, Numeros);
    for (const Cardinal E : Numeros) GetServiceEtablissement(ListeProxies())->ModifierZone(E, 0);
    RetirerZoneDesOrientationsEleves(this, ANumeroZone);
    // Last step, reached once the establishments and the orientation entries have let go of the
    // zone.
    FTable->Supprimer(ANumeroZone);
  });
}

TRef<IResultat> TServiceZone::SupprimerTableau(const TCardinalDynArray& ATableauZones,
                                               TypeOptionOperationTableau AOption) {
  // The false passed for forcing has no effect, as Supprimer leaves that parameter unnamed and
  // unread.
  return SupprimerTableauArticles(this, FTable, ATableauZones, AOption, [&](Cardinal N) { Supprimer(N, false); });
}

QV_SERVICE_LOCAL(TServiceSite)
QV_SERVICE_LOCAL(TServiceTrajetSite)
QV_SERVICE_LOCAL(TServiceZone)

}  // namespace qv
