// The process-wide manager of interlocutors by client kind, published in the extension
// dictionary under its own GUID: the receiving transport finds through it the interlocutor of
// the connection's client kind, and with it that kind's proxy lists and serialisation context.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>

#include "core/ordres/Interlocuteur.h"

namespace qv {

struct IGestionnaireInterlocuteurs : virtual IInterface {
  static constexpr TGUID IID = GUID("{6AAF7AC2-78F7-4884-A0F7-A18F86661A73}");
  // Registers the interlocutor under every kind; a kind already present raises EDuplicateKey.
  virtual void EnregistrerInterlocuteur(std::initializer_list<Integer> AGenresClient,
                                        const TRef<IInterlocuteur>& AInterlocuteur) = 0;
  // Nil when no interlocutor is registered under the kind.
  virtual TRef<IInterlocuteur> GetInterlocuteur(Integer AGenreClient) = 0;
  virtual void ViderInterlocuteurs() = 0;
};

// Holds each interlocutor counted.
class TGestionnaireInterlocuteurs : public TObjetInterfacable, public virtual IGestionnaireInterlocuteurs {
  QV_INTERFACES(TObjetInterfacable, IGestionnaireInterlocuteurs)
 public:
  explicit TGestionnaireInterlocuteurs(bool ALiberationAutomatique = true) : TObjetInterfacable(ALiberationAutomatique) {}
  void EnregistrerInterlocuteur(std::initializer_list<Integer> AGenresClient,
                                const TRef<IInterlocuteur>& AInterlocuteur) override;
  TRef<IInterlocuteur> GetInterlocuteur(Integer AGenreClient) override;
  void ViderInterlocuteurs() override;

 private:
  std::map<Integer, TRef<IInterlocuteur>> FInterlocuteurs;
};

// The published manager, nil when none is.
TRef<IGestionnaireInterlocuteurs> GetGestionnaireInterlocuteurs();
// Moves on at every registration and every emptying of a manager's interlocutors: an
// interlocutor found in the published manager at one generation (and one generation of the
// extensions, core/objets/GenerationExtensions.h) is still registered, held by it, while both
// hold.
uint64_t GenerationInterlocuteurs() noexcept;
// The own proxy list of the interlocutor registered for that client kind; nil when no manager
// is published, no interlocutor is registered for the kind, or it owns no list.
TListeProxiesServicesInvocables* GetListeProxiesGenreClient(Integer AGenreClient);

}  // namespace qv
