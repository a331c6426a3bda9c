// What the homework book asks of the timetable: whether a course does not take place in some of
// a set of weeks, for the causes given (an 8-bit set: cancellations, substitutions, councils,
// holidays). The substitutions' query object of the timetable's tables answers it; the school
// base hands it to the queries made after it.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"

namespace qv {

class IRequetesIndisponibiliteCours {
 public:
  virtual bool EstCoursIndisponibleSurDomaine(Cardinal ACours, TypeDomaine ADomaine, Byte ACauses) const = 0;

 protected:
  ~IRequetesIndisponibiliteCours() = default;
};

}  // namespace qv
