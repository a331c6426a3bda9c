/*
 * Walks articles of the current base's discipline tables and hands them to a callback. Whole
 * tables go through ParcourirTableCourante, while a selection first asks the table for a list of
 * numbers and gives it to VisiterArticles. The current dossier's walk is the dossier walk on the
 * cursor's number, and the count of elements is that walk with a counting callback. The lateness
 * test only asks for the matching list and runs no callback.
 */
#include "school/services/life/VltParcoursDiscipline.h"

#include "school/services/core/AideServicesVlt.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_MotifRetard.h"
#include "school/tables/life/TableDor_NatureSanction.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Retard.h"
#include "school/tables/life/TableDor_Sanction.h"

namespace qv {

namespace {

// The articles ANumeros of table T, made current in turn.
template <class T, class FNumeros>
bool ParcourirSelon(const FNumeros& ANumeros, const TRappelDiscipline& ARappel, void* AData) {
  T* Table = TableCourante<T>();
  // The numbers are computed before VisiterArticles starts, so the selection does not follow what
  // the callback changes. Without the table the callback is not called and the answer is false.
  return Table && VisiterArticles(*Table, ANumeros(*Table), ARappel, AData);
}

}  // namespace

bool ParcourirPunitions(const TRappelDiscipline& ARappel, void* AData) {
  return ParcourirTableCourante<TXiPunition>(ARappel, AData);
}
bool ParcourirSanctions(const TRappelDiscipline& ARappel, void* AData) {
  return ParcourirTableCourante<TXiSanction>(ARappel, AData);
}
bool ParcourirProgrammationsPunition(const TRappelDiscipline& ARappel, void* AData) {
  return ParcourirTableCourante<TXiProgrammationPunition>(ARappel, AData);
}
bool ParcourirNaturesSanction(const TRappelDiscipline& ARappel, void* AData) {
  return ParcourirTableCourante<TXiNatureSanction>(ARappel, AData);
}

bool ParcourirElementsDeDossier(Cardinal ANumeroDossier, const TRappelDiscipline& ARappel, void* AData) {
  return ParcourirSelon<TXiElementDossier>(
      [&](const TXiElementDossier& T) { return T.GetListeElementsDeDossier(ANumeroDossier); }, ARappel, AData);
}

bool ParcourirElementsDuDossierCourant(const TRappelDiscipline& ARappel, void* AData) {
  // Without a current dossier, not the elements of none (an older element may keep 0).
  const Cardinal Dossier = NumeroCourant<TXiDossier>();
  return Dossier != 0 && ParcourirElementsDeDossier(Dossier, ARappel, AData);
}

bool ParcourirElementsDeGenre(TypeGenreElementDossier AGenre, Cardinal ANumeroElement, const TRappelDiscipline& ARappel,
                              void* AData) {
  return ParcourirSelon<TXiElementDossier>(
      [&](const TXiElementDossier& T) { return T.GetListeElementsDe(ANumeroElement, AGenre); }, ARappel, AData);
}

bool ParcourirObjetsDossierDeCategorie(const TRappelDiscipline& ARappel, TypeGenreCategorieDossier ACategorie,
                                       void* AData) {
  return ParcourirSelon<TXiObjetDossier>(
      [&](const TXiObjetDossier& T) { return T.GetListeObjetsDeCategorie(ACategorie); }, ARappel, AData);
}

Integer NombreElementsDuDossierCourant() {
  Integer N = 0;
  // The comma expression counts the element, then answers false so that the walk goes on to its
  // end: three elements give 3, and no current dossier leaves N at 0.
  ParcourirElementsDuDossierCourant([&](void*) { return ++N, false; }, nullptr);
  return N;
}

bool EstMotifRetardUtilise(Cardinal ANumeroMotifRetard) {
  const TXiMotifRetard* Motifs = TableCourante<TXiMotifRetard>();
  const TXiRetard* Retards = TableCourante<TXiRetard>();
  // The reasons table is needed only for a number other than 0: the search for latenesses without
  // a reason goes ahead even when that table is not available.
  if (!Retards || (ANumeroMotifRetard != 0 && !(Motifs && Motifs->ArticleExiste(ANumeroMotifRetard)))) return false;
  return !Retards->GetListeRetardsDeMotif(ANumeroMotifRetard).empty();
}

}  // namespace qv
