// A timetable resource widened into its associated resources: a class with its groups and parts,
// a part with its groups, its class and the parts linked to it, a room with its room group. Also
// whether two resources of a genre are linked and which calendar a resource follows.
#pragma once

#include "core/base/Types.h"
#include "school/tables/parameters/Type_EnsembleGenreRessource.h"
#include "school/tables/parameters/Type_GenreRessource.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiClasse;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationGroupeComposante;
class TXiRelationPartiesDeClasse;
class TXiRelationSalles;
class TXiSalle;

class TRequetesRessource : public TRequetesXi {
 public:
  // None of the tables is owned.
  TRequetesRessource(TXiProfesseur* AProfesseurs, TXiGroupe* AGroupes, TXiClasse* AClasses, TXiPartieDeClasse* AParties,
                     TXiSalle* ASalles, TXiRelationGroupeComposante* AComposantes,
                     TXiRelationPartiesDeClasse* ARelationsParties, TXiRelationSalles* ARelationsSalles);

  // The built-in empty article of the genre's table (0 when it keeps none).
  Cardinal NumeroArticleParDefautDeGenre(TypeGenreRessource AGenre) const;
  // The resource and its associated resources, in the order the flags ask: a class's groups
  // before it and its parts after it; a part's groups, then its class, then itself, then the
  // parts linked to it; a room's group or the whole tree of its root group.
  TypeListeGenreRessourceEtNumero RessourcesAssociees(TypeGenreRessource AGenre, Cardinal ANumero, bool AGroupeSallesEntier,
                                                      bool AAvecGroupes, bool AAvecParents, bool AAvecComposantes) const;
  // A part linked from AAutre's first end by ARessource; a room's group or root group.
  bool EstRessourceLiee(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AAutre) const;
  // The calendar of a class, of a part's class, of a group's first component; 0 otherwise.
  Cardinal CalendrierDeRessource(TypeGenreRessource AGenre, Cardinal ANumero) const;

 private:
  bool Existe(TypeGenreRessource AGenre, Cardinal ANumero) const;

  TXiProfesseur* FProfesseurs;
  TXiGroupe* FGroupes;
  TXiClasse* FClasses;
  TXiPartieDeClasse* FParties;
  TXiSalle* FSalles;
  TXiRelationGroupeComposante* FComposantes;
  TXiRelationPartiesDeClasse* FRelationsParties;
  TXiRelationSalles* FRelationsSalles;
};

}  // namespace qv
