// A resource's place in a course: whether it is there (itself or through an associated resource,
// such as the class of a class part or the group of a room), through which link, which subject
// and alternation it follows there, which other resources are with it, and what share of the
// course's duration it takes over a period.
#pragma once

#include "core/base/ListesValeurs.h"
#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "core/objets/Duree.h"
#include "school/tables/parameters/Type_EnsembleGenreRessource.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/Type_RessourcesParGenre.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiAlternance;
class TXiMatiere;
class TXiRelationCoursRessource;
class TXiRelationGroupeComposante;
class TRequetesAlternance;
class TRequetesCours;
class TRequetesDomaines;
class TRequetesRessource;

// Genres of resources as an 8-bit set (bit n for the genre of value n).
using TypeGenresRessource = Byte;
inline constexpr TypeGenresRessource GenreDansEnsemble(TypeGenreRessource AGenre) {
  return static_cast<TypeGenresRessource>(1u << static_cast<unsigned>(AGenre));
}

class TRequetesCoursDeRessource : public TRequetesXi {
 public:
  // The four ways a resource widens into its associated resources (TRequetesRessource).
  struct TypeAssociees {
    bool GroupeSallesEntier = false, Groupes = false, Parents = false, Composantes = false;
  };

  // None of the objects is owned.
  TRequetesCoursDeRessource(TXiCours* ACours, TXiRelationCoursRessource* ALiens,
                            TXiRelationGroupeComposante* AComposantes, TXiMatiere* AMatieres,
                            TXiAlternance* AAlternances, TRequetesRessource* ARessources, TRequetesCours* ARequetesCours,
                            TRequetesAlternance* ARequetesAlternance, TRequetesDomaines* ADomaines);

  // Link finding: true with the link in ARelation, or false and 0.
  bool PremiereRelationHorsListe(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal ACours, TypeDomaine ADomaine,
                                 const TCardinalDynArray& AExclues, Cardinal& ARelation) const;
  bool TrouverRelationRessourceDansCours(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal ACours,
                                         TypeDomaine ADomaine, const TCardinalDynArray& AExclues, bool AAvecFils,
                                         Cardinal& ARelation) const;
  bool RessourceEstDansCours(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal ACours, TypeDomaine ADomaine,
                             const TCardinalDynArray& AExclues = {}, bool AAvecFils = false) const;
  bool TrouverRelationRessourceAssocieeDansCours(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal ACours,
                                                 TypeDomaine ADomaine, const TCardinalDynArray& AExclues,
                                                 bool AAvecFils, bool AFlagA, bool AFlagB, Cardinal& ARelation) const;
  bool RessourceAssocieeEstDansCours(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal ACours,
                                     TypeDomaine ADomaine, const TCardinalDynArray& AExclues, bool AAvecFils,
                                     bool AFlagA, bool AFlagB) const;
  bool TrouverRelationParmiRessourcesAssociees(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal ACours,
                                               TypeDomaine ADomaine, const TCardinalDynArray& AExclues,
                                               TypeGenresRessource AGenresExclus, TypeAssociees AAssociees,
                                               Cardinal& ARelation) const;
  // Whether one of the links ALiens, read beforehand, holds the resource or one of its associated
  // resources on a week of ADomaine: the search above, none excluded, over links a caller asks
  // about many resources.
  bool LienParmiRessourcesAssociees(TypeGenreRessource AGenre, Cardinal ARessource,
                                    const std::vector<const TypeRelationCoursRessource*>& ALiens, TypeDomaine ADomaine,
                                    TypeAssociees AAssociees) const;

  // Counting and lists.
  Integer NombreMaxLiensParSemaine(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource,
                                   TypeDomaine ADomaine, bool AAvecLiees) const;
  TCardinalDynArray RelationsDeRessourceEtAssociees(TypeGenreRessource AGenre, Cardinal ARessource,
                                                    TypeStatutsCours AStatuts, TypeDomaine ADomaine,
                                                    bool AGroupeSalles) const;
  TCardinalDynArray CoursDeRessourceEtAssociees(TypeGenreRessource AGenre, Cardinal ARessource,
                                                TypeStatutsCours AStatuts, TypeDomaine ADomaine,
                                                bool AGroupeSalles) const;
  bool AutreGroupeLieDansCours(Cardinal AGroupe, Cardinal ACours, TypeDomaine ADomaine) const;
  void RessourcesDuCoursPourRessource(Cardinal ACours, TypeGenreRessource AGenreDemande, Cardinal ARessource,
                                      TypeGenreRessource AGenre, TypeAssociees AAssociees, TypeDomaine ADomaine,
                                      bool AGarderComposantes, bool AAjouter,
                                      TypeEnsemblesCardinalParGenre& AEnsembles) const;

  // Subjects and alternations of a resource in a course (duplicates kept in the lists).
  void MatieresDeRessourceDansCours(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource,
                                    TypeDomaine ADomaine, bool AMatiereDuCours, TypeListeCardinal& AListe) const;
  Cardinal MatiereDeRessourceDansCours(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource,
                                       TypeDomaine ADomaine) const;
  void AlternancesDeRessourceDansCours(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource,
                                       TypeDomaine ADomaine, bool AAlternanceDuCours, TypeListeCardinal& AListe) const;
  Cardinal AlternanceDeRessourceDansCours(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource,
                                          TypeDomaine ADomaine, bool ASansRedite) const;
  // The share of ADuree the resource takes in the course over the period's weeks APeriode, the
  // resource's own weeks being ARessource; AAlternance −1 finds the resource's alternation.
  TypeDuree DureeDeRessourceDansCours(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource,
                                      Integer AAlternance, TypeDomaine APeriode, TypeDomaine ADomaineRessource,
                                      TypeDuree ADuree) const;
  // A teacher's subject and share of ADuree in the simple course C (neither father nor son), the
  // two values MatiereDeRessourceDansCours over ASemaines and DureeDeRessourceDansCours with
  // AAlternance −1, APeriode ASemaines and ADomaineRessource give him, both read from the course's
  // teachers' links ALiensProfs (NumerosRelationsDeCoursEtGenre), looked up once by the caller
  // for all the course's teachers.
  void MatiereEtDureeDeProfesseurDansCoursSimple(const TypeCours& C, const TCardinalDynArray& ALiensProfs,
                                                 Cardinal AProfesseur, TypeDomaine ASemaines,
                                                 TypeDomaine ADomaineRessource, TypeDuree ADuree,
                                                 Cardinal& AMatiere, TypeDuree& ADureeProfesseur) const;

 private:
  // The share of ADuree over APeriode for a resource of alternation AAlternance whose weeks in
  // the course C are ADeRessource.
  TypeDuree DureeSelonAlternance(const TypeCours& C, Cardinal AAlternance, TypeDomaine ADeRessource,
                                 TypeDomaine APeriode, TypeDomaine ADomaineRessource, TypeDuree ADuree) const;
  // The walk both lists share, over the course's field and the teachers' links' field.
  void ChampsDeRessourceDansCours(Cardinal ACours, TypeGenreRessource AGenre, Cardinal ARessource,
                                  TypeDomaine ADomaine, bool ADuCours, Cardinal TypeCours::*AChampCours,
                                  Cardinal TypeRelationCoursRessource::*AChampLien, Cardinal ADefaut,
                                  TypeListeCardinal& AListe) const;
  TypeListeGenreRessourceEtNumero Associees(TypeGenreRessource AGenre, Cardinal ARessource,
                                            TypeAssociees AAssociees) const;

  TXiCours* FCours;
  TXiRelationCoursRessource* FLiens;
  TXiRelationGroupeComposante* FComposantes;
  TXiMatiere* FMatieres;
  TXiAlternance* FAlternances;
  TRequetesRessource* FRessources;
  TRequetesCours* FRequetesCours;
  TRequetesAlternance* FRequetesAlternance;
  TRequetesDomaines* FDomaines;
};

}  // namespace qv
