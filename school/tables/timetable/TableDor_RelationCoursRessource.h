// The course-resource links: one article per participation of a resource (a teacher, a group, a
// class, a class part or a room) in a course, with its own weeks, subject, alternation,
// weighting and group name. Every question of who teaches what, where and in which weeks goes
// through it. The record and TXiRelationCoursRessource_Base (indexes, references, the resource's
// by its genre) come from TableDor_RelationCoursRessource.schema.
#pragma once

#include <utility>
#include <vector>

#include "core/base/EnsembleCardinal.h"
#include "core/base/ListesValeurs.h"
#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/parameters/Type_EnsembleGenreRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.schema.h"
#include "school/tables/timetable/Type_RessourcesParGenre.h"

namespace qv {

using TypeStatutsCours = TEnsemble<TypeStatutCours>;
using TypeParentesCours = TEnsemble<TypeParenteCours>;

class TXiRelationCoursRessource : public TXiRelationCoursRessource_Base {
  QV_CLASSE(TXiRelationCoursRessource)
 public:
  using TXiRelationCoursRessource_Base::TXiRelationCoursRessource_Base;

  // All weeks, required, a teacher, the empty alternation, the default subject.
  void InitialiserContenu(TypeRelationCoursRessource& ARelation) override;

  // Plain lookups, in index order.
  TCardinalDynArray NumerosRelationsDAlternance(Cardinal AAlternance) const;
  TCardinalDynArray NumerosRelationsDeRessource(TypeGenreRessource AGenre, Cardinal ARessource) const;
  TCardinalDynArray NumerosRelationsDeCours(Cardinal ACours) const;
  TCardinalDynArray NumerosRelationsDeCoursEtGenre(Cardinal ACours, TypeGenreRessource AGenre) const;
  TCardinalDynArray NumerosRelationsDeCoursEtRessource(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource) const;
  // The same, keeping the links whose weeks meet ADomaine.
  TCardinalDynArray NumerosRelationsDeCoursSurDomaine(Cardinal ACours, TypeDomaine ADomaine) const;
  TCardinalDynArray NumerosRelationsDeCoursEtGenreSurDomaine(Cardinal ACours, TypeGenreRessource AGenre,
                                                             TypeDomaine ADomaine) const;
  TCardinalDynArray NumerosRelationsDeCoursEtRessourceSurDomaine(Cardinal ACours, TypeGenreRessource AGenre,
                                                                 Cardinal ARessource, TypeDomaine ADomaine) const;
  // The distinct resources of that genre in the course's links meeting ADomaine, ascending.
  TCardinalDynArray RessourcesDeCoursSurDomaine(Cardinal ACours, TypeGenreRessource AGenre, TypeDomaine ADomaine) const;
  Integer NombreRessourcesDeCoursSurDomaine(Cardinal ACours, TypeGenreRessource AGenre, TypeDomaine ADomaine) const;

  // The resource's courses, ascending and each once, that exist, whose status is in AStatuts,
  // whose kinship is not in AParentesExclues, through a link meeting ADomaine (any link with
  // ATousDomaines).
  TCardinalDynArray CoursDeRessourceFiltres(TypeGenreRessource AGenre, Cardinal ARessource, TypeStatutsCours AStatuts,
                                            TypeDomaine ADomaine, TypeParentesCours AParentesExclues,
                                            bool ATousDomaines) const;
  // The same courses over the links meeting ADomaine, each with the weeks of ADomaine in which
  // the resource takes part in it (DomaineDeRessourceDansCours), both read in one pass.
  std::vector<std::pair<Cardinal, TypeDomaine>> CoursEtDomainesDeRessourceFiltres(
      TypeGenreRessource AGenre, Cardinal ARessource, TypeStatutsCours AStatuts, TypeDomaine ADomaine,
      TypeParentesCours AParentesExclues) const;
  // The resource's links, in index order, meeting ADomaine (any with ATousDomaines), whose
  // course's status (the default course's when it is absent) is in AStatuts.
  TypeListeCardinal NumerosRelationsDeRessourceFiltrees(TypeGenreRessource AGenre, Cardinal ARessource,
                                                        bool ATousDomaines, TypeDomaine ADomaine,
                                                        TypeStatutsCours AStatuts) const;

  // Composed lookups.
  TCardinalDynArray RessourcesDeGenreDeCours(Cardinal ACours, TypeGenreRessource AGenre) const;
  TCardinalDynArray ProfesseursDeCours(Cardinal ACours) const { return RessourcesDeGenreDeCours(ACours, Professeur); }
  // The lowest class (group) linked to the course, 0 when none.
  Cardinal ClasseDeCours(Cardinal ACours) const;
  Cardinal GroupeDeCours(Cardinal ACours) const;
  TCardinalDynArray CoursDeRessource(Cardinal ARessource, TypeGenreRessource AGenre) const;
  TCardinalDynArray CoursDeProfesseur(Cardinal ARessource) const { return CoursDeRessource(ARessource, Professeur); }
  TCardinalDynArray CoursDeGroupe(Cardinal ARessource) const { return CoursDeRessource(ARessource, Groupe); }
  TCardinalDynArray CoursDeClasse(Cardinal ARessource) const { return CoursDeRessource(ARessource, qv::Classe); }
  Cardinal GetNumeroRelation(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource) const;
  // The course's resources from its links meeting ADomaine (any with ATousDomaines; with
  // AAvecVides, the links without weeks too), each pair once unless AAvecDoublons.
  TypeListeGenreRessourceEtNumero ListeRessourcesDeCours(Cardinal ACours, bool ATousDomaines, bool AAvecVides,
                                                         bool AAvecDoublons, TypeDomaine ADomaine) const;
  // A teacher's link with a subject of its own teaches it; any other link its course's subject.
  Cardinal MatiereDeRelation(Cardinal ARelation) const;
  // The courses of the resource that overlap the placement (place, duration, weeks) in time and
  // weeks, through a link meeting those weeks, father courses left out; ascending, each once.
  TCardinalDynArray CoursDeRessourceEnConflit(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal APlace,
                                              Cardinal ADuree, TypeDomaine ADomaine, TypeStatutsCours AStatuts) const;
  // The weeks of ADomaine in which the resource takes part in the course.
  TypeDomaine DomaineDeRessourceDansCours(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource,
                                          TypeDomaine ADomaine) const;
  // The courses of the class (else of the group) with the record's subject, duration, place and
  // status (without the status for the second form), ascending.
  TypeListeCardinal CoursSimilairesDeClasseOuGroupe(const TypeCours& ACours, Cardinal AClasse, Cardinal AGroupe) const;
  TypeListeCardinal CoursSimilairesDeClasseOuGroupeSansStatut(const TypeCours& ACours, Cardinal AClasse,
                                                              Cardinal AGroupe) const;
  // AAutre's links in the course index's order, each with its counterpart in ACours: the link of
  // ACours to the same resource of the same genre at the same rank among such links (ranks in the
  // index's order), 0 when ACours has fewer. One look-up of each course's links.
  using TRelationsEtCorrespondantes = std::vector<std::pair<Cardinal, Cardinal>>;
  TRelationsEtCorrespondantes RelationsEtCorrespondantes(Cardinal ACours, Cardinal AAutre) const;
  // Whether two links of the course share a group name (exact comparison); AEnDouble gets them.
  bool RelationsAvecNomGroupeEnDouble(Cardinal ACours, TypeEnsembleCardinal& AEnDouble) const;

  // The course's resources by genre, from its links meeting ADomaine.
  TypeEnsemblesCardinalParGenre RessourcesParGenreDeCoursSurDomaine(Cardinal ACours, TypeDomaine ADomaine) const;
  // The same selection as ListeRessourcesDeCours, by genre.
  TypeEnsemblesCardinalParGenre RessourcesParGenreDeCours(Cardinal ACours, TypeDomaine ADomaine, bool AAvecVides,
                                                          bool ATousDomaines) const;
  // The name of the lowest-numbered room of the course that has a name; empty when none.
  String NomSalleDeCours(Cardinal ACours) const;
  // The subjects (MatiereDeRelation) of the teacher's links that NumerosRelationsDeRessourceFiltrees
  // keeps, ascending, each once.
  TCardinalDynArray MatieresDeProfesseur(Cardinal AProfesseur, TypeStatutsCours AStatuts, bool ATousDomaines,
                                         TypeDomaine ADomaine) const;
  // The group name of the course's one teacher link meeting ADomaine; empty when there are none
  // or several.
  String NomGroupeDuProfesseurDeCours(Cardinal ACours, TypeDomaine ADomaine) const;
  // The course and weeks of each of the resource's links meeting ADomaine whose course's status is
  // in AStatuts, in index order.
  TypeNumerosEtDomaines CoursEtDomainesDeRessource(TypeGenreRessource AGenre, Cardinal ARessource, TypeDomaine ADomaine,
                                                   TypeStatutsCours AStatuts) const;

  // An existing link's record (EExceptionArticleInexistant otherwise).
  const TypeRelationCoursRessource& Relation(Cardinal ANumero) const { return GetArticle(ANumero, gaException)->FContenu; }

 private:
  TCardinalDynArray SurDomaine(const TCardinalDynArray& ARelations, TypeDomaine ADomaine) const;
  // The resource's links in index order, each given to AFaire until the resource changes.
  template <class TFaire>
  void ParcourirRelationsDeRessource(TypeGenreRessource AGenre, Cardinal ARessource, TFaire&& AFaire) const;
  TypeListeCardinal CoursSimilaires(const TypeCours& ACours, Cardinal AClasse, Cardinal AGroupe, bool AAvecStatut) const;
};

}  // namespace qv
