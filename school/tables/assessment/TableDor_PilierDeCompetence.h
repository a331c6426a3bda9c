// The competence pillars of the common base of knowledge. The built-in pillars are known by
// their codes ("LVE-A2", "LANGFRANC", "MATH", "INFCOM", "HUMAN", "CIVIQ", "AUTOINI", "CSCT");
// every pillar may be changed and deleted. The record, TXiPilierDeCompetence_Base and its
// indexes come from TableDor_PilierDeCompetence.schema.
#pragma once

#include "core/base/Types.h"
#include "school/tables/assessment/TableDor_PilierDeCompetence.schema.h"

namespace qv {

class TXiPilierDeCompetence : public TXiPilierDeCompetence_Base {
  QV_CLASSE(TXiPilierDeCompetence)
 public:
  using TXiPilierDeCompetence_Base::TXiPilierDeCompetence_Base;

  // The pillar of that display order; 0 when none.
  Cardinal ChercherParOrdre(Integer AOrdre) const;
  // Exactly that code; with ASansCasseNiAccents, the first pillar at or after the reduced code
  // when its trimmed code equals the trimmed ACode ignoring case and accents. 0 when none.
  Cardinal ChercherParCode(StringView ACode, bool ASansCasseNiAccents) const;

  // The built-in pillars found by code ignoring case and accents; 0 when absent.
  Cardinal GetPilierLVEA2() const;
  Cardinal GetPilierLANGFRANC() const;
  Cardinal GetPilierMATH() const;
  Cardinal GetPilierINFCOM() const;
  Cardinal GetPilierHUMAN() const;
  Cardinal GetPilierCIVIQ() const;
  Cardinal GetPilierAUTOINI() const;
  Cardinal GetPilierCSCT() const;
  bool EstPilierLVEA2(Cardinal ANumero) const { return ANumero == GetPilierLVEA2(); }
  bool EstPilierINFCOM(Cardinal ANumero) const { return ANumero == GetPilierINFCOM(); }

  // The pillars of the common core that exist, in this order: "LANGFRANC", "LVE-A2", "MATH",
  // "INFCOM", "HUMAN", "CIVIQ", "AUTOINI".
  TCardinalDynArray NumerosPiliersDuSocle() const;
  // The "INFCOM" pillar alone, when it exists.
  TCardinalDynArray NumerosPiliersINFCOM() const;
  // True when the pillar's code (empty for a missing pillar) is exactly none of the built-in
  // codes nor "B2I Collège" or "B2I Lycée".
  bool EstPilierUtilisateur(Cardinal ANumero) const;
  // The origin of a code compared exactly; OCPIL_Utilisateur for any other code.
  static TypeOrigineCreationPilier OrigineCreationDeCode(StringView ACode);
  // Every pillar in display order.
  TCardinalDynArray NumerosPiliersParOrdre() const;
  // "Pilier" and the ident the next article will take.
  String NomNouveauPilier() const;
};

}  // namespace qv
