/*
 * Walks the memberships of rooms in room groups, upwards to find a room's groups and downwards to
 * gather a group's members. ControlerArticle keeps cycles out by walking up through every
 * membership, whereas GroupeDeSalle and GroupeRacineDeSalle follow only the first one. The
 * downward totals build on RelationsDuGroupe, whose genre bits decide what is gathered.
 */
#include "school/tables/timetable/TableDor_RelationSalles.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

TXiRelationSalles::TXiRelationSalles(TXiSalle* ASalles) : TXiRelationSalles_Base(ASalles) {}

void TXiRelationSalles::DeclarerValeursInterdites() {
  TXiRelationSalles_Base::DeclarerValeursInterdites();
  // Without a default room there is nothing to forbid, and 0 must not be declared as a forbidden
  // value in its place.
  if (!FSalles || FSalles->NumeroSalleParDefaut() == 0) return;
  DeclarerValeurInterdite(u"NumeroGroupe", FSalles->NumeroSalleParDefaut());
  DeclarerValeurInterdite(u"NumeroSalle", FSalles->NumeroSalleParDefaut());
}

bool TXiRelationSalles::EstAtteintEnMontant(Cardinal ASalle, Cardinal AGroupe, Cardinal AIgnoree) const {
  // Every room is visited once, so the walk ends whatever the memberships hold.
  std::unordered_set<Cardinal> LVues{ASalle};
  std::vector<Cardinal> LAVoir{ASalle};
  while (!LAVoir.empty()) {
    const Cardinal LSalle = LAVoir.back();
    LAVoir.pop_back();
    if (LSalle == AGroupe) return true;
    for (Cardinal LRelation : NumerosRelationsDeSalle(LSalle)) {
      // The membership being changed is still stored with its old group, and that link must not
      // count against its new content.
      if (LRelation == AIgnoree) continue;
      const Cardinal LGroupe = GetArticle(LRelation, gaException)->FContenu.NumeroGroupe;
      if (LVues.insert(LGroupe).second) LAVoir.push_back(LGroupe);
    }
  }
  return false;
}

void TXiRelationSalles::ControlerArticle(Cardinal ANumero, const void* AEnregistrement) const {
  const auto& LRelation = *static_cast<const TypeRelationSalles*>(AEnregistrement);
  // The new membership puts the member below the group: a cycle when the group is the member or
  // is already below it.
  if (!EstAtteintEnMontant(LRelation.NumeroGroupe, LRelation.NumeroSalle, ANumero)) return;
  // Number 0 marks a membership being created; another number is an existing one being changed.
  if (ANumero == 0) throw EExceptionCreationImpossible(this);
  throw EExceptionModificationImpossible(Texte(SModificationArticleImpossible));
}

TCardinalDynArray TXiRelationSalles::NumerosRelationsDeSalle(Cardinal ANumeroSalle) const {
  return ListeNumerosDeChamp(FIndexSalle, &TypeRelationSalles::NumeroSalle, ANumeroSalle);
}

Cardinal TXiRelationSalles::GroupeDeSalle(Cardinal ANumeroSalle) const {
  const Cardinal LRelation = NumeroDeChamp(FIndexSalle, &TypeRelationSalles::NumeroSalle, ANumeroSalle);
  return LRelation == 0 ? 0 : GetArticle(LRelation, gaException)->FContenu.NumeroGroupe;
}

Cardinal TXiRelationSalles::GroupeRacineDeSalle(Cardinal ANumeroSalle) const {
  Cardinal LRacine = 0;
  Cardinal LSalle = ANumeroSalle;
  // The count of memberships bounds the climb: a chain without a cycle cannot have more steps than
  // that.
  for (Cardinal LPas = NombreArticles(); LPas > 0; --LPas) {
    const Cardinal LGroupe = GroupeDeSalle(LSalle);
    if (LGroupe == 0) break;
    LRacine = LGroupe;
    LSalle = LGroupe;
  }
  return LRacine;
}

Cardinal TXiRelationSalles::GroupeRacineOuSalle(Cardinal ANumeroSalle) const {
  const Cardinal LRacine = GroupeRacineDeSalle(ANumeroSalle);
  return LRacine != 0 ? LRacine : ANumeroSalle;
}

TCardinalDynArray TXiRelationSalles::RelationsDuGroupe(Cardinal ANumeroGroupe, Integer AGenres) const {
  TCardinalDynArray R;
  for (Cardinal LRelation : ListeNumerosDeChamp(FIndexGroupe, &TypeRelationSalles::NumeroGroupe, ANumeroGroupe)) {
    const Cardinal LMembre = GetArticle(LRelation, gaException)->FContenu.NumeroSalle;
    if (FSalles && FSalles->EstGroupeDeSalles(LMembre)) {
      if (AGenres & cGroupesDeSalles) R.push_back(LRelation);
      if (AGenres & cDescendreGroupes) {
        // The recursive call asks for plain rooms only, so the descent stops one level down. If
        // group 10 holds room 1 and group 20, and 20 holds room 2 and group 30, then genres 1 and
        // 4 together give the memberships of rooms 1 and 2, and nothing from 30.
        const TCardinalDynArray LSous = RelationsDuGroupe(LMembre, cSallesSimples);
        R.insert(R.end(), LSous.begin(), LSous.end());
      }
    } else if (AGenres & cSallesSimples) {
      R.push_back(LRelation);
    }
  }
  return R;
}

TCardinalDynArray TXiRelationSalles::SallesDuGroupe(Cardinal ANumeroGroupe, Integer AGenres) const {
  TCardinalDynArray R;
  for (Cardinal LRelation : RelationsDuGroupe(ANumeroGroupe, AGenres))
    R.push_back(GetArticle(LRelation, gaException)->FContenu.NumeroSalle);
  return R;
}

Integer TXiRelationSalles::NombreDOccurencesDuGroupe(Cardinal ANumeroGroupe, Integer AGenres) const {
  Integer R = 0;
  // Rooms are not deduplicated: one that is both a direct member and a member of a sub-group
  // counts twice when the descent is asked for.
  for (Cardinal LSalle : SallesDuGroupe(ANumeroGroupe, AGenres)) R += FSalles->Lire(LSalle).NombreDOccurences;
  return R;
}

Cardinal TXiRelationSalles::PrioriteMaxDuGroupe(Cardinal ANumeroGroupe) const {
  Cardinal R = 0;
  // Without cDescendreGroupes, only the group's direct memberships compete; priorities inside a
  // sub-group do not.
  for (Cardinal LRelation : RelationsDuGroupe(ANumeroGroupe, cSallesSimples | cGroupesDeSalles))
    R = std::max(R, GetArticle(LRelation, gaException)->FContenu.PrioriteSalle);
  return R;
}

Integer TXiRelationSalles::GenreSalle(Cardinal ANumeroSalle) const {
  if (!FSalles || !FSalles->ArticleExiste(ANumeroSalle)) return 0;
  if (FSalles->EstGroupeDeSalles(ANumeroSalle)) return GroupeDeSalle(ANumeroSalle) != 0 ? 6 : 2;
  const Cardinal LGroupe = GroupeDeSalle(ANumeroSalle);
  if (LGroupe == 0) return 1;
  // For a single room in a group, 5 is 1 + 4, and 13 adds 8 when that group is itself in a group.
  return GroupeDeSalle(LGroupe) != 0 ? 13 : 5;
}

}  // namespace qv
