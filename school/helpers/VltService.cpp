/*
 * Walks the teaching services linked to a starting article, such as a student, class, group,
 * subject or test. The walks share one pattern: read the starting number, usually from a table's
 * cursor, build the list of service numbers, then hand it to VisiterServices, which calls back for
 * each. The list is complete before the first callback runs. Since callbacks may move cursors,
 * some walks wrap them so that the starting table's cursor is put back between calls. The last
 * functions act on the cursors of the whole base or format a duration.
 */
#include "school/helpers/VltService.h"

#include "school/helpers/AideServicesVlt.h"
#include "school/tables/assessment/Requetes_ServiceNotation.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_Service.h"
#include "school/tables/core/ParametresDor_Grille.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_Groupe.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/timetable/UtilitaireDor_Duree.h"

namespace qv {

TCardinalDynArray ServicesDeLEleve(Cardinal ANumeroEleve, TDateTime ADebut, TDateTime AFin, bool AFiltre) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TRequetesServiceNotation* R = B ? B->Requetes<TRequetesServiceNotation>() : nullptr;
  // Without a base or its queries the list is empty, which a walk treats like a student who has no
  // services.
  return R ? R->GetListeServicesDeLElevePourLaPeriode(ANumeroEleve, AFiltre, ADebut, AFin) : TCardinalDynArray{};
}

// --- The walks over the services

namespace {

TXiService* TableServices() { return TableCourante<TXiService>(); }

// ANumeros walked in the services' table; false without it.
bool VisiterServices(const TCardinalDynArray& ANumeros, const TRappelService& ARappel, void* AData) {
  TXiService* Services = TableServices();
  return Services && VisiterArticles(*Services, ANumeros, ARappel, AData);
}

// ARappel with table T's current article put back after each call.
template <class T>
TRappelService AvecCurseurRemis(const TRappelService& ARappel) {
  // ARappel is captured by reference, so the wrapper must not outlive it. The walks below build it
  // inside the call that uses it; storing it for later would leave a dangling reference.
  return [&ARappel](void* AData) {
    T* Table = TableCourante<T>();
    // If table T is missing there is no cursor to keep, and the callback is simply run as it is.
    return Table ? AvecCurseurSauve(*Table, [&] { return ARappel(AData); }) : ARappel(AData);
  };
}

}  // namespace

bool ParcourirServicesDeLEleveCourant(const TRappelService& ARappel, void* AData, bool AFiltre, TDateTime ADebut,
                                      TDateTime AFin) {
  const Cardinal Eleve = NumeroCourant<TXiEleve>();
  return Eleve != 0 && VisiterServices(ServicesDeLEleve(Eleve, ADebut, AFin, AFiltre), ARappel, AData);
}

bool ParcourirServicesDeLEleve(const TRappelService& ARappel, void* AData, Cardinal AEleve, TDateTime ADebut,
                               TDateTime AFin, bool AFiltre) {
  TXiEleve* Eleves = TableCourante<TXiEleve>();
  // Checked before the cursor is touched, so 0 or an unknown student ends here with no move to
  // undo.
  if (!Eleves || AEleve == 0 || !Eleves->ArticleExiste(AEleve)) return false;
  return AvecCurseurSauve(*Eleves, [&] {
    // The walk for the current student reads the cursor, so it has to be on AEleve first;
    // AvecCurseurSauve puts the former student back afterwards.
    return Eleves->Courant().Acceder(AEleve) && ParcourirServicesDeLEleveCourant(ARappel, AData, AFiltre, ADebut, AFin);
  });
}

bool ParcourirServicesDeLaClasse(Cardinal AClasse, const TRappelService& ARappel, void* AData, bool AAvecGroupes) {
  TXiService* Services = TableServices();
  return Services && AClasse != 0 &&
         VisiterServices(Services->GetListeServicesDeClasse(AClasse, AAvecGroupes), AvecCurseurRemis<TXiClasse>(ARappel),
                         AData);
}

bool ParcourirPourClasseCourante(const TRappelService& ARappel, void* AData, bool AAvecGroupes) {
  // The current number is read once, here. With no current class it is 0, which the called walk
  // refuses.
  return ParcourirServicesDeLaClasse(NumeroCourant<TXiClasse>(), ARappel, AData, AAvecGroupes);
}

bool ParcourirServicesDuGroupeCourant(const TRappelService& ARappel, void* AData) {
  TXiService* Services = TableServices();
  const Cardinal G = NumeroCourant<TXiGroupe>();
  // The number G is read before the walk begins, so what the callbacks do to the groups' cursor
  // can't change which services are listed.
  return Services && G != 0 &&
         VisiterServices(Services->GetListeServicesDeGroupe(G, true), AvecCurseurRemis<TXiGroupe>(ARappel), AData);
}

bool ParcourirServicesRattachesDuServiceCourant(const TRappelService& ARappel, void* AData) {
  TXiService* Services = TableServices();
  const Cardinal S = NumeroCourant<TXiService>();
  return Services && S != 0 && VisiterServices(Services->GetListeServicesRattaches(S), ARappel, AData);
}

bool ParcourirServicesFilsDeMemeGenre(const TRappelService& ARappel, void* AData) {
  TXiService* Services = TableServices();
  const Cardinal S = NumeroCourant<TXiService>();
  return Services && S != 0 && VisiterServices(Services->GetListeServicesFils(S), ARappel, AData);
}

TCardinalDynArray GetListeSousServices(Cardinal AService) {
  TXiService* Services = TableServices();
  TypeService S{};
  // For the test on fathers further down: a service of class 4 with no group, ident 20 and father
  // 15 gets an empty list, but with father 20 it goes on. With class 4 and group 9 it goes on
  // whatever its father is.
  if (!Services || !Services->LireArticle(AService, S) || !EstServiceDeMatiere(S)) return {};
  // A class's share of a group's service reaches them through its father; another only when it
  // is its own father.
  if ((S.NumeroClasse == 0 || S.NumeroGroupe == 0) && S.IdentServicePere != S.Ident) return {};
  return Services->GetEnsembleSousServices(AService).GetTableau();
}

bool ParcourirSousServicesDuServiceCourant(const TRappelService& ARappel, void* AData) {
  // The list is empty for a service that has no sub-services to offer, and the callback is then
  // not called.
  return VisiterServices(GetListeSousServices(NumeroCourant<TXiService>()), ARappel, AData);
}

bool ParcourirServicesDeLaMatiereCourante(const TRappelService& ARappel, void* AData) {
  TXiService* Services = TableServices();
  const Cardinal M = NumeroCourant<TXiMatiere>();
  if (!Services || M == 0) return false;
  TCardinalDynArray Numeros;
  // Every service is examined, so the cost grows with the whole table and not with the subject's
  // own services.
  for (const Cardinal S : Services->ListeNumeros())
    if (Services->GetNumeroMatiere(S) == M) Numeros.push_back(S);
  return VisiterServices(Numeros, AvecCurseurRemis<TXiMatiere>(ARappel), AData);
}

bool ParcourirServicesDuDevoirCourant(const TRappelService& ARappel, void* AData) {
  TXiRelationDevoirService* Liens = TableCourante<TXiRelationDevoirService>();
  const Cardinal D = NumeroCourant<TXiDevoir>();
  return Liens && D != 0 && VisiterServices(Liens->GetListeServicesDeDevoir(D), ARappel, AData);
}

bool AccederAuServicePere() {
  TXiService* Services = TableServices();
  const Cardinal Pere = Services ? Services->GetNumeroServicePere(NumeroCourant<TXiService>()) : 0;
  // Pere is also 0 when the table is missing, so testing it first protects the use of Services
  // that follows.
  return Pere != 0 && Services->Courant().Acceder(Pere);
}

namespace {

// AAction on every table's cursor of the current base, in registration order, within the cursor
// regions' marks (3 around the whole, 4 around each table).
template <class F>
void PourChaqueCurseur(F&& AAction) {
  // Each mark opened is closed by its negative, 3 with -3 and 4 with -4. An early exit added
  // inside the loop would have to keep these pairs balanced.
  TBaseXiDor* B = BaseXiDorHelpers();
  if (!B) return;
  TGestionCourant_::MarquerZoneCourant(3);
  for (Integer I = 0; I < B->NombreTables(); ++I) {
    TGestionCourant_::MarquerZoneCourant(4);
    // A table may have no cursor manager; it is passed over, but its marks are still set and
    // closed.
    if (TGestionCourant_* C = TXiCourant::GetGestionCourant(B->GetTableParIndice(I))) AAction(*C);
    TGestionCourant_::MarquerZoneCourant(-4);
  }
  TGestionCourant_::MarquerZoneCourant(-3);
}

}  // namespace

void SauverCourantsDesTables() {
  // Each save pushes one level, so it needs exactly one matching RestaurerCourantsDesTables, with
  // the same base current for both.
  PourChaqueCurseur([](TGestionCourant_& C) { C.Sauver(); });
}

void RestaurerCourantsDesTables() {
  PourChaqueCurseur([](TGestionCourant_& C) { C.Restaurer(); });
}

void StrVolumeHoraireDuree(Cardinal AVolume, String& ATexte) {
  TBaseXiDor* B = BaseXiDorHelpers();
  const TParametresGrille* Grille = B ? B->Parametres<TParametresGrille>() : nullptr;
  ATexte = Grille ? TOutilDuree::DureePlacesEnChaine(AVolume, TypeDuree::Creer(Grille->DureePlace())) : String();
}

}  // namespace qv
