// The statuses of the teachers (permanent, temporary): built-in labels and the users' own.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "school/tables/core/TableDor_OriginePredefinie.h"

namespace qv {

QV_ENUMERATION(TypeOrigineCreationStatutProfesseur, OCST_Utilisateur, OCST_Pre_Provisoire, OCST_Pre_Definitif)
QV_ENUMERATION(TypeStatutProfesseur, STP_Definitif, STP_Provisoire, STP_Aucun)

#define QV_CHAMPS_TypeStatut(C)                           \
  C(Cardinal, Ident)                                      \
  C(TypeOrigineCreationStatutProfesseur, OrigineCreation) \
  C(String, Libelle)                                      \
  C(TypeStatutProfesseur, Statut)
QV_ENREGISTREMENT(TypeStatut)

class TXiStatut : public TXiLibellePredefini<TypeStatut> {
  QV_CLASSE(TXiStatut)
 public:
  TXiStatut();

  // Zeroed, then Statut STP_Definitif.
  void InitialiserContenu(TypeStatut& AEnregistrement) override;

  // The status of that built-in origin; 0 for OCST_Utilisateur (even when user statuses exist)
  // or when none has it.
  Cardinal ChercherParOrigineCreation(TypeOrigineCreationStatutProfesseur AOrigine) const {
    return NumeroDOrigine(AOrigine);
  }
  // The built-in permanent status, the default of a new teacher.
  Cardinal GetStatutDefinitif() const { return ChercherParOrigineCreation(OCST_Pre_Definitif); }

  // Non-unique (!OrigineCreation, Libelle) and (!OrigineCreation, Statut).
  TIndexComparaison<TypeStatut>* FIndexOrigineLibelle;
  TIndexComparaison<TypeStatut>* FIndexOrigineStatut;
};

}  // namespace qv
