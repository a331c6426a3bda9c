// The staff's queries: the only staff member of a surname.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TRequetesGroupeVlt;
class TXiClasse;
class TXiGroupe;
class TXiPersonnel;
class TXiRelationPersonnelRessource;

class TRequetesPersonnel : public TRequetesXi {
 public:
  // Only the staff are read yet; none is owned.
  TRequetesPersonnel(TRequetesGroupeVlt*, TXiClasse*, TXiGroupe*, TXiRelationPersonnelRessource*,
                     TXiPersonnel* APersonnels)
      : FPersonnels(APersonnels) {}

  // The staff member of that surname when he is the only one (on the name and first name
  // index); 0 when there is none or several.
  Cardinal SeulPersonnelDeNom(const String& ANom) const;

 private:
  TXiPersonnel* FPersonnels;
};

}  // namespace qv
