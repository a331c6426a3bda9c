// The web entry of a teacher's homework book (kind CahierDeTextes) for one course and week.
//
//   Cours                required, one of the teacher's courses ("Droits insuffisants")
//   NumeroSemaine        cardinal 1 to 55, required
//   ListeCategories, ListeModeles, ListeFichiers   (TSaisieHttpCahierDeTextesEtProgressions)
//   ListeCahierDeTextes  CahierDeTextes* (E, N, Publie; Contenus of Contenu*, ListeTravauxAFaire
//                        of TravailAFaire*), each entry named by N one of the course's
//     Contenu            E, N, L the title, Categorie, Descriptif, referenceProgression,
//                        copieReference, ListeDocumentsJoints
//     TravailAFaire      E, N, G the kind, Descriptif, Date, referenceProgression,
//                        ListeDocumentsJoints, ListeEleves of Eleve* (E 1 adds, 3 removes)
//
// An entry's elements in creation or modification are treated before those in deletion,
// contents first. A pupil added to a homework item completes it on the item's date. A change a
// service refuses is skipped.
#pragma once

#include "webentry/SaisieHttpCahierDeTextesEtProgressions.h"

namespace qv {

class TSaisieHttpCahierDeTextes : public TSaisieHttpCahierDeTextesEtProgressions {
 public:
  using TSaisieHttpCahierDeTextesEtProgressions::TSaisieHttpCahierDeTextesEtProgressions;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;

 private:
  void TraiterCahierDeTextes(const TypeParametresHttpSaisie& AParametres, TypeParametres P, const TNoeudXml& ACahier) const;
  void TraiterContenu(const TypeParametresHttpSaisie& AParametres, const TypeParametres& P, const TNoeudXml& AContenu) const;
  void TraiterTravailAFaire(const TypeParametresHttpSaisie& AParametres, const TypeParametres& P,
                            const TNoeudXml& ATravail) const;
  // "Droits insuffisants" unless every book entry the element belongs to is on one of the
  // teacher's courses.
  void VerifierElementDuProfesseur(const TypeParametresHttpSaisie& AParametres, TypeGenreElementCDT AGenre,
                                   Cardinal AElement) const;
};

}  // namespace qv
