/*
 * Reads and edits the links that tie students to classes and groups in the current school base.
 * Edits go out as service calls, while reads use the link table directly. The walks turn links
 * into student, class or group numbers, then hand these to VisiterArticles with the caller's
 * callback. The cleaning functions gather link numbers first and pass them to one shared deletion
 * routine, which needs a file copy and a journal entry before it deletes. Functions that speak of
 * a current student, class or group read it from that table's cursor, so the caller has to place
 * the cursor beforehand.
 */
#include "school/services/teaching/VltRelationRessourceEleve.h"

#include <algorithm>

#include "school/services/core/AideServicesVlt.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "store/NetBase.h"

namespace qv {

namespace {

// The array operation of the relations' service: true at once for an empty array.
template <class F>
bool AppelTableau(const TCardinalDynArray& ANumeros, F&& AAppel) {
  return ANumeros.empty() || AppelServiceVlt<IServiceRelationRessourceEleve>(AAppel);
}

// The relation of the current student and the current class over the period that ends latest,
// made current; false when there is none.
bool AccederRelationClasse(TDateTime ADebut, TDateTime AFin) {
  TXiRelationRessourceEleve* R = TableCourante<TXiRelationRessourceEleve>();
  TXiEleve* Eleves = TableCourante<TXiEleve>();
  TXiClasse* Classes = TableCourante<TXiClasse>();
  if (!R || !Eleves || !Classes) return false;
  const TCardinalDynArray L = R->RelationsDeRessourceEtEleveSurPeriode(
      Eleves->Courant().NumeroArticleCourant(), Classe, Classes->Courant().NumeroArticleCourant(), ADebut, AFin);
  // back() on an empty list is undefined, so the emptiness test has to stay first. The last
  // element is taken as the link that ends latest, which relies on the order of the list. On
  // success the cursor stays on that link; a caller that needs the former one saves it itself.
  return !L.empty() && L.back() != 0 && R->Courant().Acceder(L.back());
}

// The relations ANumeros deleted through the relations' service, each once, each journalled for
// ARaison after a copy of ABase's file as read; nothing when that copy cannot be made.
void SupprimerRelationsJournalisees(TNetBase& ABase, const TypeVersion& AVersionLue, TCardinalDynArray ANumeros,
                                    const String& ARaison) {
  TXiRelationRessourceEleve* R = TableCourante<TXiRelationRessourceEleve>();
  // unique drops equal neighbours and nothing else, so the sort must come first: 7, 3, 7 becomes
  // 3, 7, 7 and then 3, 7. Callers can therefore gather the same link under several criteria.
  std::sort(ANumeros.begin(), ANumeros.end());
  ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
  // The copy is asked for last in this test, so no copy is prepared when there is nothing to
  // delete.
  if (!R || ANumeros.empty() || !PreparerSuppressionsApresChargement(&ABase, AVersionLue, u"RELATIONRESSOURCEELEVE"))
    return;
  // The journal takes a link's ident, which is looked up in the table from its number. The loop
  // therefore has to run before the deletion, while the links are still there.
  for (Cardinal N : ANumeros)
    JournaliserSuppressionApresChargement(u"RELATIONRESSOURCEELEVE", R->IdentDeNumeroExistant(N), ARaison);
  AppelServiceVlt<IServiceRelationRessourceEleve>([&](IServiceRelationRessourceEleve& S) {
    return S.SupprimerTableau(ANumeros, false, false, false, OOT_ContinuerSiErreur);
  });
}

// The numbers at once (in the relations' order, a number twice for two relations) or collected
// (ascending, each once).
TCardinalDynArray SelonImmediat(TCardinalDynArray ANumeros, bool AImmediat) {
  // For links that give 9, 4, 9, the immediate form keeps 9, 4, 9 and the collected form gives 4,
  // 9.
  if (!AImmediat) {
    std::sort(ANumeros.begin(), ANumeros.end());
    ANumeros.erase(std::unique(ANumeros.begin(), ANumeros.end()), ANumeros.end());
  }
  return ANumeros;
}

// The resources of table T (of genre AGenre) of the student, as ParcourirGroupesDeLEleve walks them.
template <class T>
bool ParcourirRessourcesDeLEleve(TypeGenreRessource AGenre, Cardinal AEleve, const TRappelRessourceEleve& ARappel,
                                 void* AData, bool AImmediat, TDateTime ADebut, TDateTime AFin) {
  TXiRelationRessourceEleve* R = TableCourante<TXiRelationRessourceEleve>();
  T* Ressources = TableCourante<T>();
  // Number 0 is refused because elsewhere in this code it is the key for links that name no
  // student; a walk must not mistake those for a person's links.
  if (!R || !Ressources || AEleve == 0) return false;
  // The numbers are all read before the first callback, so a callback that edits links does not
  // change the list being walked.
  TCardinalDynArray Numeros;
  for (Cardinal L : R->NumerosRelationsDElevePourGenreSurPeriode(AGenre, AEleve, ADebut, AFin))
    Numeros.push_back(R->Lire(L).NumeroRessource);
  return VisiterArticles(*Ressources, SelonImmediat(std::move(Numeros), AImmediat), ARappel, AData);
}

// The current article of the resources' table of that genre (groups or classes); 0 for another genre.
Cardinal RessourceCourante(TypeGenreRessource AGenre) {
  // The genre decides which table's cursor is read. The 0 for another genre, like the 0 for no
  // current article, makes the caller give up.
  if (AGenre == Groupe) return NumeroCourant<TXiGroupe>();
  if (AGenre == Classe) return NumeroCourant<TXiClasse>();
  return 0;
}

}  // namespace

// Goes through another interface than the rest of these wrappers. The lambda returns nothing, so
// false comes from an exception or a missing service and not from a result code.
bool ModifierRelationRessourceEleve(Cardinal ARelation, const TypeRelationRessourceEleve& AValeur) {
  return AppelServiceVlt<IServiceRelationRessourceEleveDor>(
      [&](IServiceRelationRessourceEleveDor& S) { S.Modifier(ARelation, AValeur); });
}

bool AffecterEleveALaClasseParService(Cardinal AEleve, Cardinal AClasse, TDateTime ADebut, TDateTime AFin) {
  return AppelServiceVlt<IServiceRelationRessourceEleve>(
      [&](IServiceRelationRessourceEleve& S) { S.AffecterEleveALaClasse(AEleve, AClasse, ADebut, AFin); });
}

bool AjouterEleveAuGroupe(Cardinal AEleve, Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) {
  return AppelServiceVlt<IServiceRelationRessourceEleve>(
      [&](IServiceRelationRessourceEleve& S) { S.AjouterEleveAuGroupe(AEleve, AGroupe, ADebut, AFin); });
}

bool AjouterEleveAuTableauGroupesParService(Cardinal AEleve, const TCardinalDynArray& AGroupes, TDateTime ADebut,
                                            TDateTime AFin) {
  return AppelTableau(AGroupes, [&](IServiceRelationRessourceEleve& S) {
    // The result is handed back here, unlike in the wrappers for one student and one group. False
    // can thus mean that part of the list was refused while the rest went through.
    return S.AjouterEleveAuTableauGroupes(AGroupes, AEleve, ADebut, AFin, OOT_ContinuerSiErreur);
  });
}

bool ModifierDateDebutTableauRelations(const TCardinalDynArray& ARelations, TDateTime ADate) {
  return AppelTableau(ARelations, [&](IServiceRelationRessourceEleve& S) {
    return S.ModifierDateDebutTableau(ARelations, ADate, OOT_ContinuerSiErreur);
  });
}

bool ModifierDateFinTableauRelations(const TCardinalDynArray& ARelations, TDateTime ADate) {
  return AppelTableau(ARelations, [&](IServiceRelationRessourceEleve& S) {
    return S.ModifierDateFinTableau(ARelations, ADate, OOT_ContinuerSiErreur);
  });
}

Integer SupprimerRelationsClasseInvalides(TNetBase& ABase, const TypeVersion& AVersionLue) {
  TXiRelationRessourceEleve* R = TableCourante<TXiRelationRessourceEleve>();
  if (!R) return 0;
  // Without class, without student, ending before they start.
  TCardinalDynArray L;
  // One link can match all three searches: with no class, no student and an end before its start
  // it is gathered three times, and the shared routine reduces it to one deletion. Mind the
  // arguments: the first search takes the number and then the genre, the second the genre and then
  // the number.
  for (Cardinal N : R->NumerosRelationsDeRessource(0, Classe)) L.push_back(N);
  for (Cardinal N : R->NumerosRelationsDElevePourGenre(Classe, 0)) L.push_back(N);
  for (Cardinal N : R->NumerosRelationsIncoherentes(Classe)) L.push_back(N);
  SupprimerRelationsJournalisees(ABase, AVersionLue, L, u"relation de classe invalide (base convertie)");
  return 0;
}

Integer SupprimerRelationsGroupeInvalides(TNetBase& ABase, const TypeVersion& AVersionLue) {
  TXiRelationRessourceEleve* R = TableCourante<TXiRelationRessourceEleve>();
  TXiGroupe* Groupes = TableCourante<TXiGroupe>();
  if (!R || !Groupes) return 0;
  TCardinalDynArray L;
  // Number 0 means that the base has no reserved group. Without the test, such a base would gather
  // the links of group 0 here and again just below, and count them twice.
  if (const Cardinal Vide = Groupes->NumeroGroupeVide(); Vide != 0)
    for (Cardinal N : R->NumerosRelationsDeRessource(Vide, Groupe)) L.push_back(N);
  for (Cardinal N : R->NumerosRelationsDeRessource(0, Groupe)) L.push_back(N);
  for (Cardinal N : R->NumerosRelationsDElevePourGenre(Groupe, 0)) L.push_back(N);
  // Taken before duplicates are dropped, so this is the number gathered and not the number
  // deleted. A link with neither group nor student adds 2.
  const Integer Nombre = static_cast<Integer>(L.size());
  SupprimerRelationsJournalisees(ABase, AVersionLue, L, u"relation de groupe invalide (base convertie)");
  return Nombre;
}

Integer RecadrerRelationsGroupeSurAnnee(TNetBase& ABase, const TypeVersion& AVersionLue) {
  TXiRelationRessourceEleve* R = TableCourante<TXiRelationRessourceEleve>();
  TParametresAnnee* Annee = BaseXiDorHelpers() ? BaseXiDorHelpers()->Parametres<TParametresAnnee>() : nullptr;
  if (!R || !Annee) return 0;
  const TDateTime Premiere = Annee->GetPremiereDate(), Derniere = Annee->GetDerniereDate();
  TCardinalDynArray Avant, Apres;
  // This loop just reads and sorts links into the two lists; the dates are changed afterwards, so
  // the table is not altered while it is walked. A link that overruns the year at both ends goes
  // into both lists.
  for (Cardinal N : R->ListeNumeros()) {
    const TypeRelationRessourceEleve& L = R->Lire(N);
    if (L.GenreRessource != Groupe) continue;
    // A TDateTime counts in days, so a link has to start at least one whole day early to be moved.
    // With Premiere at 100, a start at 99 is moved and one at 99.5 is left alone. The end date is
    // treated the same way.
    if (L.DateDebut <= Premiere - 1) Avant.push_back(N);
    if (L.DateFin >= Derniere + 1) Apres.push_back(N);
  }
  ModifierDateDebutTableauRelations(Avant, Premiere);
  ModifierDateFinTableauRelations(Apres, Derniere);
  // The search has to follow the two date changes, because they are what exposes links wholly
  // outside the year. For a year from 100 to 400, a link from 80 to 90 becomes 100 to 90, and one
  // from 410 to 420 becomes 410 to 400; both now end before they start.
  const TCardinalDynArray Inverses = R->NumerosRelationsIncoherentes(Groupe);
  SupprimerRelationsJournalisees(ABase, AVersionLue, Inverses, u"relation de groupe hors de l'année (base convertie)");
  // The three lists may share links: the one from 80 to 90 counts once as moved and once as
  // inverted.
  return static_cast<Integer>(Avant.size() + Apres.size() + Inverses.size());
}

Integer NettoyerRelationsGroupe(TNetBase& ABase, const TypeVersion& AVersionLue) {
  // Kept in a variable so that the invalid links go first. In a single sum of both calls, C++
  // would not fix which one runs first.
  const Integer Invalides = SupprimerRelationsGroupeInvalides(ABase, AVersionLue);
  return Invalides + RecadrerRelationsGroupeSurAnnee(ABase, AVersionLue);
}

Integer NettoyerRelationsGroupeApresConversion(TNetBase& ABase, const TypeVersion& AVersionLue) {
  if (ABase.AEtat(EB_Conversion)) NettoyerRelationsGroupe(ABase, AVersionLue);
  return 0;
}

bool ParcourirGroupesDeLEleve(Cardinal AEleve, const TRappelRessourceEleve& ARappel, void* AData, bool AImmediat,
                              TDateTime ADebut, TDateTime AFin) {
  return ParcourirRessourcesDeLEleve<TXiGroupe>(Groupe, AEleve, ARappel, AData, AImmediat, ADebut, AFin);
}

bool ParcourirGroupesDeLEleveCourant(const TRappelRessourceEleve& ARappel, void* AData, bool AImmediat,
                                     TDateTime ADebut, TDateTime AFin) {
  return ParcourirGroupesDeLEleve(NumeroCourant<TXiEleve>(), ARappel, AData, AImmediat, ADebut, AFin);
}

bool ParcourirClassesDeLEleve(Cardinal AEleve, const TRappelRessourceEleve& ARappel, void* AData, bool AImmediat,
                              TDateTime ADebut, TDateTime AFin) {
  return ParcourirRessourcesDeLEleve<TXiClasse>(Classe, AEleve, ARappel, AData, AImmediat, ADebut, AFin);
}

bool ParcourirElevesDeRessourceCourante(const TRappelRessourceEleve& ARappel, void* AData, TypeGenreRessource AGenre,
                                        bool AImmediat, TDateTime ADebut, TDateTime AFin) {
  TXiRelationRessourceEleve* R = TableCourante<TXiRelationRessourceEleve>();
  TXiEleve* Eleves = TableCourante<TXiEleve>();
  const Cardinal Ressource = RessourceCourante(AGenre);
  if (!R || !Eleves || Ressource == 0) return false;
  TCardinalDynArray Numeros;
  for (Cardinal L : R->NumerosRelationsDeRessourceSurPeriode(AGenre, Ressource, ADebut, AFin))
    Numeros.push_back(R->Lire(L).NumeroEleve);
  return VisiterArticles(*Eleves, SelonImmediat(std::move(Numeros), AImmediat), ARappel, AData);
}

bool ParcourirElevesDuGroupeCourant(const TRappelRessourceEleve& ARappel, void* AData, bool AImmediat,
                                    TDateTime ADebut, TDateTime AFin) {
  return ParcourirElevesDeRessourceCourante(ARappel, AData, Groupe, AImmediat, ADebut, AFin);
}

bool ParcourirElevesDeLaClasseCourante(const TRappelRessourceEleve& ARappel, void* AData, bool AImmediat,
                                       TDateTime ADebut, TDateTime AFin) {
  return ParcourirElevesDeRessourceCourante(ARappel, AData, Classe, AImmediat, ADebut, AFin);
}

bool ParcourirClassesDuGroupeCourant(const TRappelRessourceEleve& ARappel, void* AData, TDateTime ADebut,
                                     TDateTime AFin) {
  TXiRelationRessourceEleve* R = TableCourante<TXiRelationRessourceEleve>();
  TXiClasse* Classes = TableCourante<TXiClasse>();
  const Cardinal G = NumeroCourant<TXiGroupe>();
  if (!R || !Classes || G == 0) return false;
  // Two steps lead from the group to its students and from each student to his classes. The span
  // is applied to each step separately, so a class counts even if the student was in it at another
  // moment of the span than in the group. The set merges classes shared by several students.
  TypeEnsembleCardinal DesClasses;
  for (Cardinal E : R->ElevesDeRessourceSurPeriode(G, Groupe, ADebut, AFin).GetTableau())
    DesClasses.AjouterEnsemble(R->RessourcesDElevePourGenreSurPeriode(Classe, E, ADebut, AFin));
  return VisiterArticles(*Classes, DesClasses.GetTableau(), ARappel, AData);
}

Integer NombreElevesDuGroupeCourant(TDateTime ADebut, TDateTime AFin) {
  TXiRelationRessourceEleve* R = TableCourante<TXiRelationRessourceEleve>();
  const Cardinal G = NumeroCourant<TXiGroupe>();
  return R && G != 0 ? R->ElevesDeRessourceSurPeriode(G, Groupe, ADebut, AFin).Count() : 0;
}

void AjouterClassesDeLEleveCourant(TypeEnsembleCardinal& AEnsemble, TDateTime ADebut, TDateTime AFin) {
  TXiRelationRessourceEleve* R = TableCourante<TXiRelationRessourceEleve>();
  const Cardinal E = NumeroCourant<TXiEleve>();
  // The set is added to and not emptied, so a caller can sum up the classes of several students.
  if (R && E != 0) AEnsemble.AjouterEnsemble(R->RessourcesDElevePourGenreSurPeriode(Classe, E, ADebut, AFin));
}

bool AccederRelationClasseCourante() {
  TParametresAnnee* Annee = BaseXiDorHelpers() ? BaseXiDorHelpers()->Parametres<TParametresAnnee>() : nullptr;
  // The search is open-ended after the year's first date, so a class link that runs past the
  // year's last date is found too.
  return Annee && AccederRelationClasse(Annee->GetPremiereDate(), DateSansFin);
}

bool AccederDerniereRelationClasseSurPeriode(TDateTime ADebut, TDateTime AFin) { return AccederRelationClasse(ADebut, AFin); }

void InstallerTraitementApresChargementRelationsRessourceEleve() {
  // The lambda runs later, when the correction step is carried out, and works on the base it is
  // given. The class cleaning has no state test of its own, whereas the group cleaning checks for
  // a conversion itself.
  DefinirEtapeCorrection(ECC_RelationsRessourceEleve, [](const TypeVersion& V, TNetBase& B, Cardinal) {
    SupprimerRelationsClasseInvalides(B, V);
    NettoyerRelationsGroupeApresConversion(B, V);
  });
}

}  // namespace qv
