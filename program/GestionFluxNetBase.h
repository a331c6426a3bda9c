// Whole bases received from a client, and the changes to the base's external files that may
// follow them in the same stream.
//
// Streams between clients and the server reach the stream managers (IGestionFlux) through the
// server's transfer manager: it keeps the managers in registration order, gives a stream to the
// first that accepts its description, and hands a completely received stream, inflated unless
// the description says it travels uncompressed, to that manager's ExploiterFlux and then
// TerminerTransfert. (The chunked transport of the streams is not here; what the server
// receives whole comes to Recevoir.)
//
// A received base replaces the served base (base number 0) only when its sender is a logged-in
// administrator: the supervisor, or a user whom the users base makes an administrator of the
// server profile in use. Any other stream is refused before anything changes.
//
// Received stream, read through one binary formatter with sizes:
//   the base's files, each as one stream value, in file order (TNetBase::LireDepuisFlux);
//   when the description announces them, one stream value holding the external-file changes:
//     D (Integer), then D times Genre (Cardinal) and CheminRelatif (String): files to delete;
//     C (Integer), then C times Genre, CheminRelatif and the content (a stream value): files
//     to create, replacing a file of the same name.
//
// A base that cannot be read from the stream (an exception, or the read's errors) disconnects
// its sender, the served base is read again from its own files, and the error is raised again.
// A base read whole keeps the server's own backup and archive settings and is written to its
// file: the file on disk is first copied to the companion file ".bak" beside it, then the new
// content replaces the file (written beside it and renamed over it).
//
// A relative path is taken below the root folder of its kind: separators "\" are read as "/";
// a path that is empty or absolute, or whose canonical form (links resolved) leaves the root,
// is refused, and neither deleted nor created nor counted.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/base/Exception.h"
#include "core/base/Flux.h"
#include "core/base/ResourceString.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

class TBaseXi;
class TNetBase;
class TXiClientServeur_;
class TXiFichierExterne;

QV_RESOURCESTRING(SGestionFluxNonTrouve, u"GestionFlux non trouvé")
QV_RESOURCESTRING(SBaseRecueReserveeAdministrateurs,
                  u"Le remplacement de la base servie est réservé aux administrateurs connectés")
QV_RESOURCESTRING(SBaseRecueIllisible, u"Base reçue du client illisible")
QV_RESOURCESTRING(SAucuneBaseServie, u"Aucune base n'est servie")
QV_RESOURCESTRING(SErreurCreationRepertoires, u"Erreur lors de la création des répertoires")
QV_RESOURCESTRING(SSauvegardeBaseServieImpossible, u"Impossible de conserver la base servie avant son remplacement : %s")

// A stream refused by its manager, or a stream no manager takes.
QV_EXCEPTION(EExceptionGestionFlux, Exception)

// Direction of a stream, as the server sees it.
constexpr Integer CSensFluxEmis = 0;
constexpr Integer CSensFluxRecu = 1;

// The description of a transferred stream.
class TInfosFlux {
 public:
  virtual ~TInfosFlux() = default;
  // The stream travels as it is (otherwise as one zlib stream).
  bool FNonCompresse = false;
};

// A whole base sent by a client for the server to use.
class TInfosExploitationFluxNetBase : public TInfosFlux {
 public:
  // Not read by the server.
  std::vector<String> FTextes;
  // The external-file changes follow the base in the stream.
  bool FAvecFichiersExternes = false;
};

struct IGestionFlux : virtual IInterface {
  static constexpr TGUID IID = GUID("{8F804BE7-88AE-48A3-B9D2-15257E0FCD48}");
  // The manager's class name.
  virtual String NomGestionnaire() = 0;
  virtual bool AccepteFlux(const TInfosFlux* AInfos, Integer ASens) = 0;
  // Fills a stream to send; AInfosProduites describes what was produced.
  virtual void ProduireFlux(const TInfosFlux* AInfos, TStream* AFlux, std::unique_ptr<TInfosFlux>& AInfosProduites) = 0;
  virtual void TerminerEnvoi(Integer AIdentClient, const TInfosFlux* AInfos) = 0;
  virtual void ExploiterFlux(Integer AIdentClient, const TInfosFlux* AInfos, TStream* AFlux) = 0;
  virtual void TerminerTransfert(Integer AIdentClient, const TInfosFlux* AInfos) = 0;
  // Raises when that client may not send such a stream: asked before a received stream is
  // inflated, so that a refused sender costs no memory.
  virtual void VerifierExpediteur(Integer AIdentClient, const TInfosFlux* AInfos) = 0;
};

// The base of the stream managers: everything but AccepteFlux does nothing.
class TGestionFlux : public TObjetInterfacable, public virtual IGestionFlux {
  QV_CLASSE(TGestionFlux)
  QV_INTERFACES(TObjetInterfacable, IGestionFlux)
 public:
  explicit TGestionFlux(bool ALiberationAutomatique = true) : TObjetInterfacable(ALiberationAutomatique) {}
  String NomGestionnaire() override;
  void ProduireFlux(const TInfosFlux*, TStream*, std::unique_ptr<TInfosFlux>&) override {}
  void TerminerEnvoi(Integer, const TInfosFlux*) override {}
  void ExploiterFlux(Integer, const TInfosFlux*, TStream*) override {}
  void TerminerTransfert(Integer, const TInfosFlux*) override {}
  void VerifierExpediteur(Integer, const TInfosFlux*) override {}
};

struct IGestionnaireTransfertFluxServeur : virtual IInterface {
  static constexpr TGUID IID = GUID("{FDBEB8D4-81BA-421D-B91F-C1B9A3273B45}");
  virtual void RecenserGestionFlux(const TRef<IGestionFlux>& AGestionFlux) = 0;
  // The first manager that accepts the stream; EExceptionGestionFlux "GestionFlux non trouvé".
  virtual TRef<IGestionFlux> GestionFluxDe(const TInfosFlux* AInfos, Integer ASens) = 0;
  // A stream received whole from a client: its manager's ExploiterFlux, then TerminerTransfert.
  virtual void Recevoir(Integer AIdentClient, const TInfosFlux* AInfos, const TBytes& AOctets) = 0;
};

class TGestionnaireTransfertFluxServeur : public TObjetInterfacable, public virtual IGestionnaireTransfertFluxServeur {
  QV_CLASSE(TGestionnaireTransfertFluxServeur)
  QV_INTERFACES(TObjetInterfacable, IGestionnaireTransfertFluxServeur)
 public:
  explicit TGestionnaireTransfertFluxServeur(bool ALiberationAutomatique = true)
      : TObjetInterfacable(ALiberationAutomatique) {}
  void RecenserGestionFlux(const TRef<IGestionFlux>& AGestionFlux) override;
  TRef<IGestionFlux> GestionFluxDe(const TInfosFlux* AInfos, Integer ASens) override;
  // A compressed stream inflates to at most CTailleMaxFluxRecu bytes (EExceptionTrame past it).
  void Recevoir(Integer AIdentClient, const TInfosFlux* AInfos, const TBytes& AOctets) override;

  static constexpr size_t CTailleMaxFluxRecu = size_t{1} << 31;

 private:
  std::vector<TRef<IGestionFlux>> FGestionsFlux;
};

// The published transfer manager; nil when none.
TRef<IGestionnaireTransfertFluxServeur> GetGestionnaireTransfertFluxServeur();

// Applies the external-file changes that a client made, for one received stream.
class TGestionTransactionnelFichierExterne {
 public:
  // The kinds' roots are those of the external files table (none without it).
  TGestionTransactionnelFichierExterne(TBaseXi* ABaseXi, TXiFichierExterne* ATableFichierExterne)
      : FBaseXi(ABaseXi), FTableFichierExterne(ATableFichierExterne) {}
  virtual ~TGestionTransactionnelFichierExterne() = default;
  // The number of changes applied.
  virtual Cardinal Commit(TMemoryStream& AFlux) = 0;
  // Writes the content under the kind's root (folders created as needed, a file of the same
  // name replaced); false for an unknown kind, a refused path, or a failure.
  bool CreerFichierPhysique(const String& ANomFichierRelatif, Cardinal AGenre, TMemoryStream& AFlux);
  // The absolute, canonical name of a relative path under the kind's root; empty for an
  // unknown kind or a refused path.
  String NomCompletFichier(const String& ANomFichierRelatif, Cardinal AGenre) const;

 protected:
  TBaseXi* FBaseXi;
  TXiFichierExterne* FTableFichierExterne;
};

class TGestionTransactionnelFichierExterneServeur : public TGestionTransactionnelFichierExterne {
 public:
  using TGestionTransactionnelFichierExterne::TGestionTransactionnelFichierExterne;
  // Deletions, then creations; the first read error ends the reading; the count so far.
  Cardinal Commit(TMemoryStream& AFlux) override;
};

// The stream manager of whole bases received by the server.
class TGestionExploitationFluxNetBase : public TGestionFlux {
  QV_CLASSE(TGestionExploitationFluxNetBase)
 public:
  using TGestionFlux::TGestionFlux;
  // A TInfosExploitationFluxNetBase (or derived) description, received by the server.
  bool AccepteFlux(const TInfosFlux* AInfos, Integer ASens) override;
  void ExploiterFlux(Integer AIdentClient, const TInfosFlux* AInfos, TStream* AFlux) override;
  // Only a logged-in administrator's stream replaces the served base.
  void VerifierExpediteur(Integer AIdentClient, const TInfosFlux* AInfos) override;
  // Every connected client is told that the exclusive mode ends.
  void TerminerTransfert(Integer AIdentClient, const TInfosFlux* AInfos) override;

  // The served base (the current base number's); EExceptionGestionFlux "Aucune base n'est
  // servie" when it is not loaded.
  static TNetBase* BaseServie();
};

// The same for this product's school base: its backup and archive settings survive, and the
// received base is written to the served file.
class TGestionExploitationFluxNetBaseVLT : public TGestionExploitationFluxNetBase {
  QV_CLASSE(TGestionExploitationFluxNetBaseVLT)
 public:
  using TGestionExploitationFluxNetBase::TGestionExploitationFluxNetBase;
  void ExploiterFlux(Integer AIdentClient, const TInfosFlux* AInfos, TStream* AFlux) override;
};

struct TypeClientIP;
// The connection is logged in (an authorised status) as a users-base user who is the
// supervisor or an administrator of the server profile in use.
bool EstAdministrateurConnecte(const TypeClientIP& AClient);

}  // namespace qv
