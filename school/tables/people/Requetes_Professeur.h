// The teachers' queries: the only teacher of a surname.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiProfesseur;

class TRequetesProfesseur : public TRequetesXi {
 public:
  // The table is not owned.
  explicit TRequetesProfesseur(TXiProfesseur* AProfesseurs) : FProfesseurs(AProfesseurs) {}

  // The teacher of that surname when he is the only one (on the name index, first names aside);
  // 0 when there is none or several.
  Cardinal SeulProfesseurDeNom(const String& ANom) const;

 private:
  TXiProfesseur* FProfesseurs;
};

}  // namespace qv
