/*
 * Finds the links of one student for one meta-subject by reading the meta-subject's links and
 * keeping the student's.
 */
#include "school/tables/assessment/TableDor_RelationMetaMatiereEleve.h"

#include "school/tables/core/TableDor_MetaMatiere.h"
#include "school/tables/core/TableDor_Matiere.h"
#include "school/tables/core/TableDor_Eleve.h"

namespace qv {

TCardinalDynArray TXiRelationMetaMatiereEleve::GetListeRelationsDeMetaMatiereEtEleve(Cardinal AMetaMatiere,
                                                                                    Cardinal AEleve) const {
  TCardinalDynArray Resultat;
  // In this index the subject stands between meta-subject and student, so the student cannot
  // narrow the search and is tested afterwards.
  for (const Cardinal N : ListeNumerosDeChamp(FIndexMetaMatiereMatiereEleve, &TypeRelationMetaMatiereEleve::NumeroMetaMatiere, AMetaMatiere))
    if (Lire(N).NumeroEleve == AEleve) Resultat.push_back(N);
  return Resultat;
}

}  // namespace qv
