/*
 * Works out the automatic label of a course over a set of weeks in two stages, an origin and then
 * its text. OrigineEtiquetteDeCours chooses by the course's status: a normal course is tested
 * against its causes of cancellation, a substitute one is judged mainly from its comparison flags.
 * TexteEtiquetteDeCours words that origin and looks further only at replacements, to name the
 * replaced teachers or to fall back on the maintained label. The function at the end builds the
 * object with the tables and queries it reads and registers it on the school base.
 */
#include "school/tables/timetable/RequetesVisu_EtiquetteCours.h"

#include "core/base/ResourceString.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/RequetesVisu_Professeur.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/life/Requetes_AbsenceRessource.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"

namespace qv {

QV_RESOURCESTRING(SAbsencesDeProfesseur, u"Absences de professeur")
QV_RESOURCESTRING(SRemplacementDe, u"Remplacement de %s")

namespace {

// The manual cancellations among the causes of unavailability.
constexpr CausesIndisponibilite CauseAnnulationManuelle = 2;

// Comparison flags of a substitute course read by the labels.
constexpr TypeComparaisonSubstitut CProfesseursDifferents = 32, CMemesProfesseurs = 256, CSalleDifferente = 8192,
                                   CSalleAjoutee = 16384, CProfesseursRemplaces = 32768;

}  // namespace

TypeOrigineCreationEtiquetteCours TRequetesVisuEtiquetteCours::OrigineDeSubstitution(
    TypeComparaisonSubstitut F, bool AAvecNoms) noexcept {
  const Integer K = GenreSubstitution(F);
  switch (K) {
    case 0: return OCEC_Pre_ATraiter;
    case 1: return OCEC_Pre_Maintenu;
    case 2: return OCEC_Pre_Deplace;
    case 6: return OCEC_Pre_Exceptionnel;
    case 4:
    case 5:
    case 7:
      // The names test comes before the split by kind: a kind 7 whose flags hold 32 without 256 is
      // a replacement when AAvecNoms is set and maintained when it is not. Kind 5 ends as a
      // replacement either way.
      if (AAvecNoms && (F & CProfesseursDifferents) != 0 && (F & CMemesProfesseurs) == 0) return OCEC_Pre_Remplacement;
      if (K == 7) return OCEC_Pre_Maintenu;
      if (K == 4 && (F & (CSalleDifferente | CSalleAjoutee)) == 0) return OCEC_Pre_ChangementSalle;
      return OCEC_Pre_Remplacement;
    default: return OCEC_Pre_Modifie;  // 3 and any kind above 7
  }
}

// The first cause that matches gives the label, so the order is a priority: absent classes or
// parts, manual cancellation, teacher absences, councils, then the widest mask, which would hide
// the more precise answers if it were tested earlier.
TypeOrigineCreationEtiquetteCours TRequetesVisuEtiquetteCours::OrigineDeCoursNormal(Cardinal C, TypeDomaine D,
                                                                                   bool& APlusieursMotifs) const {
  TypeDomaine LSemaines;
  const TypeGenresRessource LClasses = (1u << TypeGenreRessource::Classe) | (1u << PartieDivision);
  if (!FAnnulations->AbsencesAnnulantCours(C, D, LClasses, LSemaines).empty()) return OCEC_Pre_AbsenceClasse;
  if (FSubstitutsRequetes->EstCoursIndisponibleSurDomaine(C, D, CauseAnnulationManuelle)) return OCEC_Pre_Annule;
  const TCardinalDynArray LAbsences = FAnnulations->AbsencesDeRessourceAnnulantCours(C, D, 0, Professeur);
  if (!LAbsences.empty()) {
    if (!FAbsences->ToutesDeMemeMotif(LAbsences)) {
      // Mixed reasons have no origin of their own: this flag is what tells this OCEC_Utilisateur
      // from the one returned when no cause is found.
      APlusieursMotifs = true;
      return OCEC_Utilisateur;
    }
    return TXiEtiquetteCours::OrigineDeMotif(FAbsencesRequetes->StatutDAbsence(LAbsences.front()));
  }
  if (FSubstitutsRequetes->EstCoursIndisponibleSurDomaine(C, D, CausesConseils)) return OCEC_Pre_AnnuleParConseil;
  if (FSubstitutsRequetes->EstCoursIndisponibleSurDomaine(C, D, ToutesCauses)) return OCEC_Pre_Annule;
  return OCEC_Utilisateur;
}

TypeOrigineCreationEtiquetteCours TRequetesVisuEtiquetteCours::OrigineEtiquetteDeCours(Cardinal C, TypeDomaine D,
                                                                                      bool& APlusieursMotifs,
                                                                                      bool AAvecNoms) const {
  // OrigineDeCoursNormal only ever sets the flag to true, so it is cleared here for every status.
  APlusieursMotifs = false;
  TypeCours LCours;
  FCours->LireArticle(C, LCours);
  switch (LCours.StatutCours) {
    case EnseignementNormal: return OrigineDeCoursNormal(C, D, APlusieursMotifs);
    case EnseignementRemplacement:
      // A council that makes the substitute course unavailable wins over whatever the substitution
      // changed.
      if (FSubstitutsRequetes->EstCoursIndisponibleSurDomaine(C, D, CausesConseils)) return OCEC_Pre_AnnuleParConseil;
      return OrigineDeSubstitution(FSubstitutsRequetes->ComparaisonSubstitut(C, D), AAvecNoms);
    case EnseignementAnnule: return OCEC_Pre_Annule;
    case EnseignementPermanence: return OCEC_Pre_Permanence;
    default: return OCEC_Utilisateur;  // a class council carries no automatic label
  }
}

String TRequetesVisuEtiquetteCours::TexteDOrigine(TypeOrigineCreationEtiquetteCours O, TypeGenreRessource G,
                                                  bool AParGenre) const {
  return AParGenre ? FEtiquettes->LibellePredefiniDeGenre(O, G) : FEtiquettes->RaisonPredefinie(O);
}

String TRequetesVisuEtiquetteCours::TexteEtiquetteDeCours(Cardinal C, TypeDomaine D, TypeGenreRessource G,
                                                         bool AParGenre, bool AAvecNoms) const {
  bool LPlusieurs = false;
  const TypeOrigineCreationEtiquetteCours O = OrigineEtiquetteDeCours(C, D, LPlusieurs, AAvecNoms);
  if (O == OCEC_Utilisateur && LPlusieurs) return Texte(SAbsencesDeProfesseur);
  String LTexte = TexteDOrigine(O, G, AParGenre);
  if (O != OCEC_Pre_Remplacement) return LTexte;

  const TypeComparaisonSubstitut F = FSubstitutsRequetes->ComparaisonSubstitut(C, D);
  const TCardinalDynArray R = FSubstitutsRequetes->ProfesseursRemplaces(C, D);
  // A replacement origin does not prove that a teacher was replaced, since kind 5 gives it
  // whatever the other flags. The plain text stays unless the flag is set, the list has a teacher
  // and the course itself has one over D.
  if ((F & CProfesseursRemplaces) == 0 || R.empty() || FLiens->RessourcesDeCoursSurDomaine(C, Professeur, D).empty())
    return LTexte;
  if (AAvecNoms) {
    String LNoms;
    // Two teachers are joined as "A, B" inside the sentence; AParGenre plays no part in this text.
    for (const Cardinal P : R) {
      if (!LNoms.empty()) LNoms += u", ";
      LNoms += FVisuProfesseurs->StrProfesseurNumero(P, MNP_Nom_IPrenom);
    }
    return Texte(SRemplacementDe, {LNoms});
  }
  const TCardinalDynArray LNormaux = FSubstituts->CoursNormauxDeSubstitut(C);
  TypeCours N;
  // LireArticle must stay ahead of the tests on N, which it fills. A substitute standing for two
  // normal courses, or for one that is not both simple and co-taught, keeps the replacement text.
  if (LNormaux.size() == 1 && FCours->LireArticle(LNormaux.front(), N) && N.StatutCours == EnseignementNormal &&
      N.Parente == CoursSimple && N.CoEnseignement)
    return TexteDOrigine(OCEC_Pre_Maintenu, G, AParGenre);
  return LTexte;
}

template <>
TRequetesVisuEtiquetteCours* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuEtiquetteCours>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuEtiquetteCours>(
      Table<TXiEtiquetteCours>(), Requetes<TRequetesVisuProfesseur>(), Requetes<TRequetesAbsenceRessource>(),
      Requetes<TRequetesSubstituts>(), Table<TXiRelationCoursSubstitut>(), Table<TXiRelationCoursRessource>(),
      Table<TXiRelationCoursEtiquette>(), Table<TXiAbsenceRessource>(), Table<TXiAnnulationCours>(),
      Table<TXiCours>()));
}

}  // namespace qv
