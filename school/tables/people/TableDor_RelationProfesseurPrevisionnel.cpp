/*
 * Walks the tree of split needs downwards and upwards, and filters a teacher's needs by their
 * place in it. Both walks keep a set of the needs already met, so that a loop in the relations
 * ends them and is reported through the shared FCycles. The teacher's lists come from FBesoins and
 * are empty when that table is not set.
 */
#include "school/tables/people/TableDor_RelationProfesseurPrevisionnel.h"

#include <set>

#include "school/tables/people/TableDor_ProfesseurPrevisionnel.h"

namespace qv {

// Climbs one level only, not to the top of the tree: for 4 under 2 under 1 the answer is 2.
Cardinal TXiRelationProfesseurPrevisionnel::PereOuLuiMeme(Cardinal ABesoin) const {
  const Cardinal N = ChercherParFils(ABesoin);
  return N ? GetArticle(N, gaNil)->FContenu.NumeroPere : ABesoin;
}

template <class F>
void TXiRelationProfesseurPrevisionnel::ParcourirDescendants(Cardinal ABesoin, F AVisiter) const {
  std::set<Cardinal> Vus{ABesoin};
  TCardinalDynArray AParcourir{ABesoin};
  bool Cycle = false;
  // The list grows while it is read, level by level, hence an index: push_back could invalidate an
  // iterator. With 2 and 3 under 1, and 4 under 2, need 4 is visited after both 2 and 3.
  for (size_t I = 0; I < AParcourir.size(); ++I) {
    TypeRelationProfesseurPrevisionnel LCle{};
    LCle.NumeroPere = AParcourir[I];
    for (const Cardinal R : ListeNumerosDeCle(FIndexPereFils, LCle, 1)) {
      const Cardinal Fils = GetArticle(R, gaNil)->FContenu.NumeroFils;
      // A need met again is listed, and not walked twice.
      const bool Nouveau = Vus.insert(Fils).second;
      Cycle = Cycle || !Nouveau;
      // AVisiter stands first so that && cannot skip it for a need already met. With 2 under 1 and
      // 1 under 2, a walk from 1 visits 2, then 1, and ends.
      if (AVisiter(R, Fils) && Nouveau) AParcourir.push_back(Fils);
    }
  }
  if (Cycle) FCycles.Signaler(u"TXiRelationProfesseurPrevisionnel", ABesoin);
}

TypeEnsembleCardinal TXiRelationProfesseurPrevisionnel::FilsDescendants(Cardinal ABesoin) const {
  TypeEnsembleCardinal R;
  ParcourirDescendants(ABesoin, [&](Cardinal, Cardinal AFils) {
    if (!FBesoins || !FBesoins->ArticleExiste(AFils)) return false;
    R.Ajouter(AFils);
    return true;
  });
  return R;
}

TypeEnsembleCardinal TXiRelationProfesseurPrevisionnel::RelationsDescendantes(Cardinal ABesoin) const {
  TypeEnsembleCardinal R;
  ParcourirDescendants(ABesoin, [&](Cardinal ARelation, Cardinal) {
    R.Ajouter(ARelation);
    return true;
  });
  return R;
}

TCardinalDynArray TXiRelationProfesseurPrevisionnel::GroupesAscendants(Cardinal ABesoin) const {
  TCardinalDynArray R;
  std::set<Cardinal> Vus{ABesoin};
  // R.back() is the father just added, so each turn climbs one level; a repeated father breaks out
  // before being added. From 4 under 2 under 1 the result is 2, 1.
  for (Cardinal N = ChercherParFils(ABesoin); N; N = ChercherParFils(R.back())) {
    const Cardinal Pere = GetArticle(N, gaNil)->FContenu.NumeroPere;
    if (!Vus.insert(Pere).second) {
      FCycles.Signaler(u"TXiRelationProfesseurPrevisionnel", ABesoin);
      break;
    }
    R.push_back(Pere);
  }
  return R;
}

TCardinalDynArray TXiRelationProfesseurPrevisionnel::SansLesFils(TCardinalDynArray ABesoins, bool AAvecFils) const {
  // The list is taken by value, so the erasure works on this method's own copy, and the remaining
  // needs keep their order.
  if (!AAvecFils) std::erase_if(ABesoins, [&](Cardinal N) { return EstFils(N); });
  return ABesoins;
}

TCardinalDynArray TXiRelationProfesseurPrevisionnel::NumerosDeProfSouhaite(Cardinal AProfesseur, bool AAvecFils) const {
  return FBesoins ? SansLesFils(FBesoins->NumerosDeProfSouhaite(AProfesseur), AAvecFils) : TCardinalDynArray{};
}

TCardinalDynArray TXiRelationProfesseurPrevisionnel::NumerosDeProfPropose(Cardinal AProfesseur, bool AAvecFils) const {
  return FBesoins ? SansLesFils(FBesoins->NumerosDeProfPropose(AProfesseur), AAvecFils) : TCardinalDynArray{};
}

TCardinalDynArray TXiRelationProfesseurPrevisionnel::NumerosDeProfProposeDeLaDiscipline(Cardinal AProfesseur,
                                                                                       bool AAvecFils) const {
  return FBesoins ? SansLesFils(FBesoins->NumerosProposesPourLaDiscipline(AProfesseur), AAvecFils)
                  : TCardinalDynArray{};
}

}  // namespace qv
