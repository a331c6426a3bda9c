// Whole bases received from a client, and the changes to the base's external files that may
// follow them in the same stream.
//
// A client sends the base in chunks through the server's transfer manager
// (admin/ImplGestionnaireTransfertFluxServeur.h), which hands the stream received whole, inflated
// unless the description says it travels uncompressed, to this manager's Exploiter and then
// ApresExploitation.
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

#include "admin/ImplGestionFlux.h"
#include "admin/ImplGestionnaireTransfertFluxServeur.h"
#include "admin/InfosExploitationFluxNetBase.h"
#include "core/base/Exception.h"
#include "core/base/Flux.h"
#include "core/base/ResourceString.h"

namespace qv {

class TBaseXi;
class TNetBase;
class TXiClientServeur_;
class TXiFichierExterne;

QV_RESOURCESTRING(SBaseRecueReserveeAdministrateurs,
                  u"Le remplacement de la base servie est réservé aux administrateurs connectés")
QV_RESOURCESTRING(SBaseRecueIllisible, u"Base reçue du client illisible")
QV_RESOURCESTRING(SAucuneBaseServie, u"Aucune base n'est servie")
QV_RESOURCESTRING(SErreurCreationRepertoires, u"Erreur lors de la création des répertoires")
QV_RESOURCESTRING(SSauvegardeBaseServieImpossible, u"Impossible de conserver la base servie avant son remplacement : %s")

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
  bool EstConcerne(const TInfosFlux* AInfos, TypeTraitementFlux ATraitement) override;
  void Exploiter(Integer AIdentClient, const TInfosFlux* AInfos, TStream* AFlux) override;
  // Only a logged-in administrator's stream replaces the served base.
  void VerifierExpediteur(Integer AIdentClient, const TInfosFlux* AInfos) override;
  // Every connected client is told that the exclusive mode ends.
  void ApresExploitation(Integer AIdentClient, const TInfosFlux* AInfos) override;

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
  void Exploiter(Integer AIdentClient, const TInfosFlux* AInfos, TStream* AFlux) override;
};

struct TypeClientIP;
// The connection is logged in (an authorised status) as a users-base user who is the
// supervisor or an administrator of the server profile in use.
bool EstAdministrateurConnecte(const TypeClientIP& AClient);
// The same, on a connection that may change the base (not logged in for consultation).
bool EstAdministrateurModifiant(const TypeClientIP& AClient);

}  // namespace qv
