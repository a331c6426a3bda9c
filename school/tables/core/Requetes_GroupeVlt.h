// The class-dependent questions about a group: its classes (those of its students while they
// are in it), its levels and its notation genre, and whether a staff member looks after one of
// its classes. TRequetesGroupe asks its students' memberships through two operations that
// TRequetesGroupeVlt answers from the student queries. Nothing is kept between calls.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/parameters/Type_GenreNotation.h"
#include "tables/BaseXi.h"

namespace qv {

class TParametresAnnee;
class TRequetesEleveVlt;
class TXiClasse;
class TXiRelationPersonnelRessource;

// The notation genres of a group's classes, bit n for the genre of value n.
using TypeGenresNotation = Byte;

class TRequetesGroupe : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesGroupe(TParametresAnnee* AAnnee, TXiClasse* AClasses, TXiRelationPersonnelRessource* APersonnels)
      : FAnnee(AAnnee), FClasses(AClasses), FPersonnels(APersonnels) {}

  // The classes of the group's students between the dates; the groups of a class's students.
  virtual TypeEnsembleCardinal ClassesDeGroupe(Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) const = 0;
  virtual TypeEnsembleCardinal GroupesDeClasse(Cardinal AClasse, TDateTime ADebut, TDateTime AFin) const = 0;

  TypeEnsembleCardinal ListeSurAnneeScolaire(Cardinal AGroupe) const;
  TypeEnsembleCardinal GroupesDeClasseSurAnneeScolaire(Cardinal AClasse) const;
  // The distinct levels of the group's existing classes, ascending.
  TypeEnsembleCardinal NiveauxDeGroupe(Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) const;
  TypeEnsembleCardinal NiveauxDeGroupeSurAnneeScolaire(Cardinal AGroupe) const;
  // The level when the classes have exactly one, else 0.
  Cardinal NiveauDeGroupe(Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) const;
  TypeGenresNotation GenresNotationDeGroupe(Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) const;
  TypeGenresNotation GenresNotationDeGroupeSurAnneeScolaire(Cardinal AGroupe) const;
  // Aucun without class, Multiple for Multiple or several genres, otherwise the one genre.
  TypeGenreNotation GenreNotationDeGroupe(Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) const;
  TypeGenreNotation GenreNotationDeGroupeSurAnneeScolaire(Cardinal AGroupe) const;
  // The staff member looks after one of the group's classes over the year.
  bool PersonnelLieAGroupe(Cardinal APersonnel, Cardinal AGroupe) const;

 protected:
  TDateTime PremiereDate() const;
  TDateTime DerniereDate() const;

  TParametresAnnee* FAnnee;
  TXiClasse* FClasses;
  TXiRelationPersonnelRessource* FPersonnels;
};

class TRequetesGroupeVlt : public TRequetesGroupe {
 public:
  TRequetesGroupeVlt(TParametresAnnee* AAnnee, TXiClasse* AClasses, TXiRelationPersonnelRessource* APersonnels,
                     TRequetesEleveVlt* AEleves)
      : TRequetesGroupe(AAnnee, AClasses, APersonnels), FEleves(AEleves) {}

  TypeEnsembleCardinal ClassesDeGroupe(Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) const override;
  TypeEnsembleCardinal GroupesDeClasse(Cardinal AClasse, TDateTime ADebut, TDateTime AFin) const override;
  // Whether the group may hold students of variable-headcount parts: every group may here.
  bool EstGroupeGAEV(Cardinal) const { return true; }

 private:
  TRequetesEleveVlt* FEleves;
};

}  // namespace qv
