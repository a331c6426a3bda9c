/*
 * Turns stored teacher rights profiles into the in-memory record, and writes the current layout
 * back. Older layouts pass through ConvertirAncien, which resets the record, copies by name,
 * settles the label and origin, then applies the layout's exceptions to the teaching and internet
 * modes. Each conversion afterwards fills what that shared step leaves open, such as AutKrt and,
 * for some layouts, the automatic disconnection. That order matters, because the shared step
 * begins by wiping the record. The table members at the end only forward to the free functions.
 */
#include "school/stored/people/NetTableDor_AutorisationProfesseur.h"

#include "school/stored/core/CopieChampsParNom.h"
#include "school/stored/people/DroitsKrt.h"
#include "school/stored/people/NetTableDor_AutorisationPersonnel.h"

namespace qv {

namespace {

// The label of each layout: a text, a short text of UTF-16 units or of one-byte characters.
String TexteLibelle(const String& ALibelle) { return ALibelle; }
// The overloads let ConvertirAncien read the label the same way for every layout. A layout with
// another label type needs its own overload here.
template <size_t N>
String TexteLibelle(const TypeChaineCourte<N>& ALibelle) {
  return TexteCourtBorne(ALibelle);
}
template <size_t W>
String TexteLibelle(const TypeTexteCourtNet<W>& ALibelle) {
  return ALibelle.EnChaine();
}

// What the older layouts' conversions share: the record cleared, the fields of the same name,
// the label, the origin and the teaching-mode exceptions AExceptions (applied to both modes).
template <class TNet, class TExceptions>
void ConvertirAncien(const TNet& ANet, TypeAutorisationProfesseur& AXi, TRef<IErreur>& AErreur, TExceptions AExceptions) {
  AErreur.Vider();
  AXi = TypeAutorisationProfesseur{};
  CopierChampsParNom(ANet, AXi);
  // Set before the origin, which is worked out from this label when the layout stores none.
  AXi.Libelle = TexteLibelle(ANet.Libelle);
  // Decided at compile time for each layout: a record with an OrigineCreation field has its value
  // checked, one without takes the origin from its label. A layout that lacks the field therefore
  // still compiles.
  if constexpr (requires { ANet.OrigineCreation; })
    AXi.OrigineCreation = EnumerationStockee<TypeOrigineCreationAutorisationProfesseur>(ANet.OrigineCreation, AErreur);
  else
    AXi.OrigineCreation = OrigineProfesseurDeLibelle(AXi.Libelle);
  // The exceptions run after the copy by name, so they override what it brought. They receive the
  // stored mode as well as the new one, because some rights are derived from fields with another
  // name. The callers pass generic lambdas, so the two stored modes need not have the same type.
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
  // Both limits take the one stored value: with ConsulterStage true both become true, with false
  // both become false.
  AXi.AutStage.LimiterConsultEleves = AXi.AutStage.LimiterSaisieClasse = ANet.AutStage.ConsulterStage;
  AXi.AccesExportICAL = true;
}

// Those of the timetabling product's and of the 12.0.0 layouts: the personal pillar and the
// evaluations follow the competences, the teacher's own sheet is closed.
template <class TNetMode>
void ExceptionsKRT(const TNetMode& ANet, TypeAutorisationModeEnseignant& AXi) {
  // Builds on the common exceptions, so a change to ExceptionsAvant20 also reaches the layouts
  // that use this function.
  ExceptionsAvant20(ANet, AXi);
  AXi.AutCompetence.SaisirPilierPerso = AXi.AutCompetence.SaisirEvaluations = ANet.AutCompetence.SaisirCompetences;
  // Set outright, so a value copied by name does not survive.
  AXi.ModifierFicheProf = false;
}

// Those of the records before 11: the day's absences become the input with one day back, the
// competences keep only the level A2 (in its two places), the internship limits are set apart.
template <class TNetMode>
void ExceptionsVLTAvant11(const TNetMode& ANet, TypeAutorisationModeEnseignant& AXi) {
  AXi.AutAbsence.AutoriserSaisie = ANet.AutAbsence.SaisirAbsenceDuJour;
  // A stored right of True gives input allowed with 1 day back, False gives input refused with 0
  // days.
  AXi.AutAbsence.SaisieNbJoursAvant = ANet.AutAbsence.SaisirAbsenceDuJour ? 1 : 0;
  // Clears the whole group first, so no competence right copied by name remains. Placed after the
  // next line, it would wipe the two rights set there.
  AXi.AutCompetence = {};
  AXi.AutCompetence.SaisirCompetences = AXi.AutCompetence.SaisirNiveauA2 = ANet.SaisirNiveauA2;
  // Reads AXi and not ANet: the copy by name has already filled ConsulterStage, so this function
  // depends on running after it.
  AXi.AutStage.LimiterConsultEleves = AXi.AutStage.ConsulterStage;
  AXi.AutStage.LimiterSaisieEleves = true;
  AXi.AutStage.LimiterSaisieClasse = false;
  AXi.AccesExportICAL = true;
}

// The other fields of the layouts before 12.
void AutresChampsAvant12(TypeAutorisationProfesseur& AXi) {
  // Replaces the whole of AutKrt by the defaults. The conversions that call this never read an
  // AutKrt from the stored record.
  AXi.AutKrt = AutKrtParDefaut();
  DeconnexionParDefaut(AXi);
}

}  // namespace

TypeOrigineCreationAutorisationProfesseur OrigineProfesseurDeLibelle(const String& ALibelle) {
  if (ALibelle == u"Profil 1") return OCAPr_Pre_Profil1;
  if (ALibelle == u"Profil 2") return OCAPr_Pre_Profil2;
  return OCAPr_Utilisateur;
}

void ConvertirNetEnXi(const TypeNetAutorisationProfesseur& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Integer, const TNetXi&) {
  // Unlike the older layouts, neither AXi nor AErreur is reset here: a field that no line below
  // and no name match covers keeps its earlier value.
  CopierChampsParNom(ANet, AXi);
  AXi.OrigineCreation = EnumerationStockee<TypeOrigineCreationAutorisationProfesseur>(ANet.OrigineCreation, AErreur);
  AXi.Libelle = ANet.Libelle;
  AXi.AutKrt = ANet.AutKrt;
  AXi.OngletsPublies = ANet.OngletsPublies;
}

void ConvertirXiEnNet(const TypeAutorisationProfesseur& AXi, TypeNetAutorisationProfesseur& ANet, TRef<IErreur>&,
                      const TNetXi&) {
  CopierChampsParNom(AXi, ANet);
  ANet.OrigineCreation = static_cast<Cardinal>(AXi.OrigineCreation);
  ANet.Libelle = AXi.Libelle;
  ANet.AutKrt = AXi.AutKrt;
  ANet.OngletsPublies = AXi.OngletsPublies;
}

void ConvertirNetEnXi(const TypeNetAutorisationProfesseurAvant21_0_0& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  // The calendar export is the only exception for this layout; the stored mode is not consulted,
  // hence the unnamed parameter. The other mode rights come from the copy by name.
  ConvertirAncien(ANet, AXi, AErreur,
                  [](const auto&, TypeAutorisationModeEnseignant& AMode) { AMode.AccesExportICAL = true; });
  // Taken over unchanged, whereas the layouts before 20 pass theirs through one of the
  // MonterAutKrt functions.
  AXi.AutKrt = ANet.AutKrt;
}

void ConvertirNetEnXi(const TypeNetAutorisationProfesseurKRTAvant20_0_0& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirAncien(ANet, AXi, AErreur, [](const auto& N, TypeAutorisationModeEnseignant& M) { ExceptionsKRT(N, M); });
  // The upgrade function goes with the layout: this one uses the version 20 upgrade, the
  // conversions below that read an AutKrt use the version 16 one.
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
  // Must follow ConvertirAncien, whose reset would otherwise wipe these two values.
  DeconnexionParDefaut(AXi);
  AXi.AutKrt = MonterAutKrtVersion16(ANet.AutKrt);
}

void ConvertirNetEnXi(const TypeNetAutorisationProfesseurVLTAvant20_0_0& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  // Uses the common exceptions alone, so SaisirPilierPerso, SaisirEvaluations and
  // ModifierFicheProf are not overridden as they are in ExceptionsKRT.
  ConvertirAncien(ANet, AXi, AErreur, [](const auto& N, TypeAutorisationModeEnseignant& M) { ExceptionsAvant20(N, M); });
  DeconnexionParDefaut(AXi);
  // An empty array has nothing to upgrade and takes the default rights; otherwise its content is
  // upgraded.
  AXi.AutKrt = ANet.AutKrt.empty() ? AutKrtParDefaut() : MonterAutKrtVersion16(ANet.AutKrt);
}

void ConvertirNetEnXi(const TypeNetAutorisationProfesseurVLTAvant12_0_0& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirAncien(ANet, AXi, AErreur, [](const auto& N, TypeAutorisationModeEnseignant& M) {
    ExceptionsKRT(N, M);
    // Carried over by hand, since the copy by name cannot match SaisirB2i with SaisirPilier4.
    M.AutCompetence.SaisirPilier4 = N.SaisirB2i;
  });
  AutresChampsAvant12(AXi);
}

void ConvertirNetEnXi(const TypeNetAutorisationProfesseurVLTAvant11_0_0& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirAncien(ANet, AXi, AErreur, [](const auto& N, TypeAutorisationModeEnseignant& M) { ExceptionsVLTAvant11(N, M); });
  AutresChampsAvant12(AXi);
}

void ConvertirNetEnXi(const TypeNetAutorisationProfesseurVLTAvant10_0_1& ANet, TypeAutorisationProfesseur& AXi,
                      TRef<IErreur>& AErreur, Byte, const TResolveurIdent&) {
  ConvertirAncien(ANet, AXi, AErreur, [](const auto& N, TypeAutorisationModeEnseignant& M) {
    ExceptionsVLTAvant11(N, M);
    M.AccesFicheResponsables = N.AccesDossierEleve;
    // Comes after ExceptionsVLTAvant11, which sets LimiterSaisieEleves to True. In the reverse
    // order that limit would remain set; here the whole internship group ends at its initial
    // values.
    M.AutStage = {};
  });
  AutresChampsAvant12(AXi);
}

// The stored tables call the conversions above.

void TNetAutorisationProfesseur::ConvertirNetEnXi(const TypeNetAutorisationProfesseur& ANet,
                                                  TypeAutorisationProfesseur& AXi, TRef<IErreur>& AErreur,
                                                  Integer AFlag) {
  // Without qv:: the call would find only the members of this class, which hide the free functions
  // of the same name.
  qv::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag, *this);
}

void TNetAutorisationProfesseur::ConvertirXiEnNet(const TypeAutorisationProfesseur& AXi,
                                                  TypeNetAutorisationProfesseur& ANet, TRef<IErreur>& AErreur,
                                                  Cardinal, Integer) {
  qv::ConvertirXiEnNet(AXi, ANet, AErreur, *this);
}

// The suffix L is pasted into both the table's and the record's name, so one line defines the
// member for one layout. A new older layout needs its free overload above and a line in the list
// below.
#define QV_CONVERSION_ANCIENNE_PROFESSEUR(L)                                                                   \
  void TNetAutorisationProfesseur##L::ConvertirNetEnXi(const TypeNetAutorisationProfesseur##L& ANet,          \
                                                       TypeAutorisationProfesseur& AXi, TRef<IErreur>& AErreur, \
                                                       Integer AFlag) {                                         \
    qv::ConvertirNetEnXi(ANet, AXi, AErreur, static_cast<Byte>(AFlag), TResolveurIdent{});                     \
  }
QV_CONVERSION_ANCIENNE_PROFESSEUR(Avant21_0_0)
QV_CONVERSION_ANCIENNE_PROFESSEUR(KRTAvant20_0_0)
QV_CONVERSION_ANCIENNE_PROFESSEUR(KRTAvant16_0_2_4)
QV_CONVERSION_ANCIENNE_PROFESSEUR(KRTAvant16_0_2)
QV_CONVERSION_ANCIENNE_PROFESSEUR(VLTAvant20_0_0)
QV_CONVERSION_ANCIENNE_PROFESSEUR(VLTAvant12_0_0)
QV_CONVERSION_ANCIENNE_PROFESSEUR(VLTAvant11_0_0)
QV_CONVERSION_ANCIENNE_PROFESSEUR(VLTAvant10_0_1)
#undef QV_CONVERSION_ANCIENNE_PROFESSEUR

}  // namespace qv
