/*
 * Finds the links that join a given meta-subject and a given student, whatever the subject.
 */
#include "school/tables/teaching/TableDor_RelationMetaMatiereEleve.h"

#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

TCardinalDynArray TXiRelationMetaMatiereEleve::GetListeRelationsDeMetaMatiereEtEleve(Cardinal AMetaMatiere,
                                                                                    Cardinal AEleve) const {
  TCardinalDynArray Resultat;
  // The index is searched by meta-subject alone, so each of its links is read to check the
  // student.
  for (const Cardinal N : ListeNumerosDeChamp(FIndexMetaMatiereMatiereEleve, &TypeRelationMetaMatiereEleve::NumeroMetaMatiere, AMetaMatiere))
    if (Lire(N).NumeroEleve == AEleve) Resultat.push_back(N);
  return Resultat;
}

}  // namespace qv
