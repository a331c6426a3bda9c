// The inspectors' queries: the only inspector of a surname.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiInspecteurPedagogique;

class TRequetesInspecteurPedagogique : public TRequetesXi {
 public:
  // The table is not owned.
  explicit TRequetesInspecteurPedagogique(TXiInspecteurPedagogique* AInspecteurs) : FInspecteurs(AInspecteurs) {}

  // The inspector of that surname when he is the only one (on the name and first name index);
  // 0 when there is none or several.
  Cardinal SeulInspecteurDeNom(const String& ANom) const;

 private:
  TXiInspecteurPedagogique* FInspecteurs;
};

}  // namespace qv
