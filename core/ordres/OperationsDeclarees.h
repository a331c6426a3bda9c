// The check, at compile time, that an interface written by hand lists the operations its
// service's declaration names (the build writes one beside each such service's operations):
//
//   static_assert(OperationsDeclareesConformes({QV_METHODES_IServiceX(QV_NOM_OPERATION_DECLAREE)},
//                                              {"Creer", "Supprimer"}, true), "...");
#pragma once

#include <initializer_list>
#include <string_view>

namespace qv {

// One operation's name in an interface's method list.
#define QV_NOM_OPERATION_DECLAREE(R, N, ...) std::string_view(#N),

// Whether the interface's operations AEcrites are the declared ones ADeclarees in their order
// (AToutes), or hold them in their order among others (a service class written by hand declares
// the others).
constexpr bool OperationsDeclareesConformes(std::initializer_list<std::string_view> AEcrites,
                                            std::initializer_list<std::string_view> ADeclarees, bool AToutes) {
  if (AToutes && AEcrites.size() != ADeclarees.size()) return false;
  const std::string_view* Suivante = ADeclarees.begin();
  for (const std::string_view Ecrite : AEcrites) {
    if (Suivante != ADeclarees.end() && Ecrite == *Suivante)
      ++Suivante;
    else if (AToutes)
      return false;
  }
  return Suivante == ADeclarees.end();
}

}  // namespace qv
