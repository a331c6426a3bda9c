// Modification commands: one committed change of one stored datum. The same command object is
// appended to the base file, sent to the connected client programs (it is a notification, a
// network order sent without waiting for a reply) and replayed by whoever receives it.
//
// Content of a command, as this class writes it (subclasses append theirs after it):
//   network (request form)   the order's request (synchronous flag, then its parameters), then
//                            the datum name (string)
//   base file (current)      the datum name (string)
//   base file, older forms (read only):
//     "plus format"          a string and one byte, both ignored, then the datum name
//     "avant article"        one byte, ignored, then the datum name
// A string is a 4-byte byte count then the bytes in the formatter's encoding (UTF-8). Reading
// resolves the name through the serialisation context of the reading formatter (the base's
// context) to the base's datum of that name.
//
// In base files a command class is named by a short alias ("MA", "MP") instead of its class
// name: the class's meta-information and the alias meta-information refer to each other through
// a mutual reference (IAvecAliasCommande on the first, IAliasCommande on the second), declared
// when the class's meta-information is first asked for.
#pragma once

#include <map>
#include <memory>

#include "core/base/Flux.h"
#include "core/ordres/CommandeReseau.h"
#include "core/serial/FSComplet.h"
#include "core/serial/ObjetSerialisable.h"
#include "store/NetDonnee.h"
#include "tables/I_TransactionBase.h"

namespace qv {

QV_RESOURCESTRING(SNetDonneeInconnue,
                  u"La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)")
QV_RESOURCESTRING(SEcritureAncienFormat, u"L'écriture dans un ancien format n'est pas supportée")

struct IFSFichierCommandes : virtual IInterface {
  static constexpr TGUID IID = GUID("{DADEFAD0-A410-436D-A618-2155DB5CCDB8}");
  // The content written into, and read from, a command section of a base file.
  virtual void EcrireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) = 0;
  virtual void LireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) = 0;
};

// The older layout with a leading string and byte.
struct IFSFichierCommandesPlusFormat : virtual IInterface {
  static constexpr TGUID IID = GUID("{6F3B2C71-9D0E-4B7A-8A61-0C5E2F4D9B13}");
  virtual void LireFichierCommandesPlusFormat(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) = 0;
};

// The older layout with a leading byte.
struct IFSFichierCommandesAvantArticleNetXiSerialise : virtual IInterface {
  static constexpr TGUID IID = GUID("{A2D84E5B-1C6F-4F09-9E37-5B8C0A7D2E64}");
  virtual void LireFichierCommandesAvantArticleNetXiSerialise(IFormatter* AFormatter,
                                                              const TCustomFormatSerialisation* AFormat) = 0;
};

// The client kind of the client programs, to which modification commands are sent, and its
// interlocutor (nil when no manager or no interlocutor of that kind is registered).
inline constexpr Integer GenreClientProgrammes = 1;
TRef<IInterlocuteur> InterlocuteurProgrammes();

// The special authorisation that asks a broadcast interlocutor for the connections of logged-in
// administrators only. It selects the addressees on the server and is never sent to a peer.
inline constexpr Integer CAutorisationAdministrateursSeulement = 0x100;

// Marks the modification commands.
struct ICommandeModification : virtual IInterface {
  static constexpr TGUID IID = GUID("{D1E52FDE-BA84-4981-9CA6-2605A28447B3}");
};

// On a command class's meta-information: the meta-information of its alias.
struct IAvecAliasCommande : virtual IInterface {
  static constexpr TGUID IID = GUID("{3E0C5A19-7B42-4D8E-B6F1-92A4C7D05E38}");
  virtual TRef<IMetaInfo> GetMetaInfoAlias() = 0;
};

// On an alias meta-information: the meta-information of the command class it names.
struct IAliasCommande : virtual IInterface {
  static constexpr TGUID IID = GUID("{C85F17D2-4A63-4E0B-8D29-6B1E3F7A40C5}");
  virtual TRef<IMetaInfoClasse> GetMetaInfoCommande() = 0;
};

// The commands format: an object with IFSFichierCommandes writes and reads itself through it,
// any other in the complete format.
class TFSFichierCommandes : public TFSComplet {
 public:
  static const TFSFichierCommandes& Instance();
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) const override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const override;

 protected:
  TFSFichierCommandes() = default;
  ~TFSFichierCommandes() = default;
};

// The two older command layouts: read only. Writing raises "L'écriture dans un ancien format
// n'est pas supportée"; reading uses the object's own reader of that layout when it has one,
// otherwise reads as TFSFichierCommandes.
class TFSFichierCommandesPlusFormat : public TFSFichierCommandes {
 public:
  static const TFSFichierCommandesPlusFormat& Instance();
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) const override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const override;

 protected:
  TFSFichierCommandesPlusFormat() = default;
  ~TFSFichierCommandesPlusFormat() = default;
};

class TFSFichierCommandesAvantArticleNetXiSerialise : public TFSFichierCommandes {
 public:
  static const TFSFichierCommandesAvantArticleNetXiSerialise& Instance();
  void Serialiser(IInterface* AObjet, IFormatter* AFormatter) const override;
  void Deserialiser(IInterface* AObjet, IFormatter* AFormatter) const override;

 protected:
  TFSFichierCommandesAvantArticleNetXiSerialise() = default;
  ~TFSFichierCommandesAvantArticleNetXiSerialise() = default;
};

// The base of the notifications sent to the client programs; it adds nothing.
#define QV_PROPRIETES_TNotificationReseau(P)

class TNotificationReseau : public TCommandeReseau {
  QV_SERIALIZABLE(TNotificationReseau, TCommandeReseau)
};

// One change of one stored datum (not owned). Created not self-destroying: a command belongs
// to its transaction, then to the notifier that sends it.
#define QV_PROPRIETES_TCommandeModification(P)

class TCommandeModification : public TNotificationReseau,
                              public virtual IFSFichierCommandes,
                              public virtual IFSFichierCommandesPlusFormat,
                              public virtual IFSFichierCommandesAvantArticleNetXiSerialise,
                              public virtual ICommandeModification {
  QV_SERIALIZABLE(TCommandeModification, TNotificationReseau)
  QV_INTERFACES(TNotificationReseau, IFSFichierCommandes, IFSFichierCommandesPlusFormat,
                IFSFichierCommandesAvantArticleNetXiSerialise, ICommandeModification)
 public:
  // The virtual constructor (commands read from a file or the network): no datum, no
  // interlocutor.
  explicit TCommandeModification(bool ALiberationAutomatique);
  // A command for ANetDonnee, addressed to the client programs: the interlocutor of client
  // kind 1 (none when no manager or no interlocutor of that kind is registered).
  TCommandeModification(bool ALiberationAutomatique, TCustomNetDonnee* ANetDonnee);

  TCustomNetDonnee* GetNetDonnee() const { return FNetDonnee; }
  // The datum's name: written from the datum; as read, even when it named no datum.
  const String& GetNomNetDonnee() const {
    return FNetDonnee && FNomNetDonnee.empty() ? FNetDonnee->GetNom() : FNomNetDonnee;
  }
  // The name a file or a request gets: the datum's own, else the name read.
  const String& NomNetDonneeEcrit() const { return FNetDonnee ? FNetDonnee->GetNom() : FNomNetDonnee; }

  void EcrireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void LireFichierCommandes(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void LireFichierCommandesPlusFormat(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void LireFichierCommandesAvantArticleNetXiSerialise(IFormatter* AFormatter,
                                                      const TCustomFormatSerialisation* AFormat) override;

  // The order's request, then the datum name.
  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  // Replays the command on its datum (AppliquerCommande), whose error is the result. A command
  // whose datum could not be resolved gives "La netdonnee %s ... n'est plus connue".
  virtual void Traiter(TRef<IErreur>& AErreur);
  // True for a command that carries a secret: the notifier sends it alone, marked with
  // CAutorisationAdministrateursSeulement, so that only the connections of logged-in
  // administrators receive it.
  virtual bool EstReserveeAdministrateurs() const { return false; }
  // True when reading the command again from a file sets every state a reading sets, so that
  // a base's replay may read each command of the class into the previous one.
  virtual bool Relisible() const { return false; }
  // Whether the string at AFlux's position, in AEncodage, names this command's datum as the
  // previous reading resolved it (its ASCII name in UTF-8); passed over when it does.
  bool PasserNomNetDonneeEnMemoire(TMemoryStream& AFlux, const TEncoding* AEncodage) const;
  // A relisible command read again from a base file's command section held in memory, AFlux
  // just after the datum name (which PasserNomNetDonneeEnMemoire found to be this command's)
  // and the section ending at AFin, when the section is laid out as the current layout of
  // commands (AFormat) holds this class's commands: every state LireFichierCommandes sets is
  // set as it would set it. False otherwise: the caller reads the section the usual way.
  virtual bool RelireEnMemoire(TMemoryStream& /*AFlux*/, Int64 /*AFin*/, const TEncoding* /*AEncodage*/,
                               const TCustomFormatSerialisation* /*AFormat*/) {
    return false;
  }

  // Class operation: the meta-information of the alias under which the class is written in
  // base files (nil: the class is written under its own name). Asked of an instance made by
  // the class's virtual constructor when the class's meta-information is declared.
  virtual TRef<IMetaInfo> GetMetaInfoAlias() const { return {}; }

  // Class operation: attaches the order's factories, then links the class's meta-information
  // and its alias's (nothing when the class already has IAvecAliasCommande or has no alias).
  static void DeclarerExtensions(IMetaInfoClasse* AMetaInfo);

 protected:
  // The fields the older base-file forms put between the class tag and the datum name, read
  // and ignored.
  static void SauterChampsPlusFormat(IFormatter* AFormatter);
  static void SauterChampsAvantArticleNetXiSerialise(IFormatter* AFormatter);

  // As an order: Traiter above, its error as the result.
  void Traiter(TRef<IResultat>& AResultat) override;

  // A command made for its datum and kept whole after its end (no name read, nothing else of
  // its own) serves a change of ANetDonnee.
  void SetNetDonneeReprise(TCustomNetDonnee* ANetDonnee) noexcept { FNetDonnee = ANetDonnee; }

 private:
  // Reads the datum name and resolves it through the formatter's context.
  void LireNetDonnee(IFormatter* AFormatter);

  TCustomNetDonnee* FNetDonnee = nullptr;
  // As read; empty for a command made for its datum, whose own name is written (not copied at
  // each change).
  String FNomNetDonnee;
};

// ---------------------------------------------------------------------------------------------
// Mutual references between two interfaces, neither counting the other.

class TLienInterfaces;

struct ILienInterfaces : virtual IInterface {
  static constexpr TGUID IID = GUID("{58B7E2A0-6C1D-4F93-A4E5-0D92B3C61F7A}");
  // The interface this link holds (uncounted).
  virtual TRef<IInterface> GetInterface() = 0;
  virtual void SetInterface(IInterface* AValeur) = 0;
  // The interface held by the link of AGuid in the same mutual reference (nil when none).
  virtual TRef<IInterface> GetInterfaceLiee(const TGUID& AGuid) = 0;
  virtual void SetInterfaceLiee(const TGUID& AGuid, IInterface* AValeur) = 0;
};

// A dictionary from GUID to link; the links are not counted. It frees itself when its last
// link goes.
class TReferencementMutuelDInterfaces {
 public:
  TReferencementMutuelDInterfaces() = default;
  TReferencementMutuelDInterfaces(const TReferencementMutuelDInterfaces&) = delete;
  TReferencementMutuelDInterfaces& operator=(const TReferencementMutuelDInterfaces&) = delete;

  // The link of AGuid, created on first request (self-destroying: the caller holds it).
  TRef<ILienInterfaces> GetLien(const TGUID& AGuid);
  Integer GetNombreLiens() const { return static_cast<Integer>(FLiens.size()); }
  // Nil removes the GUID; the last removal frees this object.
  void SetLien(const TGUID& AGuid, TLienInterfaces* ALien);

 private:
  ~TReferencementMutuelDInterfaces() = default;
  std::map<TGUID, TLienInterfaces*> FLiens;
};

// Freed on last release. Registers itself with its mutual reference at creation, and
// unregisters at destruction.
class TLienInterfaces : public TObjetInterfacable, public virtual ILienInterfaces {
  QV_INTERFACES(TObjetInterfacable, ILienInterfaces)
 public:
  TLienInterfaces(TReferencementMutuelDInterfaces* AReferencement, const TGUID& AGuid);
  ~TLienInterfaces() override;

  TRef<IInterface> GetInterface() override { return TRef<IInterface>(FInterface); }
  void SetInterface(IInterface* AValeur) override { FInterface = AValeur; }
  TRef<IInterface> GetInterfaceLiee(const TGUID& AGuid) override;
  void SetInterfaceLiee(const TGUID& AGuid, IInterface* AValeur) override;

 private:
  TReferencementMutuelDInterfaces* FReferencement;
  TGUID FGuid;
  IInterface* FInterface = nullptr;
};

// Attached to a command class's meta-information: holds the link of IAliasCommande.
class TDelegueAvecAliasCommande : public TObjetInterfacable, public virtual IAvecAliasCommande {
  QV_INTERFACES(TObjetInterfacable, IAvecAliasCommande)
 public:
  explicit TDelegueAvecAliasCommande(TRef<ILienInterfaces> ALien) : TObjetInterfacable(true), FLien(std::move(ALien)) {}
  TRef<IMetaInfo> GetMetaInfoAlias() override { return Supports<IMetaInfo>(FLien->GetInterface()); }

 private:
  TRef<ILienInterfaces> FLien;
};

// Attached to an alias meta-information: holds the link of IAvecAliasCommande.
class TDelegueAliasCommande : public TObjetInterfacable, public virtual IAliasCommande {
  QV_INTERFACES(TObjetInterfacable, IAliasCommande)
 public:
  explicit TDelegueAliasCommande(TRef<ILienInterfaces> ALien) : TObjetInterfacable(true), FLien(std::move(ALien)) {}
  TRef<IMetaInfoClasse> GetMetaInfoCommande() override { return Supports<IMetaInfoClasse>(FLien->GetInterface()); }

 private:
  TRef<ILienInterfaces> FLien;
};

}  // namespace qv
