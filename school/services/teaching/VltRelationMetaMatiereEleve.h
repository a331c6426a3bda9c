// Which subject stands, for a student of the current school base, for a meta-subject.
#pragma once

#include "core/base/Types.h"

namespace qv {

class TRelationMetaMatiereEleve {
 public:
  TRelationMetaMatiereEleve() = delete;
  // The subjects of the student's links with the meta-subject, in the unique index's order; with
  // the flag, only those among the subjects of his services over the school year.
  static TCardinalDynArray GetTableauMatiereDesRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(
      Cardinal ANumeroMetaMatiere, Cardinal ANumeroEleve, bool AUniquementSiLieeAUnServiceDeLEleve);
  // The meta-subject of the student's first link (unique-index order) with the subject; 0 when none.
  static Cardinal NumeroMetaMatiereDansRelationEleveEtMatiere(Cardinal ANumeroEleve, Cardinal ANumeroMatiere);
  // The link of exactly that key in the base of that number (the current one); 0 when none.
  static Cardinal NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(Integer A_IBase, Cardinal ANumeroMetaMatiere,
                                                                    Cardinal ANumeroEleve, Cardinal ANumeroMatiere);
  static Cardinal NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(Cardinal ANumeroMetaMatiere, Cardinal ANumeroEleve,
                                                                    Cardinal ANumeroMatiere) {
    return NumeroRelationEntreLaMetaMatiereLEleveEtLaMatiere(-1, ANumeroMetaMatiere, ANumeroEleve, ANumeroMatiere);
  }
  // The labels of the first query's subjects (the flag set), joined by ", ".
  static String StrListeDesMatieresDessRelationsMetaMatiereEleveDeMetaMatiereEtDEleveNumero(Cardinal ANumeroMetaMatiere,
                                                                                          Cardinal ANumeroEleve);
};

}  // namespace qv
