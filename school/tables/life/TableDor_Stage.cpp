/*
 * Finds internships by session and student through an index, narrows them by subject, and reads an
 * internship's subject with a neutral value when there is no such record.
 */
#include "school/tables/life/TableDor_Stage.h"

#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_OffreDeStage.h"
#include "school/tables/life/TableDor_SessionDeStage.h"
#include "school/tables/life/TableDor_SujetDeStage.h"
#include "school/tables/people/TableDor_Eleve.h"

namespace qv {

TCardinalDynArray TXiStage::GetListeNumerosParSessionEtEleve(Cardinal ASession, Cardinal AEleve) const {
  TypeStage LCle{};
  LCle.NumeroSessionDeStage = ASession;
  LCle.NumeroEleve = AEleve;
  // The 2 limits the comparison to the two fields filled above; the zeroed rest of the key plays
  // no part.
  return ListeNumerosDeCle(FIndexSessionEleve, LCle, 2);
}

void TXiStage::GetListeNumerosParSessionEleveEtSujet(Cardinal ASession, Cardinal AEleve, Cardinal ASujet,
                                                     TCardinalDynArray& AListe) const {
  // Emptied first, so what the caller left in the list never mixes with the result, even when
  // nothing matches.
  AListe.clear();
  const TArticle<TypeStage>* A;
  for (const Cardinal N : GetListeNumerosParSessionEtEleve(ASession, AEleve))
    if (ChercherArticle(N, A) && A->FContenu.NumeroSujetDeStage == ASujet) AListe.push_back(N);
}

Cardinal TXiStage::GetNumeroSujet(Cardinal ANumero) const {
  const TArticle<TypeStage>* A;
  return ChercherArticle(ANumero, A) ? A->FContenu.NumeroSujetDeStage : 0;
}

String TXiStage::GetSujetDetaille(Cardinal ANumero) const {
  const TArticle<TypeStage>* A;
  return ChercherArticle(ANumero, A) ? A->FContenu.SujetDetaille : String();
}

}  // namespace qv
