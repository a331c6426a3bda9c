#include "school/stored/timetable/NetTableDor_RelationCours.h"

#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCours.h"

namespace qv {

namespace {

// The child course, when it exists, takes the relation's father; the course is written only
// when its father changes, and read in place to know. While the base is read (the relations
// after the courses) the father is set in place when no hook of the courses has to hear of it;
// otherwise the course is changed as a whole.
void DonnerPereAuFils(TBaseXi* ABase, const TypeRelationCours& ARelation) {
  auto* Cours = ABase ? ABase->ChercherTable<TXiCours>() : nullptr;
  const TArticle<TypeCours>* Fils = nullptr;
  if (!Cours || !Cours->ChercherArticle(ARelation.NumeroCoursFils, Fils) ||
      Fils->FContenu.NumeroCoursPere == ARelation.NumeroCoursPere)
    return;
  const auto Decalage = static_cast<size_t>(reinterpret_cast<const Byte*>(&Fils->FContenu.NumeroCoursPere) -
                                            reinterpret_cast<const Byte*>(&Fils->FContenu));
  if (Cours->ModifierChampEnChargement(ARelation.NumeroCoursFils, Decalage, sizeof(Cardinal), &ARelation.NumeroCoursPere))
    return;
  TypeCours Nouveau = Fils->FContenu;
  Nouveau.NumeroCoursPere = ARelation.NumeroCoursPere;
  Cours->ModifierArticleSansControle(ARelation.NumeroCoursFils, Nouveau);
}

// The same for relation ARelation of the base's relations, when it exists.
void DonnerPereAuFils(TBaseXi* ABase, Cardinal ARelation) {
  auto* Relations = ABase ? ABase->ChercherTable<TXiRelationCours>() : nullptr;
  const TArticle<TypeRelationCours>* Relation = nullptr;
  if (Relations && ARelation != 0 && Relations->ChercherArticle(ARelation, Relation))
    DonnerPereAuFils(ABase, Relation->FContenu);
}

}  // namespace

void TNetRelationCours::ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur,
                                            const void* AXi) {
  TNetXiDorType::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
  // AXi is the relation just created (its article's content).
  if (AXi)
    DonnerPereAuFils(GetBaseXi(), *static_cast<const TypeRelationCours*>(AXi));
  else
    DonnerPereAuFils(GetBaseXi(), ANumero);
}

void TNetRelationCours::ArticleModifie(Integer AGenre, Cardinal ANumero) {
  if (AGenre != 2) DonnerPereAuFils(GetBaseXi(), ANumero);  // a deletion changes no child
  TNetXiDorType::ArticleModifie(AGenre, ANumero);
}

QV_INSTANCIATEUR_NET_DOR(RELATIONCOURS, &TInstanciateurRelationCours::Instancier)

}  // namespace qv
