// The web entry of a teacher's progressions (kind CDTProgression): each progression a tree of
// folders holding lesson contents and homework items, which may be given to his courses.
//
//   ListeCategories, ListeModeles, ListeFichiers   (TSaisieHttpCahierDeTextesEtProgressions)
//   Progression*   E, N (unless E = 1), L the title; for a creation Matiere and Niveau;
//                  ListeDossiers; creationAuto (Boolean) with copieDeProgression, or
//                  programmeReference (L the programme's text) with niveauReference
//     Dossier*     E, N (unless E = 1), L the title, Ordre (cardinal); Dossier* and Element*
//     Element      G 37 a lesson content (Categorie), 38 a homework item (GenreTAF, G its kind);
//                  E, N (unless E = 1), L, Ordre, Descriptif; ListeDocumentsJoints;
//                  listeCoursAffectes of Cours* (N a course, date)
//
// Each progression is treated apart: what cannot be done cancels the rest of that progression
// only, its message gathered in the answer in order (none: the empty answer), and the next
// progression follows; what was done for it stays. A folder's deletions come after its whole
// tree. A second pass fills the progressions marked creationAuto: a copy of another of the
// teacher's progressions, a national programme, or the default folders.
//
// The teacher writes only in his own progressions: a progression, folder or element of another
// is refused with "SECURITE : progression inaccessible pour le professeur", a course that is not
// his with "Droits insuffisants" (the whole request cancelled), as is a user who is no teacher.
// A number that is not one, or a list beyond the options' cap, is the critical "Erreur xml".
#pragma once

#include "webentry/SaisieHttpCahierDeTextesEtProgressions.h"

namespace qv {

class TSaisieHttpCDTProgression : public TSaisieHttpCahierDeTextesEtProgressions {
 public:
  using TSaisieHttpCahierDeTextesEtProgressions::TSaisieHttpCahierDeTextesEtProgressions;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;

 private:
  struct TypeContexte {
    const TypeParametresHttpSaisie& Saisie;
    const TypeParametres& Parametres;
    Cardinal Progression;
  };
  void TraiterProgression(const TypeParametresHttpSaisie& AParametres, const TypeParametres& P,
                          const TNoeudXml& AProgression) const;
  void CompleterProgression(const TypeParametresHttpSaisie& AParametres, const TNoeudXml& AProgression) const;
  void TraiterDossiers(const TypeContexte& C, const TNoeudXml& AListe, Cardinal APere) const;
  void SupprimerDossiers(const TypeContexte& C, const TNoeudXml& AListe) const;
  void TraiterElement(const TypeContexte& C, const TNoeudXml& AElement, Cardinal ADossier) const;
  void AffecterAuxCours(const TypeContexte& C, const TNoeudXml& AElement, TypeGenreElementCDT AGenre,
                        Cardinal ANumero) const;
  // The cancellation "SECURITE : ..." unless the progression is the teacher's, the folder one of
  // the progression's, or every folder holding the element one of the teacher's progressions'.
  void VerifierProgressionDuProfesseur(const TypeParametresHttpSaisie& AParametres, Cardinal AProgression) const;
  void VerifierDossierDeProgression(const TypeContexte& C, Cardinal ADossier) const;
  void VerifierElementDuProfesseur(const TypeContexte& C, TypeGenreElementCDT AGenre, Cardinal AElement) const;
};

}  // namespace qv
