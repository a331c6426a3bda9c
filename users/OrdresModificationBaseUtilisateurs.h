// The modification orders of the users base: every change of the server's users base leaves
// for the users-base clients as one of these orders, which each receiver applies to its own
// copy of the base. They are network commands (the sender does not wait).
//
// Byte form of the request (after the order's meta-information name): the command's own part
// (the synchronous flag, Boolean), then
//   the kind of change       32-bit signed ordinal of TypeGenreModif
//   the Ident of the record  32-bit unsigned
// and, unless the kind is GM_Suppression, the record's values:
//   user        Ident (u32); NomUtilisateur (string); the login as 136 hexadecimal digits and
//               the password as 56 (strings); MDPModifiable, AdminPotentiel (Booleans);
//               GenreUtilisateur (32-bit signed ordinal); Email, IdentifiantLDAP (strings); the
//               Ident of the user's DozeZod account (u32, 0 for none)
//   group       Ident (u32); Nom (string); Autorisations (32-bit signed ordinal); Droits (32-bit
//               count, then the bytes); DeconnexionAuto (Boolean); DelaiDeconnexion (u32)
//   assignment  Ident (u32); the Idents of the profile, of the group and of the user (u32 each)
//   profile     Ident (u32); Nom, PortTcpEcoute, BaseAssociee, PosteHote (strings); the host's
//               IPv4 address (32-bit signed) and port (16-bit), as AdresseHote holds them;
//               Charge, EnService, Iconifier, DemarrerEnService (Booleans); HeureActivation
//               (TDateTime)
// The response is the order's result alone. References travel as the Idents of the records
// they name (turned back into the receiver's numbers, 0 when unknown there). A group's
// NumeroDozeZod, the host's address family and every record's Synchronise do not travel: the
// record read has them 0 (False).
#pragma once

#include "core/ordres/CommandeReseau.h"
#include "core/base/ResourceString.h"
#include "users/Types_BaseUtilisateurs.h"

namespace qv {

class TXiClientServeur_;
class TBaseXiUtilisateurs;
class TNotifierChangement;

QV_RESOURCESTRING(SGenreModifInconnu, u"Genre de modification inconnu : %d")
QV_RESOURCESTRING(SOrdinalHorsBornes, u"Valeur d'énumération incorrecte : %d")

#define QV_PROPRIETES_TOrdreModificationBaseUtilisateurs(P)

class TOrdreModificationBaseUtilisateurs : public TCommandeReseau {
  QV_SERIALIZABLE(TOrdreModificationBaseUtilisateurs, TCommandeReseau)
 public:
  TOrdreModificationBaseUtilisateurs(const TRef<IInterlocuteur>& AInterlocuteur, Cardinal AIdent,
                                     TypeGenreModif AGenreModif);

  TypeGenreModif GetGenreModif() const { return FGenreModif; }
  Cardinal GetIdent() const { return FIdent; }

  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // A kind or an enumeration outside its values is refused (EReadError).
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  // Applies the change to the users base of this process, when that base is a copy (a base
  // whose CoteServeur is False) and its stored base holds the order's table; nothing otherwise.
  // The table's own operations make the change (a creation keeps the record's Ident); around
  // it the stored table's before- and after-change steps run with the kind and the article
  // number (0 for an ident the base does not know), the after-change step writing the file. A
  // change made is told to the table's users-base notifier with the kind and the Ident; a
  // change the table refuses is raised once the after-change step ran.
  void Traiter(TRef<IResultat>& AResultat) override;

  // The record's values, after the kind and the Ident.
  virtual void EcrireEnregistrement(IFormatter* AFormatter) = 0;
  virtual void LireEnregistrement(IFormatter* AFormatter) = 0;
  // The order's table in ABase, its record and the notifier of its changes.
  virtual TXiClientServeur_* Table(TBaseXiUtilisateurs& ABase) = 0;
  virtual void* Enregistrement() = 0;
  virtual TNotifierChangement& Notifieur() = 0;

  TypeGenreModif FGenreModif = GM_Creation;
  Cardinal FIdent = 0;
};

#define QV_PROPRIETES_TOrdreModificationUtilisateur(P)

class TOrdreModificationUtilisateur : public TOrdreModificationBaseUtilisateurs {
  QV_SERIALIZABLE(TOrdreModificationUtilisateur, TOrdreModificationBaseUtilisateurs)
 public:
  TOrdreModificationUtilisateur(const TRef<IInterlocuteur>& AInterlocuteur, const TypeUtilisateur& AUtilisateur,
                                Cardinal AIdent, TypeGenreModif AGenreModif);
  const TypeUtilisateur& GetUtilisateur() const { return FUtilisateur; }

 protected:
  void EcrireEnregistrement(IFormatter* AFormatter) override;
  void LireEnregistrement(IFormatter* AFormatter) override;
  TXiClientServeur_* Table(TBaseXiUtilisateurs& ABase) override;
  void* Enregistrement() override { return &FUtilisateur; }
  TNotifierChangement& Notifieur() override;

 private:
  TypeUtilisateur FUtilisateur{};
};

#define QV_PROPRIETES_TOrdreModificationGroupeUtilisateurs(P)

class TOrdreModificationGroupeUtilisateurs : public TOrdreModificationBaseUtilisateurs {
  QV_SERIALIZABLE(TOrdreModificationGroupeUtilisateurs, TOrdreModificationBaseUtilisateurs)
 public:
  TOrdreModificationGroupeUtilisateurs(const TRef<IInterlocuteur>& AInterlocuteur,
                                       const TypeGroupeUtilisateurs& AGroupe, Cardinal AIdent,
                                       TypeGenreModif AGenreModif);
  const TypeGroupeUtilisateurs& GetGroupe() const { return FGroupe; }

 protected:
  void EcrireEnregistrement(IFormatter* AFormatter) override;
  void LireEnregistrement(IFormatter* AFormatter) override;
  TXiClientServeur_* Table(TBaseXiUtilisateurs& ABase) override;
  void* Enregistrement() override { return &FGroupe; }
  TNotifierChangement& Notifieur() override;

 private:
  TypeGroupeUtilisateurs FGroupe{};
};

#define QV_PROPRIETES_TOrdreModificationAffectationUtilisateur(P)

class TOrdreModificationAffectationUtilisateur : public TOrdreModificationBaseUtilisateurs {
  QV_SERIALIZABLE(TOrdreModificationAffectationUtilisateur, TOrdreModificationBaseUtilisateurs)
 public:
  TOrdreModificationAffectationUtilisateur(const TRef<IInterlocuteur>& AInterlocuteur,
                                           const TypeAffectationUtilisateur& AAffectation, Cardinal AIdent,
                                           TypeGenreModif AGenreModif);
  const TypeAffectationUtilisateur& GetAffectation() const { return FAffectation; }

 protected:
  void EcrireEnregistrement(IFormatter* AFormatter) override;
  void LireEnregistrement(IFormatter* AFormatter) override;
  TXiClientServeur_* Table(TBaseXiUtilisateurs& ABase) override;
  void* Enregistrement() override { return &FAffectation; }
  TNotifierChangement& Notifieur() override;

 private:
  TypeAffectationUtilisateur FAffectation{};
};

#define QV_PROPRIETES_TOrdreModificationProfilServeur(P)

class TOrdreModificationProfilServeur : public TOrdreModificationBaseUtilisateurs {
  QV_SERIALIZABLE(TOrdreModificationProfilServeur, TOrdreModificationBaseUtilisateurs)
 public:
  TOrdreModificationProfilServeur(const TRef<IInterlocuteur>& AInterlocuteur, const TypeProfilServeur& AProfil,
                                  Cardinal AIdent, TypeGenreModif AGenreModif);
  const TypeProfilServeur& GetProfil() const { return FProfil; }

 protected:
  void EcrireEnregistrement(IFormatter* AFormatter) override;
  void LireEnregistrement(IFormatter* AFormatter) override;
  TXiClientServeur_* Table(TBaseXiUtilisateurs& ABase) override;
  void* Enregistrement() override { return &FProfil; }
  TNotifierChangement& Notifieur() override;

 private:
  TypeProfilServeur FProfil{};
};

// Registers the four orders' meta-information, so that a receiver finds them by name.
void DeclarerOrdresModificationBaseUtilisateurs();

}  // namespace qv
