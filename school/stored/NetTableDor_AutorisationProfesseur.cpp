/*
 * Brings the stored layouts of teacher authorisations to the in-memory record and writes the
 * current layout back. The older layouts share one path: ConvertirAncien resets the record, copies
 * the fields by name and applies a layout-specific callable to both teaching modes. The overload
 * then fills AutKrt from the stored rights as they are, from those rights raised to a newer
 * version, or from the default. These later steps have to follow ConvertirAncien, whose reset
 * would erase them.
 */
#include "school/stored/NetTableDor_AutorisationProfesseur.h"

#include "school/stored/CopieChampsParNom.h"
#include "school/stored/DroitsKrt.h"
#include "school/stored/NetTableDor_AutorisationPersonnel.h"

namespace qv {

namespace {

// What the older layouts' conversions share: the record cleared, the fields of the same name,
// the label, the origin and the teaching-mode exceptions AExceptions (applied to both modes).
template <class TNet, class TExceptions>
void ConvertirAncien(const TNet& ANet, TypeAutorisationProfesseur& AXi, TRef<IErreur>& AErreur, TExceptions AExceptions) {
  AErreur.Vider();
  // Fields that the older layout does not fill keep these initial values rather than what the
  // caller's record held before.
  AXi = TypeAutorisationProfesseur{};
  CopierChampsParNom(ANet, AXi);
  // decltype on a member gives its declared type, so the const of ANet does not matter. The choice
  // is made at compile time: a layout whose label is not a String never instantiates the read of
  // ANet.OrigineCreation and need not have that field.
  if constexpr (std::is_same_v<decltype(ANet.Libelle), String>) {
    AXi.Libelle = ANet.Libelle;
    AXi.OrigineCreation = EnumerationStockee<TypeOrigineCreationAutorisationProfesseur>(ANet.OrigineCreation, AErreur);
  } else {
    AXi.Libelle = TexteCourtBorne(ANet.Libelle);
    AXi.OrigineCreation = OrigineProfesseurDeLibelle(AXi.Libelle);
  }
  // Applied after the copy by name so that an exception overrides a copied value; each mode is
  // derived from its own stored counterpart.
  AExceptions(ANet.AutModeEnseignant, AXi.AutModeEnseignant);
  AExceptions(ANet.AutInternet, AXi.AutInternet);
}

// The automatic disconnection the layouts without it take.
void DeconnexionParDefaut(TypeAutorisationProfesseur& AXi) {
  AXi.DeconnexionAuto = true;
  AXi.DelaiDeconnexion = 1800;
}

// Exceptions of every layout before 20: the two limits of internships follow the consultation,
// the calendar export is allowed.
template <class TNetMode>
void ExceptionsAvant20(const TNetMode& ANet, TypeAutorisationModeEnseignant& AXi) {
  AXi.AutStage.LimiterConsultEleves = AXi.AutStage.LimiterSaisieClasse = ANet.AutStage.ConsulterStage;
  AXi.AccesExportICAL = true;
}

// Those of the timetabling product's and of the 12.0.0 layouts: the personal pillar and the
// evaluations follow the competences, the teacher's own sheet is closed.
template <class TNetMode>
void ExceptionsKRT(const TNetMode& ANet, TypeAutorisationModeEnseignant& AXi) {
  ExceptionsAvant20(ANet, AXi);
  AXi.AutCompetence.SaisirPilierPerso = AXi.AutCompetence.SaisirEvaluations = ANet.AutCompetence.SaisirCompetences;
  AXi.ModifierFicheProf = false;
}

}  // namespace

// The whole label decides: "Profil 1" gives OCAPr_Pre_Profil1, whereas "Profil 3" or a renamed
// profile counts as created by a user.
TypeOrigineCreationAutorisationProfesseur OrigineProfesseurDeLibelle(const String& ALibelle) {
  if (ALibelle == u"Profil 1") return OCAPr_Pre_Profil1;
  if (ALibelle == u"Profil 2") return OCAPr_Pre_Profil2;
  return OCAPr_Utilisateur;
}

// Neither the record nor the error is reset here, unlike in the older layouts' overloads, so the
// caller's values remain wherever nothing is assigned.
void ConvertirNetEnXi(const TypeNetAutorisationProfesseur& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Integer, const TNetXi&) {
  CopierChampsParNom(ANet, AXi);
  AXi.OrigineCreation = EnumerationStockee<TypeOrigineCreationAutorisationProfesseur>(ANet.OrigineCreation, AErreur);
  AXi.Libelle = ANet.Libelle;
  AXi.AutKrt = ANet.AutKrt;
  AXi.OngletsPublies = ANet.OngletsPublies;
}

void ConvertirXiEnNet(const TypeAutorisationProfesseur& AXi, TypeNetAutorisationProfesseur& ANet, TRef<IErreur>&,
                      const TNetXi&) {
  CopierChampsParNom(AXi, ANet);
  // The enumeration's numeric value is what gets stored, so renumbering its members would change
  // the meaning of records already written.
  ANet.OrigineCreation = static_cast<Cardinal>(AXi.OrigineCreation);
  ANet.Libelle = AXi.Libelle;
  ANet.AutKrt = AXi.AutKrt;
  ANet.OngletsPublies = AXi.OngletsPublies;
}

void ConvertirNetEnXi(const TypeNetAutorisationProfesseurAvant21_0_0& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirAncien(ANet, AXi, AErreur,
                  [](const auto&, TypeAutorisationModeEnseignant& AMode) { AMode.AccesExportICAL = true; });
  AXi.AutKrt = ANet.AutKrt;
}

void ConvertirNetEnXi(const TypeNetAutorisationProfesseurKRTAvant20_0_0& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirAncien(ANet, AXi, AErreur, [](const auto& N, TypeAutorisationModeEnseignant& M) { ExceptionsKRT(N, M); });
  AXi.AutKrt = MonterAutKrtVersion20(ANet.AutKrt);
}

void ConvertirNetEnXi(const TypeNetAutorisationProfesseurKRTAvant16_0_2_4& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirAncien(ANet, AXi, AErreur, [](const auto& N, TypeAutorisationModeEnseignant& M) { ExceptionsKRT(N, M); });
  AXi.AutKrt = MonterAutKrtVersion16(ANet.AutKrt);
}

void ConvertirNetEnXi(const TypeNetAutorisationProfesseurKRTAvant16_0_2& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirAncien(ANet, AXi, AErreur, [](const auto& N, TypeAutorisationModeEnseignant& M) { ExceptionsKRT(N, M); });
  DeconnexionParDefaut(AXi);
  AXi.AutKrt = MonterAutKrtVersion16(ANet.AutKrt);
}

void ConvertirNetEnXi(const TypeNetAutorisationProfesseurVLTAvant20_0_0& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirAncien(ANet, AXi, AErreur, [](const auto& N, TypeAutorisationModeEnseignant& M) { ExceptionsAvant20(N, M); });
  DeconnexionParDefaut(AXi);
  // Empty stored rights take the default set instead of being raised; the others go through the
  // version 16 step.
  AXi.AutKrt = ANet.AutKrt.empty() ? AutKrtParDefaut() : MonterAutKrtVersion16(ANet.AutKrt);
}

void ConvertirNetEnXi(const TypeNetAutorisationProfesseurVLTAvant12_0_0& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirAncien(ANet, AXi, AErreur, [](const auto& N, TypeAutorisationModeEnseignant& M) {
    ExceptionsKRT(N, M);
    // N and M are the same mode on the two sides, so each mode's SaisirPilier4 follows its own
    // SaisirB2i.
    M.AutCompetence.SaisirPilier4 = N.SaisirB2i;
  });
  DeconnexionParDefaut(AXi);
  AXi.AutKrt = AutKrtParDefaut();
}

}  // namespace qv
