/*
 * Reads groups straight from the current base's table and sends most changes through the groups'
 * service, whose failures come back as false or 0. The extraction flag is the exception: it is
 * written to the table on the current group, so changing another group means moving the cursor and
 * putting it back. The rhythm update combines both ways: it walks the table, derives a rhythm from
 * the classes of each group's students, and stores it through the service wrapper for the current
 * group.
 */
#include "school/services/teaching/VltGroupe.h"

#include <set>

#include "school/services/core/AideServicesVlt.h"
#include "school/services/teaching/VltClasse.h"
#include "school/services/teaching/ServiceGroupe.interface.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

namespace qv {

// Without a service table, or for group 0, the list of services passed on is empty, but the shared
// helper is still called with the group's number.
TCardinalDynArray TGroupe::GetTableauEquipePedagogiqueDeGroupe(Cardinal ANumeroGroupe) {
  TXiService* Services = TableCourante<TXiService>();
  return EquipePedagogiqueDeRessource(
      Groupe, ANumeroGroupe,
      Services && ANumeroGroupe != 0 ? Services->GetListeServicesDeGroupe(ANumeroGroupe, false) : TCardinalDynArray{});
}

namespace {

TXiGroupe* TableGroupes() { return TableCourante<TXiGroupe>(); }

Cardinal GroupeCourant() { return NumeroCourant<TXiGroupe>(); }

// Returns a copy. A missing table raises the same exception type as an unknown group, so callers
// have one case to handle.
TypeGroupe LireGroupe(Cardinal ANumero) {
  TXiGroupe* T = TableGroupes();
  if (!T) throw EExceptionArticleInexistant(nullptr, ANumero);
  return T->Lire(ANumero);
}

// The current group's rhythm from its students' classes over the school year (see
// ActualiserGenresNotationGroupes); ACompteur counts the groups whose students have classes.
void ActualiserGenreNotationGroupeCourant(Integer& ACompteur) {
  TBaseXiDor* B = BaseXiDorHelpers();
  TXiGroupe* T = TableGroupes();
  const Cardinal N = GroupeCourant();
  if (!B || !T || N == 0) return;
  const TypeGroupe G = T->Lire(N);
  TXiRelationRessourceEleve* Relations = B->ChercherTable<TXiRelationRessourceEleve>();
  TParametresAnnee* Annee = B->Parametres<TParametresAnnee>();
  TXiClasse* Classes = B->ChercherTable<TXiClasse>();
  // A group that already has a rhythm is left alone, so running the update again does not
  // overwrite earlier results or manual choices.
  if (G.NomVELTRAC.empty() || G.GenreNotation != Aucun || !Relations || !Annee || !Classes) return;
  const TDateTime Debut = Annee->GetPremiereDate(), Fin = Annee->GetDerniereDate();
  // Collects the classes of all the group's students over the same period. The set keeps a class
  // shared by many students once: 30 students from two classes leave two entries to compare.
  std::set<Cardinal> DesEleves;
  for (Cardinal E : Relations->ElevesDeRessourceSurPeriode(N, Groupe, Debut, Fin).GetTableau())
    for (Cardinal K : Relations->RessourcesDElevePourGenreSurPeriode(Classe, E, Debut, Fin).GetTableau())
      DesEleves.insert(K);
  if (DesEleves.empty()) return;
  // Counted before any rhythm is known, so the total covers groups with classes found, whether or
  // not a change is then accepted.
  ++ACompteur;
  TypeGenreNotation R = Aucun;
  for (Cardinal K : DesEleves) {
    TypeClasse C;
    // A class number without a readable article is passed over and has no say in the result.
    if (!Classes->LireArticle(K, C)) continue;
    if (R == Aucun) {
      R = C.GenreNotation;
    } else if (C.GenreNotation != R) {
      // Once two rhythms differ, no later class can change the answer, so the scan ends.
      R = Multiple;
      break;
    }
  }
  // Works on the current group, which is still N because the steps above read by number and leave
  // the group cursor in place.
  ModifierGenreNotationGroupeCourant(R);
}

}  // namespace

TypeGenreNotation TGroupe::LeGroupeEstDeGenreNotation(Cardinal ANumero) { return LireGroupe(ANumero).GenreNotation; }
String TGroupe::StrGenreNotation(Cardinal ANumero) { return LibelleGenreNotation(LireGroupe(ANumero).GenreNotation); }

Cardinal CreerGroupeParService(const String& ANom, bool ACreeParKRT, bool AMAJAutoDepuisKRT) {
  Cardinal N = 0;
  // The service fills N by reference; it is returned only when the call succeeded, so a number set
  // before a failure is dropped.
  return AppelServiceVlt<IServiceGroupe>([&](IServiceGroupe& S) { S.Creer(ANom, ACreeParKRT, AMAJAutoDepuisKRT, N); }) ? N : 0;
}

bool CreerGroupeCourant(const String& ANom, bool ACreeParKRT, bool AMAJAutoDepuisKRT) {
  const Cardinal N = CreerGroupeParService(ANom, ACreeParKRT, AMAJAutoDepuisKRT);
  // False covers both a failed creation and a created group that could not be made current, so it
  // does not prove that no group was added.
  return N != 0 && TableGroupes()->Courant().Acceder(N);
}

bool SupprimerGroupe(Cardinal AGroupe) {
  return AppelServiceVlt<IServiceGroupe>([&](IServiceGroupe& S) { S.Supprimer(AGroupe); });
}

// Defines one wrapper per service operation taking a group and a value. Type is the full parameter
// type, so names pass by const reference while flags and rhythms pass by value.
#define QV_ENVELOPPE_GROUPE_(Nom, Operation, Type)                                                        \
  bool Nom(Cardinal AGroupe, Type AValeur) {                                                              \
    return AppelServiceVlt<IServiceGroupe>([&](IServiceGroupe& S) { S.Operation(AGroupe, AValeur); }); \
  }
QV_ENVELOPPE_GROUPE_(ModifierNomKRTGroupe, ModifierNomKRT, const String&)
QV_ENVELOPPE_GROUPE_(ModifierNomVELTRACGroupe, ModifierNomVELTRAC, const String&)
QV_ENVELOPPE_GROUPE_(ModifierNomGroupeGEPGroupe, ModifierNomGroupeGEP, const String&)
QV_ENVELOPPE_GROUPE_(ModifierMAJAutoDepuisKRTGroupe, ModifierMAJAutoDepuisKRT, bool)
QV_ENVELOPPE_GROUPE_(ModifierGenreNotationGroupe, ModifierGenreNotation, TypeGenreNotation)
#undef QV_ENVELOPPE_GROUPE_

bool ModifierGenreNotationGroupeCourant(TypeGenreNotation AGenre) { return ModifierGenreNotationGroupe(GroupeCourant(), AGenre); }

bool ReinitialiserNomsGroupesGEP() {
  // This lambda returns the service's result, unlike the others, so that an error reported without
  // an exception also makes the wrapper answer false.
  return AppelServiceVlt<IServiceGroupe>([](IServiceGroupe& S) { return S.ReinitialiserNomsGroupeGEP(OOT_ContinuerSiErreur); });
}

bool ModifierEstExtraitGroupeCourant(bool AValeur) {
  return ModifierChampCourant(TableGroupes(), &TypeGroupe::EstExtrait, Boolean(AValeur));
}

bool ModifierEstExtraitGroupe(Cardinal AGroupe, bool AValeur) {
  TXiGroupe* T = TableGroupes();
  if (!T || !T->ArticleExiste(AGroupe)) return false;
  // The flag can only be written on the current group, hence the move. If the move fails, nothing
  // is written, and the former cursor is put back either way.
  return AvecCurseurSauve(*T, [&] { return T->Courant().Acceder(AGroupe) && ModifierEstExtraitGroupeCourant(AValeur); });
}

Cardinal GetGroupeParIdent(Cardinal AIdent) { return NumeroDeIdentCourant<TXiGroupe>(AIdent); }

bool ExisteGroupe(Cardinal AIdent) { return ExisteEtAcceder<TXiGroupe>(AIdent); }

bool ParcourirGroupes(const TRappelGroupe& ARappel, void* AData) {
  return ParcourirTableCourante<TXiGroupe>(ARappel, AData);
}

Integer GetNombreGroupesVisiblesExtraits() {
  TXiGroupe* T = TableGroupes();
  Integer R = 0;
  if (!T) return R;
  for (Cardinal N : T->ListeNumeros()) {
    // Reads by number and not through the cursor, so counting does not change the current group.
    const TypeGroupe& G = T->Lire(N);
    if (G.Visible && G.EstExtrait && !G.NomVELTRAC.empty()) ++R;
  }
  return R;
}

String StrNomGroupeCourant() {
  TXiGroupe* T = TableGroupes();
  // The cursor's content is read only when a group is current; otherwise the text is empty.
  return T && GroupeCourant() != 0 ? T->Courant().Contenu.NomVELTRAC : String();
}

Integer ActualiserGenresNotationGroupes() {
  Integer Compteur = 0;
  // The walk makes each group current, as the update requires. The lambda captures nothing and
  // reaches the counter through AData; its constant false keeps the walk going to the last group.
  ParcourirGroupes(
      [](void* AData) {
        ActualiserGenreNotationGroupeCourant(*static_cast<Integer*>(AData));
        return false;
      },
      &Compteur);
  return Compteur;
}

}  // namespace qv
