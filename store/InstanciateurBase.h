// The instantiator of the bases of the process: it creates the pair (in-memory base of tables,
// database object) of a base number for the list of bases, decides which base is served, and is
// called back by each database object it created at fixed points of its life (emptying, end of
// a read, closing), which is how a base gets its services, its formatters and its publication
// without the store knowing the server.
//
// Publishing a base attaches its list of service proxies and a serialisation context bound to
// it to the interlocutor of the product's client programs. One base at most is published.
#pragma once

#include <memory>

#include "core/ordres/Interlocuteur.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/base/ResourceString.h"
#include "store/NetBase.h"

namespace qv {

QV_RESOURCESTRING(SImpossiblePublierDeuxBases, u"Impossible de publier deux bases")
QV_RESOURCESTRING(SAucuneBasePubliee, u"Aucune base n'est publiée")

struct IInstanciateurBase : virtual IInterface {
  static constexpr TGUID IID = GUID("{306B57BD-4EEB-472F-A0ED-86CC50A73444}");
  // Creates the base of tables of base number ANumero and its database object (both handed to
  // the caller, who owns them).
  virtual void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) = 0;
  // The published base; raises "Aucune base n'est publiée" when there is none.
  virtual TNetBase* GetNetBasePubliee() = 0;
  // Publishes ANetBase, or unpublishes with nil.
  virtual void Publier(TNetBase* ANetBase) = 0;
};

// Reference counted. It does not own the published base (the list of bases owns the bases).
class TCustomInstanciateurBase : public TObjetInterfacable,
                                 public virtual IInstanciateurBase,
                                 public virtual IPersonnalisationNetBase {
  QV_INTERFACES(TObjetInterfacable, IInstanciateurBase, IPersonnalisationNetBase)
 public:
  // AAvecListeProxies: publishing attaches the base's proxy list to the interlocutor.
  explicit TCustomInstanciateurBase(bool AAvecListeProxies);

  // IInstanciateurBase
  void Instancier(Integer ANumero, std::unique_ptr<TBaseXi>& ABaseXi, std::unique_ptr<TNetBase>& ANetBase) override = 0;
  TNetBase* GetNetBasePubliee() override;
  // Nothing when ANetBase is the published base already; "Impossible de publier deux bases"
  // when another base is published and ANetBase is not nil (nothing changes). Otherwise the
  // interlocutor, when there is one, gets (or loses) the proxy list and the serialisation
  // context, and the published base becomes ANetBase.
  void Publier(TNetBase* ANetBase) override;

  // IPersonnalisationNetBase
  void SurVidage(TNetBase* ANetBase) override;
  // Publishes the base of number 0.
  void SurFinLecture(TNetBase* ANetBase) override;
  // Unpublishes the published base.
  void SurFermeture(TNetBase* ANetBase) override;
  void AvantFermeture(TNetBase* ANetBase) override;
  // No formatter list here.
  void GetListeFormatters(TRef<IListeNetFormatterClass>& AListe) override;
  bool NouvelIdentifiantSurCopie() override { return true; }

  // The interlocutor of the product's client programs; nil when none is registered.
  virtual void GetInterlocuteur(TRef<IInterlocuteur>& AInterlocuteur) = 0;

  bool AvecListeProxies() const { return FAvecListeProxies; }
  // The published base or nil, without raising.
  TNetBase* NetBasePubliee() const { return FNetBasePubliee; }

 private:
  bool FAvecListeProxies;
  TNetBase* FNetBasePubliee = nullptr;
};

}  // namespace qv
