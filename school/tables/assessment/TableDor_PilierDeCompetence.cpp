/*
 * Finds the competence pillars by order or code and classifies them by their built-in codes. The
 * built-in getters and the common-core lists go through ChercherParCode with its tolerant
 * comparison, whereas EstPilierUtilisateur and OrigineCreationDeCode compare codes exactly. A code
 * differing only in case, such as "math", can thus be found as the MATH pillar and still be
 * classified as a user's. Nothing is cached, so each search sees the pillars as they now stand.
 */
#include "school/tables/assessment/TableDor_PilierDeCompetence.h"

#include "core/base/Chaines.h"
#include "school/tables/parameters/OutilsTablesVlt.h"

namespace qv {

namespace {
// These spellings are search keys and classification values at once; changing one alters both the
// getters and the origin found for stored pillars.
constexpr StringView cCodeLVEA2 = u"LVE-A2";
constexpr StringView cCodeLANGFRANC = u"LANGFRANC";
constexpr StringView cCodeMATH = u"MATH";
constexpr StringView cCodeINFCOM = u"INFCOM";
constexpr StringView cCodeHUMAN = u"HUMAN";
constexpr StringView cCodeCIVIQ = u"CIVIQ";
constexpr StringView cCodeAUTOINI = u"AUTOINI";
constexpr StringView cCodeCSCT = u"CSCT";
constexpr StringView cCodeB2ICollege = u"B2I Collège";
constexpr StringView cCodeB2ILycee = u"B2I Lycée";
}  // namespace

Cardinal TXiPilierDeCompetence::ChercherParOrdre(Integer AOrdre) const {
  return NumeroDeChamp(FIndexOrdre, &TypePilierDeCompetence::Ordre, AOrdre);
}

Cardinal TXiPilierDeCompetence::ChercherParCode(StringView ACode, bool ASansCasseNiAccents) const {
  return ChercherParTexte(*this, FIndexCode, &TypePilierDeCompetence::Code, ACode, ASansCasseNiAccents);
}

Cardinal TXiPilierDeCompetence::GetPilierLVEA2() const { return ChercherParCode(cCodeLVEA2, true); }
Cardinal TXiPilierDeCompetence::GetPilierLANGFRANC() const { return ChercherParCode(cCodeLANGFRANC, true); }
Cardinal TXiPilierDeCompetence::GetPilierMATH() const { return ChercherParCode(cCodeMATH, true); }
Cardinal TXiPilierDeCompetence::GetPilierINFCOM() const { return ChercherParCode(cCodeINFCOM, true); }
Cardinal TXiPilierDeCompetence::GetPilierHUMAN() const { return ChercherParCode(cCodeHUMAN, true); }
Cardinal TXiPilierDeCompetence::GetPilierCIVIQ() const { return ChercherParCode(cCodeCIVIQ, true); }
Cardinal TXiPilierDeCompetence::GetPilierAUTOINI() const { return ChercherParCode(cCodeAUTOINI, true); }
Cardinal TXiPilierDeCompetence::GetPilierCSCT() const { return ChercherParCode(cCodeCSCT, true); }

TCardinalDynArray TXiPilierDeCompetence::NumerosPiliersDuSocle() const {
  TCardinalDynArray R;
  // The list order fixes the result order, whatever the display order of the pillars. Absent
  // pillars leave no gap: with only MATH and CIVIQ present, the result has two numbers, MATH
  // first. CSCT is not part of it.
  for (StringView LCode : {cCodeLANGFRANC, cCodeLVEA2, cCodeMATH, cCodeINFCOM, cCodeHUMAN, cCodeCIVIQ, cCodeAUTOINI})
    if (const Cardinal N = ChercherParCode(LCode, true)) R.push_back(N);
  return R;
}

TCardinalDynArray TXiPilierDeCompetence::NumerosPiliersINFCOM() const {
  TCardinalDynArray R;
  if (const Cardinal N = GetPilierINFCOM()) R.push_back(N);
  return R;
}

bool TXiPilierDeCompetence::EstPilierUtilisateur(Cardinal ANumero) const {
  TypePilierDeCompetence L;
  // The read result is not tested: a missing pillar keeps an empty code, matches no built-in code
  // and so counts as a user's.
  LireArticle(ANumero, L);
  for (StringView LCode : {cCodeB2ICollege, cCodeB2ILycee, cCodeLVEA2, cCodeLANGFRANC, cCodeMATH, cCodeINFCOM,
                           cCodeHUMAN, cCodeCIVIQ, cCodeAUTOINI, cCodeCSCT})
    if (L.Code == LCode) return false;
  return true;
}

TypeOrigineCreationPilier TXiPilierDeCompetence::OrigineCreationDeCode(StringView ACode) {
  if (ACode == cCodeLVEA2) return OCPIL_LVE_A2;
  if (ACode == cCodeLANGFRANC) return OCPIL_LANGFRANC;
  if (ACode == cCodeMATH) return OCPIL_MATH;
  // Both B2I codes share the INFCOM origin, although GetPilierINFCOM searches only for the
  // "INFCOM" code.
  if (ACode == cCodeINFCOM || ACode == cCodeB2ICollege || ACode == cCodeB2ILycee) return OCPIL_INFCOM;
  if (ACode == cCodeHUMAN) return OCPIL_HUMAN;
  if (ACode == cCodeCIVIQ) return OCPIL_CIVIQ;
  if (ACode == cCodeAUTOINI) return OCPIL_AUTOINI;
  if (ACode == cCodeCSCT) return OCPIL_CSCT;
  return OCPIL_Utilisateur;
}

TCardinalDynArray TXiPilierDeCompetence::NumerosPiliersParOrdre() const {
  return NumerosDansOrdreIndex(*this, FIndexOrdre);
}

// The number follows the ident counter, not the count of pillars: a counter at 7 gives "Pilier8"
// even after deletions.
String TXiPilierDeCompetence::NomNouveauPilier() const { return u"Pilier" + IntToStr(CompteurIdent() + 1); }

}  // namespace qv
