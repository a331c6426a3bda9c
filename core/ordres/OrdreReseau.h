// Network orders: parameter-array objects that one party sends to another to have them
// processed. The sender builds the order, sets its input properties and executes it with a
// behaviour (in place, sent and awaited, sent without waiting); the receiver reads it in request
// mode, processes it in place and, when the sender waits, writes it back in response mode.
//
// Parameter 0, ResultatTraiter, is the result of the processing; subclasses declare their input
// parameters at positions 1 and up:
//
//   #define QV_PROPRIETES_TOrdreCompter(P) P(1, Cardinal, Nombre)
//   class TOrdreCompter : public TOrdreReseau {
//     QV_SERIALIZABLE(TOrdreCompter, TOrdreReseau)
//    protected:
//     void Traiter(TRef<IResultat>& AResultat) override;
//   };
//
// Byte form (after the order's meta-information name, written by the formatter):
//   request   the synchronous flag (Boolean, 1 byte), then every parameter that
//             ParametreEnRequete accepts (default: all but 0), each in its complete form
//   response  every parameter that ParametreEnReponse accepts (default: 0 alone), no flag
#pragma once

#include "core/ordres/ComportementCS.h"
#include "core/serial/FSModeReponse.h"
#include "core/serial/FSModeRequete.h"
#include "core/ordres/Interlocuteur.h"
#include "core/serial/ObjetSerialisable.h"
#include "core/serial/Resultat.h"
#include "core/serial/Serialisable.h"

namespace qv {

struct IComportementLocal : virtual IComportementCS {
  static constexpr TGUID IID = GUID("{388BA9D1-8568-4F44-BC4B-4B18DEDAA09C}");
  // Processes the order in place: AvantTraitement, Traiter, the result stored as parameter 0,
  // ApresTraitement. An exception of Traiter leaves parameter 0 unchanged and goes on.
  virtual void TraiterLocalement(TRef<IResultat>& AResultat) = 0;
};

#define QV_PROPRIETES_TOrdreReseau(P) P(0, TRef<IResultat>, ResultatTraiter)

class TOrdreReseau : public TSerializable,
                     public virtual IComportementLocal,
                     public virtual IFSModeRequete,
                     public virtual IFSModeReponse {
  QV_SERIALIZABLE(TOrdreReseau, TSerializable)
  QV_INTERFACES(TSerializable, IComportementCS, IComportementLocal, IFSModeRequete, IFSModeReponse)
 public:
  // The virtual constructor: the parameter array, the synchronous-request flag set.
  explicit TOrdreReseau(bool ALiberationAutomatique) : TSerializable(ALiberationAutomatique) {}
  // Not self-destroying: the sender executes the order, then frees it.
  explicit TOrdreReseau(const TRef<IInterlocuteur>& AInterlocuteur);

  // Class operation: attaches a TInstanciateurOrdreReseau under IInstanciateur.
  static void DeclarerExtensions(IMetaInfoClasse* AMetaInfo);

  void TraiterLocalement(TRef<IResultat>& AResultat) override;

  // Executes the order with AComportement, nil meaning the interlocutor's default; without
  // a behaviour the result is nil. The synchronous flag is set for the time of the call when
  // the behaviour is TComportementSynchrone or the synchronous-request flag is set.
  virtual void Executer(const TComportementCS* AComportement, Integer AAutorisationsSpeciales,
                        TRef<IResultat>& AResultat);

  // Whether the parameter at APosition travels in the request (all but 0) or in the response
  // (0 alone); an order may replace the format class used for it.
  virtual bool ParametreEnRequete(Integer APosition, const TCustomFormatSerialisation*& AFormat);
  virtual bool ParametreEnReponse(Integer APosition, const TCustomFormatSerialisation*& AFormat);

  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  // An interface a client side may offer to follow the order; nil here.
  virtual TRef<IInterface> GetInterfaceComplementaire() { return {}; }

  const TRef<IInterlocuteur>& GetInterlocuteur() const { return FInterlocuteur; }
  void SetInterlocuteur(const TRef<IInterlocuteur>& AInterlocuteur) { FInterlocuteur = AInterlocuteur; }
  void SetInterlocuteur(TRef<IInterlocuteur>&& AInterlocuteur) { FInterlocuteur = std::move(AInterlocuteur); }
  // The connection the order came from, set by the transport to address the reply; not
  // serialised.
  Cardinal GetExpediteur() const { return FExpediteur; }
  void SetExpediteur(Cardinal AExpediteur) { FExpediteur = AExpediteur; }
  bool GetRequeteSynchrone() const { return FRequeteSynchrone; }
  void SetRequeteSynchrone(bool ARequeteSynchrone) { FRequeteSynchrone = ARequeteSynchrone; }
  // Whether the sender expects a response; travels in the request.
  bool GetSynchrone() const { return FSynchrone; }
  void SetSynchrone(bool ASynchrone) { FSynchrone = ASynchrone; }

 protected:
  // The processing on the receiving side.
  virtual void Traiter(TRef<IResultat>& AResultat) = 0;
  virtual void AvantTraitement() {}
  virtual void ApresTraitement() {}

  // Orders that never expect a reply clear it in their constructor.
  bool FRequeteSynchrone = true;

 private:
  TRef<IInterlocuteur> FInterlocuteur;
  Cardinal FExpediteur = 0;
  bool FSynchrone = false;
};

// The factory of an order class: an order that arrives from the network is not
// self-destroying; its receiver frees it.
class TInstanciateurOrdreReseau : public TInstanciateurObjetSerialisable {
 public:
  using TInstanciateurObjetSerialisable::TInstanciateurObjetSerialisable;
  TObjetPossede Instancier() override { return TInstanciateurObjetSerialisable::Instancier(false); }
};

namespace detail {
// The error results of the behaviours that go through the interlocutor.
TRef<IResultat> ErreurPasUnOrdre(TObjetInterfacable* AObjet);
TRef<IResultat> ErreurMecanismeObsolete();
TRef<IResultat> ErreurComportementNonImplemente(const char16_t* ANomComportement);
}  // namespace detail

// The class operation of the synchronous and asynchronous behaviours, I being the interface
// through which the interlocutor takes the order.
template <class I>
void ExecuterParInterlocuteur(TObjetInterfacable* AObjet, IInterlocuteur* AInterlocuteur, TRef<IResultat>& AResultat,
                              Integer AAutorisationsSpeciales, const char16_t* ANomComportement) {
  AResultat.Vider();
  if (!AInterlocuteur) return;
  if (TRef<I> Cote = Supports<I>(AInterlocuteur)) {
    // Only an order can be handed to a transport.
    auto* Ordre = dynamic_cast<TOrdreReseau*>(AObjet);
    if (!Ordre) {
      AResultat = detail::ErreurPasUnOrdre(AObjet);
      return;
    }
    Cote->ExecuterOrdre(Ordre, AAutorisationsSpeciales, AResultat);
    return;
  }
  // An order that offers the interface itself belongs to a retired way of processing orders.
  AResultat = Supports<I>(AObjet) ? detail::ErreurMecanismeObsolete()
                                  : detail::ErreurComportementNonImplemente(ANomComportement);
}

}  // namespace qv
