// The variable-headcount (GAEV) checks of partitions: before partitions take the Gaev flag or
// lose it, whether the groups, courses and students tying their parts to other parts allow it,
// and which partitions are drawn in with them. Nothing is kept between calls.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "school/tables/parameters/Type_GenreRessource.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiCours;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TXiRelationGroupeComposante;
class TXiRelationPartiesDeClasse;
class TRequetesCours;
class TRequetesCoursDeRessource;
class TRequetesEleveVlt;
class TRequetesGroupeVlt;
class TRequetesPartiesDeClasse;
class TRequetesRessource;

// The reasons a part refuses the Gaev flag, as flags of the asked parts; a part drawn in through
// them raises the flag DrapeauGAEVPartieEntrainee gives.
inline constexpr Word GAEV_PartieGeneree = 1;           // made by split, thirds or girls-and-boys generation
inline constexpr Word GAEV_CoursAvecClasse = 4;         // one of its courses has a whole class
inline constexpr Word GAEV_GroupeAvecClasse = 8;        // one of its groups has a whole class
inline constexpr Word GAEV_GroupeAvecAutrePartie = 16;  // one of its groups has another part of its class
inline constexpr Word GAEV_CoursAvecAutrePartie = 32;   // another part of its class is in its course beside it
inline constexpr Word GAEV_PartieIncompatible = 64;     // incompatible with an unlinked part of another partition
inline constexpr Word GAEV_ElevesPartages = 128;        // shares students with a sister part
constexpr Word DrapeauGAEVPartieEntrainee(Word ADrapeau) {
  return ADrapeau == GAEV_PartieGeneree ? Word(256) : Word(ADrapeau << 7);
}

class TRequetesGAEV : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesGAEV(TXiCours* ACours, TXiPartieDeClasse* AParties, TXiRelationCoursRessource* ALiens,
                TXiRelationGroupeComposante* AComposantes, TXiRelationPartiesDeClasse* ALiensParties,
                TRequetesCours* ARequetesCours, TRequetesCoursDeRessource* ACoursDeRessource,
                TRequetesEleveVlt* AEleves, TRequetesGroupeVlt* AGroupes, TRequetesPartiesDeClasse* ARequetesParties,
                TRequetesRessource* ARessources)
      : FCours(ACours), FParties(AParties), FLiens(ALiens), FComposantes(AComposantes), FLiensParties(ALiensParties),
        FRequetesCours(ARequetesCours), FCoursDeRessource(ACoursDeRessource), FEleves(AEleves), FGroupes(AGroupes),
        FRequetesParties(ARequetesParties), FRessources(ARessources) {}

  // A group: the group queries' answer; a class part: the Gaev flag of its partition; any other
  // resource: false.
  bool EstRessourceGAEV(TypeGenreRessource AGenre, Cardinal ANumero) const;

  // Whether the partitions may take the Gaev flag. The asked parts (those of APartitions) are all
  // examined and every reason found is flagged; the parts they draw in are then examined wave by
  // wave until one refuses (its flag set, the answer false) or none remains. AConcernees gets the
  // partitions of the parts that passed.
  bool ControlerPassageEnGAEV(const TypeEnsembleCardinal& APartitions, Word& ADrapeaux,
                              TypeEnsembleCardinal& AConcernees) const;
  // The same for losing the flag: a part of a Gaev partition refuses when one of its students
  // does not belong to it in exactly the weeks he belongs to its class. No reason is flagged
  // (ADrapeaux is 0).
  bool ControlerSortieDeGAEV(const TypeEnsembleCardinal& APartitions, Byte& ADrapeaux,
                             TypeEnsembleCardinal& AConcernees) const;

 private:
  struct TypeVagues;
  using TControlePartie = bool (TRequetesGAEV::*)(Cardinal, TypeVagues&) const;

  bool ControlerVagues(const TypeEnsembleCardinal& APartitions, TControlePartie AControle, TypeVagues& AEtat,
                       TypeEnsembleCardinal& AConcernees) const;
  bool Vague(const TypeEnsembleCardinal& AParties, TControlePartie AControle, TypeVagues& AEtat,
             TypeEnsembleCardinal& AConcernees) const;
  bool ControlerPartiePassageEnGAEV(Cardinal APartie, TypeVagues& AEtat) const;
  bool ControlerCoursPassageEnGAEV(Cardinal ACours, TypeVagues& AEtat) const;
  bool ControlerPartieSortieDeGAEV(Cardinal APartie, TypeVagues& AEtat) const;
  // The part's normal, replacement and standing-in courses, father courses left out.
  TCardinalDynArray CoursDePartie(Cardinal APartie) const;
  // The part's sister parts (none without a partition) drawn into the frontier.
  void EntrainerSoeurs(Cardinal APartie, TypeVagues& AEtat) const;

 protected:
  TXiCours* FCours;
  TXiPartieDeClasse* FParties;
  TXiRelationCoursRessource* FLiens;
  TXiRelationGroupeComposante* FComposantes;
  TXiRelationPartiesDeClasse* FLiensParties;
  TRequetesCours* FRequetesCours;
  TRequetesCoursDeRessource* FCoursDeRessource;
  TRequetesEleveVlt* FEleves;
  TRequetesGroupeVlt* FGroupes;
  TRequetesPartiesDeClasse* FRequetesParties;
  TRequetesRessource* FRessources;
};

}  // namespace qv
