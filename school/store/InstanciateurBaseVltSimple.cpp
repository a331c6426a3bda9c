#include "school/store/InstanciateurBaseVltSimple.h"

#include "school/store/NetBaseVlt.h"
#include "school/store/NetFormattersVelTrac.h"
#include "school/store/NetParametresBaseDor.h"
#include "store/InstanciateurBase.h"

namespace qv {

namespace {
// A file that the product's formatters recognise, of a version this program reads, is opened.
class TNetBaseVltSimple : public TNetBaseVlt {
 public:
  using TNetBaseVlt::TNetBaseVlt;
  Integer VerifierLisible(Integer ACode, TNetFormatterClass AClasse, TRef<IErreur>& AErreur,
                          const TypeVersion& AVersion) override {
    const Integer Verdict = TNetBaseVlt::VerifierLisible(ACode, AClasse, AErreur, AVersion);
    return Verdict == 0 && ACode == 1 ? 1 : Verdict;
  }
};

class TInstanciateurBaseVltSimple : public TCustomInstanciateurBase {
 public:
  explicit TInstanciateurBaseVltSimple(TMulticastEventsManager* AEvenements)
      : TCustomInstanciateurBase(false), FEvenements(AEvenements) {}

  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override {
    std::unique_ptr<TBaseXiVlt> Base = TBaseXi::Creer<TBaseXiVlt>(static_cast<Cardinal>(ANumero));
    std::unique_ptr<TNetBaseVlt> NetBase = CreerPossede<TNetBaseVltSimple>(ANumero, &TNetFichierParametresVLT::Fabriquer,
                                                                     FEvenements, this, 0, Base.get(), ANumero != 0);
    ABaseXi = std::move(Base);
    ANetBase = std::move(NetBase);
  }
  void GetListeFormatters(TRef<IListeNetFormatterClass>& AListe) override {
    AListe = TRef<IListeNetFormatterClass>(Construire<TListeNetFormatterClassVelTrac>());
  }
  void GetInterlocuteur(TRef<IInterlocuteur>& AInterlocuteur) override { AInterlocuteur = nullptr; }

 private:
  TMulticastEventsManager* FEvenements;
};
}  // namespace

TRef<IInstanciateurBase> CreerInstanciateurBaseVltSimple(TMulticastEventsManager* AEvenements) {
  return TRef<IInstanciateurBase>(Creer<TInstanciateurBaseVltSimple>(AEvenements).get());
}

}  // namespace qv
