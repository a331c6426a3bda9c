// A table of changes run on a single-file base (TParametresStockes): each call appends the
// commands of its case; the same call again appends its repeated commands (none: the file is
// unchanged); a fresh object then replays every command in order without appending any.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "AideParametresStockes.h"

namespace qv {
namespace test {

template <class T>
struct TCasStocke {
  // A constructor rather than an aggregate with a defaulted member: GCC 12 fails on the latter
  // when the header is compiled on its own.
  TCasStocke(std::function<void(T&)> AAppel, std::vector<TCommandeRejouee> ACommandes,
             std::vector<TCommandeRejouee> ARepetees = {})
      : Appel(std::move(AAppel)), Commandes(std::move(ACommandes)), Repetees(std::move(ARepetees)) {}
  std::function<void(T&)> Appel;
  std::vector<TCommandeRejouee> Commandes;
  std::vector<TCommandeRejouee> Repetees;
};

template <class T>
std::unique_ptr<TParametresStockes<T>> ChangerPuisRelire(TParametresStockes<T>& ABase, const std::vector<TCasStocke<T>>& ACas) {
  std::vector<TCommandeRejouee> Attendues;
  for (const TCasStocke<T>& C : ACas) {
    ABase.Changer(C.Appel);
    Attendues.insert(Attendues.end(), C.Commandes.begin(), C.Commandes.end());
    const TBytes Avant = ABase.Octets();
    ABase.Changer(C.Appel);
    if (C.Repetees.empty()) {
      EXPECT_EQ(ABase.Octets(), Avant) << "an equal value records nothing: " << ::testing::PrintToString(C.Commandes);
    }
    Attendues.insert(Attendues.end(), C.Repetees.begin(), C.Repetees.end());
  }
  const TBytes Ecrit = ABase.Octets();
  auto Relue = ABase.Relire();
  EXPECT_EQ(Relue->Commandes(), Attendues);
  EXPECT_EQ(ABase.Octets(), Ecrit) << "a replay records no command";
  return Relue;
}

// A case that records one command: the call, then the operation and the sorted parameter names
// it records under the base's block.
template <class T>
struct TCasOperation {
  Integer Operation;
  std::function<void(T&)> Appel;
  std::vector<String> Noms;
};

template <class T>
std::unique_ptr<TParametresStockes<T>> ChangerPuisRelire(TParametresStockes<T>& ABase, const String& ABloc,
                                                         const std::vector<TCasOperation<T>>& ACas) {
  std::vector<TCasStocke<T>> Cas;
  for (const TCasOperation<T>& C : ACas)
    Cas.emplace_back(C.Appel, std::vector<TCommandeRejouee>{{ABloc, C.Operation, C.Noms}});
  return ChangerPuisRelire(ABase, Cas);
}

}  // namespace test
}  // namespace qv
