// A table of setter calls run on a parameter object of a single-file base (AideParametresStockes.h):
// each call appends one "MP" command with the block, the operation and the keys given; calling
// it again appends nothing; reopening the file replays the commands in order, appending
// nothing. The reopened object is returned for the caller to compare its values.
#pragma once

#include <functional>
#include <vector>

#include "AideParametresStockes.h"

namespace qv {
namespace test {

template <class TParam>
struct TCasParametre {
  Integer Operation;
  std::function<void(TParam&)> Appel;
  std::vector<String> Noms;  // sorted
};

template <class TParam>
std::unique_ptr<TParametresStockes<TParam>> VerifierCasParametres(TParametresStockes<TParam>& ABase,
                                                                  const String& ABloc,
                                                                  const std::vector<TCasParametre<TParam>>& ACas) {
  std::vector<TCommandeRejouee> Attendues;
  for (const TCasParametre<TParam>& C : ACas) {
    const TBytes Avant = ABase.Octets();
    ABase.Changer(C.Appel);
    EXPECT_NE(ABase.Octets(), Avant) << "a change records a command (op " << C.Operation << ")";
    const TBytes Apres = ABase.Octets();
    ABase.Changer(C.Appel);
    EXPECT_EQ(ABase.Octets(), Apres) << "an equal value records nothing (op " << C.Operation << ")";
    Attendues.push_back({ABloc, C.Operation, C.Noms});
  }
  const TBytes Ecrit = ABase.Octets();
  auto Relue = ABase.Relire();
  EXPECT_EQ(Relue->Commandes(), Attendues);
  EXPECT_EQ(ABase.Octets(), Ecrit) << "a replay records no command";
  return Relue;
}

}  // namespace test
}  // namespace qv
