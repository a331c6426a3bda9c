// The statuses of the teachers (permanent, temporary): built-in labels and the users' own. The
// record, TXiStatut_Base and its indexes come from TableDor_Statut.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/lists/TableDor_Statut.schema.h"

namespace qv {

class TXiStatut : public TXiStatut_Base {
  QV_CLASSE(TXiStatut)
 public:
  // Zeroed, then Statut STP_Definitif.
  void InitialiserContenu(TypeStatut& AEnregistrement) override;

  // The status of that built-in origin; 0 for OCST_Utilisateur (even when user statuses exist)
  // or when none has it.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationStatutProfesseur AOrigine) const {
    return NumeroDOrigine(AOrigine);
  }
  // The built-in permanent status, the default of a new teacher.
  Cardinal GetStatutDefinitif() const { return ChercherParOrigineCreation(OCST_Pre_Definitif); }
};

}  // namespace qv
