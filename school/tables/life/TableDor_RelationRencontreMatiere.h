// The subjects of the meetings. The record, its references and the indexes come from
// TableDor_RelationRencontreMatiere.schema; here: the filter that keeps a subject once on a
// meeting, and the subjects a meeting shows.
#pragma once

#include "core/base/Types.h"
#include "school/tables/life/TableDor_RelationRencontreMatiere.schema.h"

namespace qv {

class TXiRelationRencontreMatiere : public TXiRelationRencontreMatiere_Base {
  QV_CLASSE(TXiRelationRencontreMatiere)
 public:
  using TXiRelationRencontreMatiere_Base::TXiRelationRencontreMatiere_Base;

  // A link of a subject is unique on its meeting; links without one are not.
  TypeModeIndexation ModeIndexationOrigine(const TypeRelationRencontreMatiere& ALien) const override;

  TCardinalDynArray GetListeRelationsDeRencontreEtMatiere(Cardinal ARencontre, Cardinal AMatiere) const;
  // For each link, the user's subject when it is neither 0 nor the blank subject, else the
  // link's subject when not 0 (a link whose user's subject is the blank subject shows none).
  // Ascending without repeats; with ATrier, in the order of the subjects' label and code.
  TCardinalDynArray GetListeMatieresDeRencontre(Cardinal ARencontre, bool ATrier) const;
  // The meeting's links showing no subject: subject 0 and user's subject 0 or blank, ascending.
  TCardinalDynArray GetListeRelationsSansMatiere(Cardinal ARencontre) const;
  // The links' own subjects other than 0, ascending without repeats.
  TCardinalDynArray GetListeMatieresOfficiellesDeRencontre(Cardinal ARencontre) const;

 private:
  // Calls AFonction with each link record of the meeting.
  template <class TFonction>
  void PourLiensDeRencontre(Cardinal ARencontre, TFonction&& AFonction) const;
};

}  // namespace qv
