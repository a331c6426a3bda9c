// The web entry of a pupil's school-life dossiers (kind DossiersVieScolaire), by a teacher of his
// teaching team over the whole year:
//
//   Eleve            N the pupil, required (without it nothing is done)
//   ListeCategories  Categorie* (G the category), Motif* (E, N, L): a subject in creation is
//                    made in the category and gives its ident to the request's references
//   ListeDossiers    Dossier* (E, N, G the category; Commentaire, Date, Publie; Motif,
//                    RespAdmin, Lieu, Victime, Temoin), ElementDossier* (E, N, G the element's
//                    kind; Publie; Element: G the resource kind of that kind and N, or for a
//                    communication E, Commentaire, Date, Interlocuteur, EstReponseCourrier, Type G
//                    the medium's origin, RespAdmin)
//
// A teacher creates a dossier with the right to create one; he changes or deletes one with the
// right to change any, or his own with the right to create. A user outside the pupil's teaching
// team changes nothing. What the request names must be the pupil's: a dossier, an element row of
// the dossier, the article an element links ("Droits insuffisants" otherwise, nothing written).
// The services are called as they are: a refusal raises out and cancels the whole request.
#pragma once

#include "webentry/SaisieHttp.h"

namespace qv {

struct TypeCommunication;
struct TypeDossier;

class TSaisieHttpDossiersVieScolaire : public TSaisieHttp {
 public:
  using TSaisieHttp::TSaisieHttp;

 protected:
  void TraiterSaisie(const TypeParametresHttpSaisie& AParametres, TRef<IResultat>& AResultat) override;

 private:
  struct TypeContexte {
    Cardinal Eleve = 0;
    Cardinal Utilisateur = 0;
    // The member when he is an existing teacher: the teacher of a new dossier.
    Cardinal Professeur = 0;
    bool PeutCreer = false;
    bool PeutModifier = false;
    TNoeudXml Racine;
  };
  void TraiterCategories(const TypeContexte& C) const;
  void TraiterDossier(const TypeContexte& C, const TNoeudXml& ADossier) const;
  // The values of a dossier element written on the record.
  void LireDossier(const TNoeudXml& ADossier, TypeDossier& ARecord) const;
  void TraiterElement(const TypeContexte& C, const TNoeudXml& AElement, Cardinal ADossier) const;
  // The communication's values under AElement written on the record.
  void LireCommunication(const TNoeudXml& AElement, TypeCommunication& ARecord) const;
  // The pupil of the article an element row of that kind names (0 when none).
  Cardinal EleveDElement(Cardinal AGenreElement, Cardinal ANumero) const;
};

}  // namespace qv
