#include "school/tables/timetable/Requetes_PartiesDeClasse.h"

#include <algorithm>

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/timetable/Requetes_CoursDeRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"

namespace qv {

TRequetesPartiesDeClasse::TRequetesPartiesDeClasse(TXiRelationGroupeComposante* AComposantes,
                                                   TXiRelationCoursRessource* ALiens, TXiCours* ACours,
                                                   TXiPartieDeClasse* AParties,
                                                   TRequetesCoursDeRessource* ACoursDeRessource)
    : FComposantes(AComposantes),
      FLiens(ALiens),
      FCours(ACours),
      FParties(AParties),
      FCoursDeRessource(ACoursDeRessource) {}

bool TRequetesPartiesDeClasse::PartiesIncompatibles(Cardinal A, Cardinal C, bool ATous, TCardinalDynArray& ACours,
                                                    TCardinalDynArray& AGroupesCommuns, bool& AMemePartition) const {
  ACours.clear();
  AGroupesCommuns.clear();
  AMemePartition = false;
  if (A == C) return false;
  AMemePartition = FParties->EstPartieGaev(A) && FParties->SontSoeurs(A, C);
  TCardinalDynArray LGroupesA = FComposantes->NumerosGroupesDeComposante(PartieDivision, A);
  TCardinalDynArray LGroupesC = FComposantes->NumerosGroupesDeComposante(PartieDivision, C);
  std::sort(LGroupesA.begin(), LGroupesA.end());
  std::sort(LGroupesC.begin(), LGroupesC.end());
  std::set_intersection(LGroupesA.begin(), LGroupesA.end(), LGroupesC.begin(), LGroupesC.end(),
                        std::back_inserter(AGroupesCommuns));
  bool R = AMemePartition || !AGroupesCommuns.empty();
  if (ATous || !R)
    for (const Cardinal L :
         FLiens->NumerosRelationsDeRessourceFiltrees(PartieDivision, C, true, DomaineAnneeComplete,
                                                     TypeStatutsCours{EnseignementNormal})
             .GetTableau())
      if (LienEnConflitAvecPartie(L, A)) {
        ACours.push_back(FLiens->Relation(L).NumeroCours);
        R = true;
        if (!ATous) break;
      }
  return R;
}

bool TRequetesPartiesDeClasse::PartiesIncompatiblesAvecGroupes(Cardinal A, Cardinal C, bool ATous,
                                                               TCardinalDynArray& ACours, bool& AAvecGroupesCommuns,
                                                               bool& AMemePartition) const {
  TCardinalDynArray LGroupes;
  const bool R = PartiesIncompatibles(A, C, ATous, ACours, LGroupes, AMemePartition);
  AAvecGroupesCommuns = !LGroupes.empty();
  return R;
}

bool TRequetesPartiesDeClasse::LienEnConflitAvecPartie(Cardinal L, Cardinal A) const {
  TypeRelationCoursRessource LLien;
  TypeCours K;
  if (!FLiens->LireArticle(L, LLien) || !FCours->LireArticle(LLien.NumeroCours, K) || !FParties->ArticleExiste(A) ||
      K.StatutCours != EnseignementNormal)
    return false;
  if (K.Parente != CoursPere &&
      FCoursDeRessource->RessourceEstDansCours(PartieDivision, A, LLien.NumeroCours, LLien.DomaineRelation))
    return true;
  if (K.Parente == CoursFils && PartieDansCoursFreres(A, L)) return true;
  if (K.Parente == CoursPere || (K.Etat != Impose && K.Etat != Pose)) return false;
  const Cardinal LPlace = FCours->PlaceReelle(K);
  const TypeDomaine LSemaines = K.DomaineCours * LLien.DomaineRelation;
  const TypeStatutsCours LNormaux{EnseignementNormal};
  if (!FLiens->CoursDeRessourceEnConflit(PartieDivision, A, LPlace, K.Duree, LSemaines, LNormaux).empty()) return true;
  return !FLiens
              ->CoursDeRessourceEnConflit(TypeGenreRessource::Classe, FParties->NumeroClasseDePartie(A), LPlace,
                                          K.Duree, LSemaines, LNormaux)
              .empty();
}

bool TRequetesPartiesDeClasse::PartieDansCoursFreres(Cardinal A, Cardinal L) const {
  TypeRelationCoursRessource LLien;
  if (!FLiens->LireArticle(L, LLien)) return false;
  for (const Cardinal K : FCours->CoursFreresSimultanes(LLien.NumeroCours))
    if (FCoursDeRessource->RessourceEstDansCours(PartieDivision, A, K, LLien.DomaineRelation)) return true;
  return false;
}

template <>
TRequetesPartiesDeClasse* TBaseXiDor::CreerRequetesReellesVlt<TRequetesPartiesDeClasse>() {
  return EnregistrerRequetes(std::make_unique<TRequetesPartiesDeClasse>(
      Table<TXiRelationGroupeComposante>(), Table<TXiRelationCoursRessource>(), Table<TXiCours>(),
      Table<TXiPartieDeClasse>(), Requetes<TRequetesCoursDeRessource>()));
}

}  // namespace qv
