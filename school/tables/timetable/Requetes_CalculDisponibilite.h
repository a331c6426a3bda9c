// How full a resource's grid week is: its courses and availabilities turned into two occupation
// grids, one for the A weeks and one for the B weeks, one cell per place of the grid week.
//
// A cell's low 24 bits hold a value (a course number, a count of courses, or cValeurMultiple for
// several different courses); bits 24 to 30 hold the availability flags below.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/BaseXi.h"

namespace qv {

class TParametresAnnee;
class TParametresGrille;
class TRequetesCoursDeRessource;
class TRequetesRessource;
class TRequetesSubstituts;
class TXiCours;
class TXiDisponibilite;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TXiRelationSalles;
class TXiSalle;

using TypeSimpleKRTRessource = std::vector<Cardinal>;
// The A grid, then the B grid.
using TypeGrillesOccupation = std::array<TypeSimpleKRTRessource, 2>;

inline constexpr Cardinal cMasqueValeurOccupation = 0x00FFFFFF;
inline constexpr Cardinal cValeurMultiple = cMasqueValeurOccupation;
inline constexpr Cardinal cMasqueDrapeauxOccupation = 0x7F000000;
inline constexpr Cardinal cDrapeauPrioriteSurTout = 1u << 24, cDrapeauPriorite2 = 1u << 25,
                          cDrapeauPriorite1 = 1u << 26, cDrapeauSurTout = 1u << 27, cDrapeauVoeu = 1u << 28,
                          cDrapeauIndisponibiliteSouple = 1u << 29, cDrapeauIndisponibiliteDure = 1u << 30;

// The cell helpers.
inline Cardinal ValeurCellule(Cardinal ACellule) { return ACellule & cMasqueValeurOccupation; }
inline Cardinal DrapeauxCellule(Cardinal ACellule) { return ACellule & cMasqueDrapeauxOccupation; }
inline Cardinal ComposerCellule(Cardinal AValeur, Cardinal ADrapeaux) {
  return (AValeur & cMasqueValeurOccupation) | (ADrapeaux & cMasqueDrapeauxOccupation);
}

// Weeks per resource, as the occupation computations keep them.
class TDomaineParRessource {
 public:
  // Unites the weeks with the resource's entry, made when missing.
  void Ajouter(TypeGenreRessource AGenre, Cardinal ANumero, TypeDomaine ADomaine);
  // Takes the weeks out of an existing entry, which goes when no week of 1 to 52 is left.
  void Enlever(TypeGenreRessource AGenre, Cardinal ANumero, TypeDomaine ADomaine);
  // The resource's weeks; none without an entry.
  TypeDomaine Domaine(TypeGenreRessource AGenre, Cardinal ANumero) const;
  Integer Count() const noexcept { return static_cast<Integer>(FDomaines.size()); }

 private:
  std::map<std::pair<TypeGenreRessource, Cardinal>, TypeDomaine> FDomaines;
};

class TRequetesCalculDisponibilite : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesCalculDisponibilite(TXiDisponibilite* ADisponibilites, TXiCours* ACours, TXiRelationCoursRessource* ALiens,
                               TXiSalle* ASalles, TXiRelationSalles* ARelationsSalles, TXiPartieDeClasse* AParties,
                               TParametresAnnee* AAnnee, TParametresGrille* AGrille, TRequetesSubstituts* ASubstituts,
                               TRequetesRessource* ARessources);

  // The resource's courses over ADomaine placed in both grids (their numbers, or how many with
  // ACompter), then the availability flags of the resource (of a part's class, of a room's root
  // group); a group has no availability. Places past the grid week are left out.
  void OccupationDeRessource(Cardinal ARessource, TypeGenreRessource AGenre, TypeGrillesOccupation& AGrilles,
                             bool ATousStatuts, TypeDomaine ADomaine, bool ACompter) const;
  void AjouterOccupation(TypeGenreRessource AGenre, Cardinal ARessource, TypeGrillesOccupation& ADestination,
                         bool ACumul, bool ATousStatuts, TypeDomaine ADomaine) const;
  // The resource's and its associated resources' occupations merged, rooms of a room group
  // summed.
  void OccupationAvecAssociees(TypeGenreRessource AGenre, Cardinal ARessource, TypeGrillesOccupation& AGrilles,
                               bool ATousStatuts, TypeDomaine ADomaine, bool AAvecGroupes) const;
  static void FusionnerGrilles(bool ACumul, const TypeGrillesOccupation& ASource, TypeGrillesOccupation& ADestination);

  // The article's availabilities meeting ADomaine or'ed into the cells of their places.
  void MarquerDisponibilites(TypeGenreArticleDispo AGenre, Cardinal AArticle, TypeDomaine ADomaine,
                             TypeGrillesOccupation& AGrilles) const;

 private:
  void ViderGrilles(TypeGrillesOccupation& AGrilles) const;

  TXiDisponibilite* FDisponibilites;
  TXiCours* FCours;
  TXiRelationCoursRessource* FLiens;
  TXiSalle* FSalles;
  TXiRelationSalles* FRelationsSalles;
  TXiPartieDeClasse* FParties;
  TParametresAnnee* FAnnee;
  TParametresGrille* FGrille;
  TRequetesSubstituts* FSubstituts;
  TRequetesRessource* FRessources;
};

}  // namespace qv
