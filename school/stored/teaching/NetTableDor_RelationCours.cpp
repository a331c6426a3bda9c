/*
 * Keeps the father held by a child course in step with the father-child relations, as that field
 * is not stored with the course. Two hooks, one after a relation is read and one when it is
 * modified, pass its number to DonnerPereAuFils, which rereads the relation from its table and
 * updates the child.
 */
#include "school/stored/teaching/NetTableDor_RelationCours.h"

#include "school/tables/core/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCours.h"

namespace qv {

namespace {

// The relation's child course, when it and the child exist, takes the relation's father.
void DonnerPereAuFils(TBaseXi* ABase, Cardinal ARelation) {
  auto* Relations = ABase ? ABase->ChercherTable<TXiRelationCours>() : nullptr;
  auto* Cours = ABase ? ABase->ChercherTable<TXiCours>() : nullptr;
  TypeRelationCours R;
  if (!Relations || !Cours || ARelation == 0 || !Relations->LireArticle(ARelation, R)) return;
  TypeCours Fils;
  // A child not in the table is skipped without error, and one that already has this father is not
  // modified again.
  if (!Cours->LireArticle(R.NumeroCoursFils, Fils) || Fils.NumeroCoursPere == R.NumeroCoursPere) return;
  Fils.NumeroCoursPere = R.NumeroCoursPere;
  Cours->ModifierArticleSansControle(R.NumeroCoursFils, Fils);
}

}  // namespace

void TNetRelationCours::ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur,
                                            const void* AXi) {
  TNetXiDorType::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
  DonnerPereAuFils(GetBaseXi(), ANumero);
}

void TNetRelationCours::ArticleModifie(Integer AGenre, Cardinal ANumero) {
  // The child is updated before the base class handles the change, so whatever that triggers
  // already finds the new father.
  if (AGenre != 2) DonnerPereAuFils(GetBaseXi(), ANumero);  // a deletion changes no child
  TNetXiDorType::ArticleModifie(AGenre, ANumero);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONCOURS, &TInstanciateurRelationCours::Instancier)

}  // namespace qv
