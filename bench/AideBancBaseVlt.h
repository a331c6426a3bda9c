// What the benchmarks of a whole school base file share: the stored school base over the base
// file formatter of the benchmarks, its parameters in the main file, and a school base with its
// stored base that closes its files when it goes.
#pragma once

#include <memory>

#include "bench/AideBancStore.h"
#include "school/stored/core/NetBaseVlt.h"
#include "school/stored/people/NetParametresBaseDor.h"
#include "school/tables/core/BaseXiVlt.h"

namespace qv {

class TNetBaseVltBanc : public TNetBaseVlt {
 public:
  explicit TNetBaseVltBanc(TBaseXi* ABase) : TNetBaseVlt(0, &TNetFichierParametresVLT::Fabriquer, nullptr, nullptr, 0, ABase) {
    SetListeFormatters(TRef<IListeNetFormatterClass>(Construire<TListeFormattersBanc>()));
  }
  TypeVersion GetVersionProgramme() override { return CreerVersion({21, 0, 0, 15}, u"VELTRAC"); }
  // The benchmark formatter's files are of the program's version: readable as they are.
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    const Integer Verdict = TNetBaseVlt::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }
};

// The school base of number 0, emptied as after a load, and its stored base TNet.
template <class TNet = TNetBaseVltBanc>
struct TBaseBancVlt {
  TBaseBancVlt() {
    FXi->ApresVidage();
    FNet.reset(Construire<TNet>(FXi.get()));
  }
  ~TBaseBancVlt() {
    if (FNet) FNet->FermerFichiers();
    FNet.reset();
  }
  std::unique_ptr<TBaseXiVlt> FXi = TBaseXi::Creer<TBaseXiVlt>(0);
  std::unique_ptr<TNet> FNet;
};

}  // namespace qv
