// The five orders of chunked stream transfers, processed on the server by the published
// transfer manager (ImplGestionnaireTransfertFluxServeur.h) for the connection each came on.
//
// Byte form, after what every order holds (the synchronous flag in a request, the result in a
// reply); Cardinal 4 bytes, Int64 8, Boolean 1, little-endian; a description is an object (its
// class name then its content, or "NIL"); bytes a raw run of the given length:
//
//   order                                   request                          reply
//   TCommandeDemanderInfosFlux              InfosFlux                        IdentTransfert Cardinal,
//                                                                            TailleFlux Int64,
//                                                                            InfosFluxProduit
//   TCommandeDemanderFlux                   IdentTransfert, Position,        Taille Cardinal,
//                                           Taille (Cardinal each)           Donnees (Taille bytes)
//   TCommandeEnvoyerInfosFlux               InfosFlux, TailleFlux Int64      IdentTransfert Cardinal
//   TCommandeEnvoyerFlux                    IdentTransfert, Position,        -
//                                           Taille, Donnees (Taille bytes)
//   TCommandeSignalerTransfertFluxTermine   IdentTransfert, Succes Boolean   -
//
// A description that is not a stream description, a count of bytes larger than what the frame
// still holds, or a chunk larger than one frame (CTailleMaxOrdre) is refused before anything is
// allocated. A chunk read reply always carries Taille bytes, zero past the stream's end.
// A transfer is opened (TCommandeDemanderInfosFlux, TCommandeEnvoyerInfosFlux) only by a
// logged-in connection. A download whose production runs off the loop is answered, on the
// server's TCP connection it came on, when that production ends: its processing clears its
// synchronous flag, so that the transport does not answer it at once, and the loop serves the
// other requests meanwhile. A chunk of 4 KiB or more asked on such a connection is answered
// likewise once its frame is deflated off the loop (the manager's DemanderFluxHorsBoucle), the
// chunks after it built ahead. Without a published transfer manager every order raises "Erreur interne : Pas de gestionnaire
// de transfert de flux"; any refusal is the order's error.
#pragma once

#include <memory>

#include "admin/InfosFlux.h"
#include "core/ordres/CommandeReseau.h"

namespace qv {

#define QV_PROPRIETES_TCommandeDemanderInfosFlux(P)
class TCommandeDemanderInfosFlux : public TCommandeReseau {
  QV_SERIALIZABLE(TCommandeDemanderInfosFlux, TCommandeReseau)
 public:
  explicit TCommandeDemanderInfosFlux(bool ALiberationAutomatique) : TCommandeReseau(ALiberationAutomatique) {}
  // The client side: synchronous, the description owned.
  TCommandeDemanderInfosFlux(const TRef<IInterlocuteur>& AInterlocuteur, std::unique_ptr<TInfosFlux> AInfosFlux);

  Cardinal IdentTransfert = 0;
  Int64 TailleFlux = 0;
  TInfosFlux* GetInfosFlux() const { return FInfosFlux.get(); }
  // The product's description: the transfer's own on the server, the reply's on the client.
  TInfosFlux* GetInfosFluxProduit() const { return FInfosFluxProduit; }

  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  void Traiter(TRef<IResultat>& AResultat) override;

 private:
  std::unique_ptr<TInfosFlux> FInfosFlux;
  TInfosFlux* FInfosFluxProduit = nullptr;
  std::unique_ptr<TInfosFlux> FInfosFluxProduitLu;
};

#define QV_PROPRIETES_TCommandeDemanderFlux(P)
class TCommandeDemanderFlux : public TCommandeReseau {
  QV_SERIALIZABLE(TCommandeDemanderFlux, TCommandeReseau)
 public:
  explicit TCommandeDemanderFlux(bool ALiberationAutomatique) : TCommandeReseau(ALiberationAutomatique) {}
  TCommandeDemanderFlux(const TRef<IInterlocuteur>& AInterlocuteur, Cardinal AIdentTransfert, Cardinal APosition,
                        Cardinal ATaille);

  Cardinal IdentTransfert = 0;
  Cardinal Position = 0;
  Cardinal Taille = 0;
  TBytes Donnees;

  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  void Traiter(TRef<IResultat>& AResultat) override;
};

#define QV_PROPRIETES_TCommandeEnvoyerInfosFlux(P)
class TCommandeEnvoyerInfosFlux : public TCommandeReseau {
  QV_SERIALIZABLE(TCommandeEnvoyerInfosFlux, TCommandeReseau)
 public:
  explicit TCommandeEnvoyerInfosFlux(bool ALiberationAutomatique) : TCommandeReseau(ALiberationAutomatique) {}
  TCommandeEnvoyerInfosFlux(const TRef<IInterlocuteur>& AInterlocuteur, std::unique_ptr<TInfosFlux> AInfosFlux,
                            Int64 ATailleFlux);

  Int64 TailleFlux = 0;
  Cardinal IdentTransfert = 0;
  TInfosFlux* GetInfosFlux() const { return FInfosFlux.get(); }

  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  void Traiter(TRef<IResultat>& AResultat) override;

 private:
  std::unique_ptr<TInfosFlux> FInfosFlux;
};

#define QV_PROPRIETES_TCommandeEnvoyerFlux(P)
class TCommandeEnvoyerFlux : public TCommandeReseau {
  QV_SERIALIZABLE(TCommandeEnvoyerFlux, TCommandeReseau)
 public:
  explicit TCommandeEnvoyerFlux(bool ALiberationAutomatique) : TCommandeReseau(ALiberationAutomatique) {}
  TCommandeEnvoyerFlux(const TRef<IInterlocuteur>& AInterlocuteur, Cardinal AIdentTransfert, Cardinal APosition,
                       TBytes ADonnees);

  Cardinal IdentTransfert = 0;
  Cardinal Position = 0;
  TBytes Donnees;

  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  void Traiter(TRef<IResultat>& AResultat) override;
};

#define QV_PROPRIETES_TCommandeSignalerTransfertFluxTermine(P)
class TCommandeSignalerTransfertFluxTermine : public TCommandeReseau {
  QV_SERIALIZABLE(TCommandeSignalerTransfertFluxTermine, TCommandeReseau)
 public:
  explicit TCommandeSignalerTransfertFluxTermine(bool ALiberationAutomatique) : TCommandeReseau(ALiberationAutomatique) {}
  TCommandeSignalerTransfertFluxTermine(const TRef<IInterlocuteur>& AInterlocuteur, Cardinal AIdentTransfert,
                                        bool ASucces);

  Cardinal IdentTransfert = 0;
  // False ends the transfer without using what was sent.
  Boolean Succes = true;

  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  void Traiter(TRef<IResultat>& AResultat) override;
};

// Declares the five orders and every stream description (start-up).
void DeclarerCommandesTransfertFlux();

}  // namespace qv
