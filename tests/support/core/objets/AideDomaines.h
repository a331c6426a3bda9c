// The week sets tests build: listed weeks, or a run of weeks.
#pragma once

#include <initializer_list>

#include "core/objets/Domaine.h"

namespace qv {
namespace test {

inline TypeDomaine Semaines(std::initializer_list<Integer> ASemaines) {
  TypeDomaine D;
  for (const Integer S : ASemaines) D.Inclure(S);
  return D;
}

// Weeks A to B.
inline TypeDomaine Intervalle(Integer A, Integer B) {
  TypeDomaine D;
  D.InclureIntervalle(A, B);
  return D;
}

}  // namespace test
}  // namespace qv
