/*
 * Builds the pair of objects that make up a school base: the in-memory base and the stored base
 * working over it. The number chooses the stored class, and both kinds share the parameter file
 * factory, the events manager and this instantiator. The caller receives ownership of both
 * objects, while the stored base keeps a plain pointer to the in-memory one.
 */
#include "school/store/InstanciateurBaseVltSimple.h"

#include "school/store/NetBaseClientServeurVLT.h"
#include "school/store/NetFormattersVelTrac.h"
#include "school/store/NetParametresBaseDor.h"
#include "store/InstanciateurBase.h"

namespace qv {

namespace {
// The served base's notifications: the threshold and the number of notifications kept.
constexpr Integer CSeuilNotifications = 20;
// Passed for base 0 alone; the auxiliary bases are built without notification settings.
constexpr Integer CNombreNotifications = 10;

class TInstanciateurBaseVltSimple : public TCustomInstanciateurBase {
 public:
  explicit TInstanciateurBaseVltSimple(TMulticastEventsManager* AEvenements)
      : TCustomInstanciateurBase(false), FEvenements(AEvenements) {}

  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override {
    std::unique_ptr<TBaseXiVlt> Base = TBaseXi::Creer<TBaseXiVlt>(static_cast<Cardinal>(ANumero));
    std::unique_ptr<TNetBaseVlt> NetBase;
    if (ANumero == 0)
      NetBase = CreerPossede<TVltNetBaseServeur>(&TNetFichierParametresVLT::Fabriquer, FEvenements, this, 0, Base.get(),
                                                 CSeuilNotifications, CNombreNotifications);
    else
      NetBase = CreerPossede<TVltNetBaseAuxiliaire>(ANumero, &TNetFichierParametresVLT::Fabriquer, FEvenements, this, 0,
                                                    Base.get());
    // The results are handed over once both objects exist, so an exception while building either
    // leaves the caller's pointers as they were.
    ABaseXi = std::move(Base);
    ANetBase = std::move(NetBase);
  }
  void GetListeFormatters(TRef<IListeNetFormatterClass>& AListe) override {
    AListe = TRef<IListeNetFormatterClass>(Construire<TListeNetFormatterClassVelTrac>());
  }
  // Bases made here have no interlocutor; callers must accept a null one.
  void GetInterlocuteur(TRef<IInterlocuteur>& AInterlocuteur) override { AInterlocuteur = nullptr; }

 private:
  // Borrowed, not owned: the manager must outlive this object, which passes it to each base it
  // creates.
  TMulticastEventsManager* FEvenements;
};
}  // namespace

TRef<IInstanciateurBase> CreerInstanciateurBaseVltSimple(TMulticastEventsManager* AEvenements) {
  return TRef<IInstanciateurBase>(Creer<TInstanciateurBaseVltSimple>(AEvenements).get());
}

}  // namespace qv
