// The components of the groups: each (group, component) pair, a component being a whole class or
// a class part named by its resource genre and number. From it: which classes and parts make a
// group, which groups hold a class or part, whether two groups share a component. The built-in
// empty group has no component. The record, TXiRelationGroupeComposante_Base with its indexes
// and references come from TableDor_RelationGroupeComposante.schema.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.schema.h"
#include "school/tables/parameters/Type_EnsembleGenreRessource.h"
#include "school/tables/parameters/Type_GenreRessource.h"

namespace qv {

class TXiRelationGroupeComposante : public TXiRelationGroupeComposante_Base {
  QV_CLASSE(TXiRelationGroupeComposante)
 public:
  using TXiRelationGroupeComposante_Base::TXiRelationGroupeComposante_Base;

  // NumeroGroupe may not be the empty group.
  void DeclarerValeursInterdites() override;

  // 0 when the group does not hold that component.
  Cardinal ChercherRelation(Cardinal ANumeroGroupe, TypeGenreRessource AGenre, Cardinal ANumeroComposante) const;
  TCardinalDynArray NumerosRelationsDeComposante(Cardinal ANumeroComposante, TypeGenreRessource AGenre) const;
  TCardinalDynArray NumerosRelationsDeGroupe(Cardinal ANumeroGroupe) const;
  // The group's components, by genre then number.
  TypeListeGenreRessourceEtNumero ListeComposantesDeGroupe(Cardinal ANumeroGroupe) const;
  void ComposantesDeGroupe(Cardinal ANumeroGroupe, TypeEnsembleGenreRessourceEtNumero& AComposantes) const;
  // The groups holding that component, as (Groupe, number) pairs; their numbers.
  TypeListeGenreRessourceEtNumero GroupesDeComposante(TypeGenreRessource AGenre, Cardinal ANumeroComposante) const;
  TCardinalDynArray NumerosGroupesDeComposante(TypeGenreRessource AGenre, Cardinal ANumeroComposante) const;
  // The group's classes: its whole classes and the classes of its parts, each once.
  void ClassesDeGroupe(Cardinal ANumeroGroupe, TypeEnsembleCardinal& AClasses) const;
  TCardinalDynArray NumerosComposantesDeGroupeDeGenre(TypeGenreRessource AGenre, Cardinal ANumeroGroupe) const;
  TCardinalDynArray NumerosPartiesDeGroupe(Cardinal ANumeroGroupe) const;
  // The classes that are whole components.
  TCardinalDynArray NumerosClassesDeGroupe(Cardinal ANumeroGroupe) const;
  bool GroupesOntComposanteCommune(Cardinal ANumeroGroupe1, Cardinal ANumeroGroupe2) const;

 protected:
  // Every relation of the group in the order of index 1, each record given to AFaire.
  template <class TFaire>
  void ParcourirRelationsDeGroupe(Cardinal ANumeroGroupe, TFaire&& AFaire) const;
};

}  // namespace qv
