// The network commands about the bases that the server handles:
//
//   TCommandeRecupererBaseUtilisateurs: a client fetches the users base. Request: the command's
//     part, then a Cardinal (not 0: the file reduced to the users' data items). Response: the
//     command's part, the Cardinal, then the users base as a size-prefixed stream (the store's
//     EcrireDansFlux). It holds the ciphered logins and passwords of every user: only a
//     logged-in administrator's connection is answered.
//   TCommandeModificationChargementBase: which base a connection works on. Request: the
//     command's part, IdentConnexion (Cardinal), a text (string), GenreBaseDemandee (written as
//     a Cardinal, its low byte kept when read). The server sends it to a relay for a connection
//     that the relay carries; received by the server, it is taken from a logged-in
//     administrator's connection only, and for that connection itself (never for the
//     connection that the payload names).
//   TCommandeSignalerDechargementBase: the sending connection works on no base any more.
//
// Each reaches the server component through IServeur; the sender is the connection that the
// order came on.
#pragma once

#include <memory>

#include "core/base/Flux.h"
#include "core/base/ResourceString.h"
#include "core/ordres/CommandeReseau.h"
#include "services/DefinitionProtocole.h"

namespace qv {

QV_RESOURCESTRING(SCommandeReserveeAdministrateur, u"Commande réservée à un administrateur connecté : %s")

// The connection is logged in under a users-base user who administers the connection's
// server profile.
bool EstConnexionAdministrateur(Integer AIdentConnexion);
// The same for a connection's record.
bool EstClientAdministrateur(const TypeClientIP& AClient);

#define QV_PROPRIETES_TCommandeRecupererBaseUtilisateurs(P)
class TCommandeRecupererBaseUtilisateurs : public TCommandeReseau {
  QV_SERIALIZABLE(TCommandeRecupererBaseUtilisateurs, TCommandeReseau)
 public:
  TCommandeRecupererBaseUtilisateurs(const TRef<IInterlocuteur>& AInterlocuteur, Cardinal AParametre)
      : TCommandeReseau(AInterlocuteur), FParametre(AParametre) {}
  Cardinal GetParametre() const { return FParametre; }
  // The users base received (nil before).
  TMemoryStream* GetFlux() const { return FFlux.get(); }

  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  void Traiter(TRef<IResultat>& AResultat) override;

 private:
  Cardinal FParametre = 0;
  std::unique_ptr<TMemoryStream> FFlux;
};

#define QV_PROPRIETES_TCommandeModificationChargementBase(P)
class TCommandeModificationChargementBase : public TCommandeReseau {
  QV_SERIALIZABLE(TCommandeModificationChargementBase, TCommandeReseau)
 public:
  TCommandeModificationChargementBase(const TRef<IInterlocuteur>& AInterlocuteur, Cardinal AIdentConnexion,
                                      const String& ATexte, TypeGenreBaseDemandee AGenre)
      : TCommandeReseau(AInterlocuteur), FIdentConnexion(AIdentConnexion), FTexte(ATexte), FGenre(AGenre) {}
  Cardinal GetIdentConnexion() const { return FIdentConnexion; }
  const String& GetTexte() const { return FTexte; }
  TypeGenreBaseDemandee GetGenreBaseDemandee() const { return FGenre; }

  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // A kind outside the enumeration is refused (EReadError).
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  void Traiter(TRef<IResultat>& AResultat) override;

 private:
  Cardinal FIdentConnexion = 0;
  String FTexte;
  TypeGenreBaseDemandee FGenre = GBD_Nul;
};

#define QV_PROPRIETES_TCommandeSignalerDechargementBase(P)
class TCommandeSignalerDechargementBase : public TCommandeReseau {
  QV_SERIALIZABLE(TCommandeSignalerDechargementBase, TCommandeReseau)
 protected:
  void Traiter(TRef<IResultat>& AResultat) override;
};

// Registers the three commands' meta-information, so that they are found by name.
void DeclarerCommandesBaseServeur();

}  // namespace qv
