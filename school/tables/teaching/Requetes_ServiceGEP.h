// The queries over the imported services: the name of the imported group a course is given to.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiGroupeGEP;
class TXiRelationCoursServiceGEP;
class TXiServiceGEP;

class TRequetesServiceGEP : public TRequetesXi {
 public:
  // None of the tables is owned.
  TRequetesServiceGEP(TXiRelationCoursServiceGEP* ARelationsCoursServices, TXiServiceGEP* AServicesGEP,
                      TXiGroupeGEP* AGroupesGEP)
      : FRelationsCoursServices(ARelationsCoursServices), FServicesGEP(AServicesGEP), FGroupesGEP(AGroupesGEP) {}

  // The name of the imported group of the course's first link to an existing service given to a
  // group; empty when none.
  String NomGroupeGEPDeCours(Cardinal ANumeroCours) const;

 private:
  TXiRelationCoursServiceGEP* FRelationsCoursServices;
  TXiServiceGEP* FServicesGEP;
  TXiGroupeGEP* FGroupesGEP;
};

}  // namespace qv
