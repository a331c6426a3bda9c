// The rules of the forecast structures' tables and of their links.
#include "school/tables/timetable/ChampsArticles.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_RelationDisciplineStructurePRV.h"
#include "school/tables/timetable/TableDor_RelationMatiereMEF.h"
#include "school/tables/people/TableDor_RelationProfsIncompatibles.h"
#include "school/tables/timetable/TableDor_RelationStructureMatiereMEF.h"
#include "school/tables/timetable/TableDor_RelationStructureServiceClassePrev.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "school/tables/timetable/TableDor_StructureClassePrev.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"

namespace qv {

namespace {

// The value of a field of each link's relation, duplicates kept.
template <class F>
TCardinalDynArray ChampsDesRelations(const TXiRelationStructureMatiereMEF& ALiens, const TXiRelationMatiereMEF* ARelations,
                                     Cardinal AStructure, F AChamp) {
  // A link whose relation cannot be read adds nothing, so the result can be shorter than the
  // structure's list of links, and positions in the two do not necessarily match. Without a
  // relation table the result is empty.
  TCardinalDynArray R;
  TypeRelationMatiereMEF M;
  for (const Cardinal N : ALiens.NumerosDeStructure(AStructure))
    if (ARelations && ARelations->LireArticle(ALiens.GetArticle(N, gaNil)->FContenu.NumeroRelationMatiereMEF, M))
      R.push_back(AChamp(M));
  return R;
}

}  // namespace

// Reads the number straight from the links, without consulting the relation table, so a relation
// number is returned even if its record cannot be read, unlike in the two methods below.
TCardinalDynArray TXiRelationStructureMatiereMEF::RelationsDeStructure(Cardinal AStructure) const {
  return ChampDesArticles(*this, NumerosDeStructure(AStructure), &TypeRelationStructureMatiereMEF::NumeroRelationMatiereMEF);
}

TCardinalDynArray TXiRelationStructureMatiereMEF::MEFsDeStructure(Cardinal AStructure) const {
  // FRelations may be null; the helper tests it before reading.
  return ChampsDesRelations(*this, FRelations, AStructure, [](const TypeRelationMatiereMEF& M) { return M.NumeroMEF; });
}

TCardinalDynArray TXiRelationStructureMatiereMEF::DisciplinesDeStructure(Cardinal AStructure) const {
  // The same walk as for the MEFs with another field picked, so both lists come out in the same
  // link order and entry i of each describes the same relation.
  return ChampsDesRelations(*this, FRelations, AStructure,
                            [](const TypeRelationMatiereMEF& M) { return M.NumeroDiscipline; });
}

TypeEnsembleCardinal TXiRelationStructureServiceClassePrev::ServicesDeStructure(Cardinal AStructure) const {
  TypeEnsembleCardinal R;
  // Collecting into a set merges repeats: links to services 4, 7 and 4 give only 4 and 7.
  R.AjouterTableau(
      ChampDesArticles(*this, NumerosDeStructure(AStructure), &TypeRelationStructureServiceClassePrev::NumeroService));
  return R;
}

TypeEnsembleCardinal TXiRelationStructureServiceClassePrev::StructuresDeService(Cardinal AService) const {
  // Only the service is filled in; the structure part of the key stays 0, so the search has to
  // match on the leading field alone to find the links to every structure.
  TypeRelationStructureServiceClassePrev LCle{};
  LCle.NumeroService = AService;
  TypeEnsembleCardinal R;
  R.AjouterTableau(ChampDesArticles(*this, ListeNumerosDeCle(FIndexServiceStructure, LCle, 1),
                                    &TypeRelationStructureServiceClassePrev::NumeroStructure));
  return R;
}

TCardinalDynArray TXiRelationStructureServiceClassePrev::StructuresDeServiceDeDiscipline(Cardinal AService,
                                                                                        Cardinal ADiscipline) const {
  // StructuresDeService returns a set, so a structure appears at most once here. A structure
  // number without a readable record is dropped, and without a structure table nothing is
  // returned.
  TCardinalDynArray R;
  TypeStructureClassePrev S;
  for (const Cardinal N : StructuresDeService(AService).GetTableau())
    if (FStructures && FStructures->LireArticle(N, S) && S.NumeroDiscipline == ADiscipline) R.push_back(N);
  return R;
}

Cardinal TXiRelationStructureServiceClassePrev::StructureDeServiceDeGenreDuree(Cardinal AService,
                                                                              TypeGenreDureePrev AGenre) const {
  Cardinal R = 0;
  TypeStructureClassePrev S;
  // There is no early exit: each match overwrites the last, so for matching structures 3 and 8 the
  // answer is 8. This gives the highest number only while GetTableau lists the set in ascending
  // order.
  for (const Cardinal N : StructuresDeService(AService).GetTableau())
    if (FStructures && FStructures->LireArticle(N, S) && S.GenreDuree == AGenre) R = N;
  return R;
}

TCardinalDynArray TXiRelationDisciplineStructurePRV::DisciplinesDeStructurePourDiscipline(Cardinal AStructure,
                                                                                         Cardinal ADiscipline) const {
  // R holds the numbers of this table's own articles, not discipline numbers; the discipline is
  // read from each article while filtering.
  TCardinalDynArray R = DisciplinesDeStructure(AStructure);
  std::erase_if(R, [&](Cardinal N) {
    const Cardinal D = GetArticle(N, gaNil)->FContenu.NumeroDiscipline;
    // Discipline 0 on an article fits whatever discipline is asked for. Asking for 5 among
    // articles with disciplines 0, 5 and 7 keeps the first two; asking for 0 keeps only those with
    // 0.
    return D != 0 && D != ADiscipline;
  });
  return R;
}

TCardinalDynArray TXiRelationDisciplineStructurePRV::DisciplinesDeMatierePourDiscipline(Cardinal AMatiere,
                                                                                       Cardinal ADiscipline) const {
  TCardinalDynArray R;
  // The structure table is what leads from a subject to its structures, so without it the answer
  // is empty.
  if (!FStructures) return R;
  for (const Cardinal S : FStructures->NumerosDeMatiere(AMatiere)) {
    const TCardinalDynArray L = DisciplinesDeStructurePourDiscipline(S, ADiscipline);
    // Results are appended structure by structure, in the order NumerosDeMatiere gives, with no
    // sorting or merging across structures.
    R.insert(R.end(), L.begin(), L.end());
  }
  return R;
}

TCardinalDynArray TXiRelationDisciplineStructurePRV::DisciplinesDeStructureDeGenre(Cardinal AStructure,
                                                                                  TypeGenreStructure AGenre) const {
  TCardinalDynArray R = DisciplinesDeStructure(AStructure);
  // The genre must match exactly; unlike the discipline filter above, no value stands for all
  // genres. The result again holds article numbers of this table.
  std::erase_if(R, [&](Cardinal N) { return GetArticle(N, gaNil)->FContenu.GenreStructure != AGenre; });
  return R;
}

}  // namespace qv
