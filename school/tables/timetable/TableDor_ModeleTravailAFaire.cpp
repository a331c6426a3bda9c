/*
 * Keeps the built-in homework templates apart from the users' own and maps each built-in origin to
 * its label and kind of work. OrigineDeLibelle works backwards by comparing with what
 * LibelleDeOrigine returns, so both follow the same translated strings. The right to change a
 * template rests on its stored origin, which InitialiserContenu sets to the user's.
 */
#include "school/tables/timetable/TableDor_ModeleTravailAFaire.h"

#include "core/base/Collation.h"
#include "school/tables/people/TableDor_Professeur.h"

namespace qv {

// Changing one of these texts also changes which label OrigineDeLibelle recognises.
QV_RESOURCESTRING(SModeleLeconDuJour, u"Leçon du jour")
QV_RESOURCESTRING(SModeleRevision, u"Révisions")
QV_RESOURCESTRING(SModeleChapitre, u"Chapitre")
QV_RESOURCESTRING(SModeleExercices, u"Exercices n°")
QV_RESOURCESTRING(SModeleRedaction, u"Rédaction")

bool TXiModeleTravailAFaire::EstModifiable(Cardinal ANumero) {
  TypeModeleTravailAFaire L{};
  // A number that cannot be read counts as not modifiable, and therefore as not deletable either.
  return LireArticle(ANumero, L) && L.OrigineCreation == OCMTAF_Utilisateur;
}

void TXiModeleTravailAFaire::InitialiserContenu(TypeModeleTravailAFaire& AEnregistrement) {
  TXiModeleTravailAFaire_Base::InitialiserContenu(AEnregistrement);
  AEnregistrement.OrigineCreation = OCMTAF_Utilisateur;
}

Cardinal TXiModeleTravailAFaire::NumeroDeOrigine(TypeOrigineCreationModeleTravailAFaire AOrigine) const {
  TypeModeleTravailAFaire LCle{};
  LCle.OrigineCreation = AOrigine;
  // ModeIndexationOrigine keeps users' templates out of this index, so only a built-in origin can
  // be found.
  return NumeroDeCleFiltree(FIndexOrigine, LCle);
}

String TXiModeleTravailAFaire::LibelleDeOrigine(TypeOrigineCreationModeleTravailAFaire AOrigine) {
  switch (AOrigine) {
    case OCMTAF_Pre_LeconDuJour: return Texte(SModeleLeconDuJour);
    case OCMTAF_Pre_Revision: return Texte(SModeleRevision);
    case OCMTAF_Pre_Chapitre: return Texte(SModeleChapitre);
    case OCMTAF_Pre_Exercices: return Texte(SModeleExercices);
    case OCMTAF_Pre_Redaction: return Texte(SModeleRedaction);
    default: return {};
  }
}

TypeGenreTravailAFaire TXiModeleTravailAFaire::GenreDeOrigine(TypeOrigineCreationModeleTravailAFaire AOrigine) {
  switch (AOrigine) {
    case OCMTAF_Pre_LeconDuJour:
    case OCMTAF_Pre_Revision:
    case OCMTAF_Pre_Chapitre: return G1_AApprendre;
    case OCMTAF_Pre_Exercices:
    case OCMTAF_Pre_Redaction: return G2_AFaire;
    // An origin outside the five built-in ones has no kind of its own.
    default: return G0_Tous;
  }
}

TypeOrigineCreationModeleTravailAFaire TXiModeleTravailAFaire::OrigineDeLibelle(StringView ALibelle) {
  // Both sides are put in capitals and compared whole: "chapitre" gives OCMTAF_Pre_Chapitre, but
  // "Chapitre 2" gives the user's origin.
  const String LLibelle = MajusculesFr(ALibelle);
  for (auto LOrigine : {OCMTAF_Pre_LeconDuJour, OCMTAF_Pre_Revision, OCMTAF_Pre_Chapitre, OCMTAF_Pre_Exercices,
                        OCMTAF_Pre_Redaction})
    if (MajusculesFr(LibelleDeOrigine(LOrigine)) == LLibelle) return LOrigine;
  return OCMTAF_Utilisateur;
}

}  // namespace qv
