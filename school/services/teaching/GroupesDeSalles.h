// What the room services check before a room's number of occurrences changes: the occupation of
// a room (with its members) per place of the week grid and week, and the verdict on a new number
// of occurrences.
#pragma once

#include <vector>

#include "core/base/Types.h"
#include "core/objets/Domaine.h"

namespace qv {

class TBaseXiDor;

// One place of the grid: layer k holds the weeks in which exactly k courses use the room there.
// A row starts with layer 0 holding every week.
class TypeOccupSalle {
 public:
  TypeOccupSalle() : FOcc{DomaineAnneeComplete} {}

  // The weeks of AU each go up one layer (a layer is added on top when AU meets the top one).
  void Ajouter(TypeDomaine AU);
  // The weeks of AU found above layer 0 each go down one layer.
  void Retirer(TypeDomaine AU);
  // The highest layer meeting AQ, 0 when none.
  Integer Maximum(TypeDomaine AQ) const;

 private:
  std::vector<TypeDomaine> FOcc;
};

// The most courses that use the room or one of its members at one place in one week of AQ:
// ordinary courses at their real place (children at their father's), then, on the same counts,
// the weeks in which they are cancelled, substituted or displaced taken off and the replacement
// and permanence courses added; the larger of the two peaks. Courses outside the grid and father
// courses are left out.
Integer OccupationMaximaleSalle(TBaseXiDor* ABase, Cardinal ASalle, TypeDomaine AQ);

// What a change of a room's number of occurrences does, when it is allowed.
enum class TypeVerdictOccurences : Byte { Refusee, Inchangee, DevientGroupe, DevientSimple, Autorisee };

// The verdict on giving the room ANombre occurrences: its members, its group and its courses
// decide (the first rule that applies).
TypeVerdictOccurences VerifierModificationNombreDOccurences(TBaseXiDor* ABase, Cardinal ASalle, Integer ANombre);

}  // namespace qv
