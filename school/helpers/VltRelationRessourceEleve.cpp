/*
 * Changes the links between students and their classes or groups through the relations' services,
 * and finds the class relation to make current. The single and array operations are thin calls
 * that turn a service call into a true or false answer. The load-time clean-up gathers the invalid
 * class relations, prepares and journals their deletion, then deletes them in one array call. The
 * two functions that move to a class relation differ only in the period they pass to the same
 * search, and both depend on the students' and classes' cursors being set beforehand.
 */
#include "school/helpers/VltRelationRessourceEleve.h"

#include <algorithm>

#include "school/helpers/AideServicesVlt.h"
#include "school/services/core/I_ServiceRelationRessourceEleve.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/tables/core/ParametresDor_Annee.h"
#include "school/tables/core/TableDor_Classe.h"
#include "school/tables/core/TableDor_Eleve.h"
#include "school/tables/core/TableDor_RelationRessourceEleve.h"
#include "store/NetBase.h"

namespace qv {

namespace {

// The array operation of the relations' service: true at once for an empty array.
template <class F>
bool AppelTableau(const TCardinalDynArray& ANumeros, F&& AAppel) {
  // With nothing to do the service isn't called at all, so an empty array succeeds even where the
  // service can't be reached.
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
  // The emptiness test must come first, since back() on an empty array is undefined. The last
  // element is the one wanted, so this relies on the order in which the table lists the relations.
  return !L.empty() && L.back() != 0 && R->Courant().Acceder(L.back());
}

}  // namespace

bool ModifierRelationRessourceEleve(Cardinal ARelation, const TypeRelationRessourceEleve& AValeur) {
  // This one goes through IServiceRelationRessourceEleveDor, not the interface the other
  // operations use, because it passes the whole relation record.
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
    // OOT_ContinuerSiErreur is passed by each array operation here, the load-time deletion
    // included; a change of error policy has to be made in each of them.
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
  // Without class, without student, ending before they start; a relation is listed once.
  TCardinalDynArray L;
  // The 0 stands for the missing class here, and for the missing student in the next list.
  for (Cardinal N : R->NumerosRelationsDeRessource(0, Classe)) L.push_back(N);
  for (Cardinal N : R->NumerosRelationsDElevePourGenre(Classe, 0)) L.push_back(N);
  for (Cardinal N : R->NumerosRelationsIncoherentes(Classe)) L.push_back(N);
  // The three lists can overlap: relation 12 without class or student comes twice. Since unique
  // removes only neighbouring duplicates, the sort is needed first: {12, 5, 12} becomes {5, 12,
  // 12}, then {5, 12}.
  std::sort(L.begin(), L.end());
  L.erase(std::unique(L.begin(), L.end()), L.end());
  // The preparation is asked for only when there is something to delete, and its refusal leaves
  // the relations untouched.
  if (L.empty() || !PreparerSuppressionsApresChargement(&ABase, AVersionLue, u"RELATIONRESSOURCEELEVE")) return 0;
  // Journalled before the deletion, because the ident is read from a relation that must still
  // exist.
  for (Cardinal N : L)
    JournaliserSuppressionApresChargement(u"RELATIONRESSOURCEELEVE", R->IdentDeNumeroExistant(N),
                                          u"relation de classe invalide (base convertie)");
  AppelServiceVlt<IServiceRelationRessourceEleve>([&](IServiceRelationRessourceEleve& S) {
    return S.SupprimerTableau(L, false, false, false, OOT_ContinuerSiErreur);
  });
  return 0;
}

bool AccederRelationClasseCourante() {
  TParametresAnnee* Annee = BaseXiDorHelpers() ? BaseXiDorHelpers()->Parametres<TParametresAnnee>() : nullptr;
  // The search runs from the year's first date with no end limit, so a relation that goes on past
  // the year is also considered. Without a base or the year's parameters, no cursor is moved.
  return Annee && AccederRelationClasse(Annee->GetPremiereDate(), DateSansFin);
}

bool AccederDerniereRelationClasseSurPeriode(TDateTime ADebut, TDateTime AFin) { return AccederRelationClasse(ADebut, AFin); }

void InstallerTraitementApresChargementRelationsRessourceEleve() {
  DefinirEtapeCorrection(ECC_RelationsRessourceEleve, [](const TypeVersion& V, TNetBase& B, Cardinal) {
    SupprimerRelationsClasseInvalides(B, V);
  });
}

}  // namespace qv
