// The formatters of base files and how a product recognises its files.
//
// A formatter class is known by its class reference, a stateless singleton deriving from
// TClasseNetFormatter that gives the class operations (encoding, whether a file is of its
// format, the product it writes) and creates instances. A product's list of formatter classes
// (TListeNetFormatterClass) names the class that writes and, in order, the classes that may
// recognise a file by its first two bytes and its extension.
#pragma once

#include <memory>
#include <vector>

#include "core/serial/BinaryFormatter.h"
#include "core/serial/Erreur.h"
#include "core/objets/Version.h"
#include "store/CommandeModification.h"
#include "store/I_NetFichier.h"

namespace qv {

class TNetFormatter;

// The class reference of TBinaryFormatter and its subclasses: the formatter classes of the
// handles of base files.
class TClasseFormatterBinaire {
 public:
  TClasseFormatterBinaire(const TClasseFormatterBinaire&) = delete;
  TClasseFormatterBinaire& operator=(const TClasseFormatterBinaire&) = delete;

  virtual String NomClasse() const = 0;
  // A formatter of this class over AFlux, raising on errors; it frees the stream when
  // ALibererFlux.
  virtual std::unique_ptr<TBinaryFormatter> CreerFormatter(TStream* AFlux, const TEncoding* AEncodage,
                                                           bool ALibererFlux) const = 0;
  // The bytes the class puts before each fixed-size value (4 for the sized formatter).
  virtual Integer TailleEnTete() const = 0;

  static const TClasseFormatterBinaire& DeBinaryFormatter();
  static const TClasseFormatterBinaire& DeBinaryFormatterWithSize();

 protected:
  TClasseFormatterBinaire() = default;
  ~TClasseFormatterBinaire() = default;
};

// The class reference of the base-file formatters.
class TClasseNetFormatter : public TClasseFormatterBinaire {
 public:
  // The encoding of the class's strings: UTF-8.
  virtual const TEncoding* GetEncodage() const;
  // Whether a file that begins with ASignature (little-endian, 0 for a file of fewer than two
  // bytes) and has that extension is of this class's format; false here.
  virtual bool EstFormatGere(Word ASignature, const String& AExtension, TBinaryFormatter* AFormatter) const;
  // The product whose files the class writes; every concrete class gives it (raises
  // EAbstractError here).
  virtual TypeProduitQuorvale GetProduitOrigine() const;
  // An instance for the file object (may be nil) over AFlux, with the class's encoding.
  virtual std::unique_ptr<TNetFormatter> Creer(INetFichier* AFichier, TStream* AFlux, bool ALibererFlux = false) const = 0;

  std::unique_ptr<TBinaryFormatter> CreerFormatter(TStream* AFlux, const TEncoding* AEncodage,
                                                   bool ALibererFlux) const override;
  Integer TailleEnTete() const override { return 0; }

 protected:
  TClasseNetFormatter() = default;
  ~TClasseNetFormatter() = default;
};
using TNetFormatterClass = const TClasseNetFormatter*;

// Translates the name of a datum written by an older version into today's name.
struct INetTranslateurNomNetDonnee : virtual IInterface {
  static constexpr TGUID IID = GUID("{85D76F28-028E-4E4B-9C3E-6F073E06B33A}");
  virtual void TraduireNomNetDonnee(const String& ANom, const TypeVersion& AVersion, String& ANomTraduit) = 0;
};

// What a file object asks of the formatter that reads or writes it.
struct INetFormatter : virtual IInterface {
  static constexpr TGUID IID = GUID("{ABEAFE25-A30E-4791-B4CB-F0FED8572046}");
  virtual void LireEntete(TRef<IErreur>& AErreur) = 0;
  // True when a datum section follows (its marker is then consumed).
  virtual bool NetDonneeSuivante() = 0;
  // ANetDonnee: the datum read (nil when none was).
  virtual void LireNetDonnee(TCustomNetDonnee*& ANetDonnee, TRef<IErreur>& AErreur) = 0;
  virtual bool CommandeSuivante() = 0;
  // ACommande: the command read (nil when none was). A command it still holds, read by the
  // previous call, may be read again in place of a new one (the replay of a base's commands).
  virtual void LireCommande(TCommandeModificationPossedee& ACommande, TRef<IErreur>& AErreur) = 0;
  virtual void EcrireEntete(TRef<IErreur>& AErreur) = 0;
  virtual void EcrireNetDonnee(TCustomNetDonnee* ANetDonnee, TRef<IErreur>& AErreur) = 0;
  virtual void EcrireCommande(TCommandeModification* ACommande, TRef<IErreur>& AErreur) = 0;
};

// A formatter bound to one file object, over that file's current stream. Never
// self-destroying: its creator frees it.
class TNetFormatter : public TBinaryFormatter,
                      public virtual INetTranslateurNomNetDonnee,
                      public virtual INetFormatter {
  QV_CLASSE(TNetFormatter)
  QV_INTERFACES(TBinaryFormatter, INetTranslateurNomNetDonnee, INetFormatter)
 public:
  TNetFormatter(const TClasseNetFormatter& AClasse, INetFichier* AFichier, TStream* AFlux, bool ALibererFlux = false);

  const TClasseNetFormatter& ClasseFormatter() const { return *FClasse; }
  INetFichier* GetFichier() const { return FFichier; }

  // Nothing read, nothing written, no section found here.
  void LireEntete(TRef<IErreur>& AErreur) override;
  bool NetDonneeSuivante() override;
  void LireNetDonnee(TCustomNetDonnee*& ANetDonnee, TRef<IErreur>& AErreur) override;
  bool CommandeSuivante() override;
  void LireCommande(TCommandeModificationPossedee& ACommande, TRef<IErreur>& AErreur) override;
  void EcrireEntete(TRef<IErreur>& AErreur) override;
  void EcrireNetDonnee(TCustomNetDonnee* ANetDonnee, TRef<IErreur>& AErreur) override;
  void EcrireCommande(TCommandeModification* ACommande, TRef<IErreur>& AErreur) override;
  // The name unchanged here.
  void TraduireNomNetDonnee(const String& ANom, const TypeVersion& AVersion, String& ANomTraduit) override;

  // Where a last command section cut short by the end of the file starts, once the commands
  // were read; -1 when none (or this format cannot tell).
  virtual Int64 DebutQueueTronquee() const { return -1; }
  // True when the bytes from DebutQueueTronquee on do not begin a command at all (rather than
  // a command cut short).
  virtual bool QueueInconnue() const { return false; }

  // The version that wrote the file and the product that wrote it: 1 when read, -1 when not.
  virtual Integer LireVersion(TypeVersion& AVersion, TypeProduitQuorvale& AProduit) = 0;
  // The size of the file's own header before its data; 0 here.
  virtual Integer GetTailleEntete() { return 0; }
  // The check of one datum of the file (nil: the file's control block) against what the file
  // holds; nil when nothing is found, as in every format here.
  virtual TRef<IErreur> VerifierDonnee(TCustomNetDonnee*) { return nullptr; }

 private:
  const TClasseNetFormatter* FClasse;
  INetFichier* FFichier;
};

struct IListeNetFormatterClass : virtual IInterface {
  static constexpr TGUID IID = GUID("{EF8749C8-2C22-447E-A0AC-41DCB00A732C}");
  virtual TNetFormatterClass GetClasseEcriture() = 0;
  // ClassePourFormatter with the file's open handle and extension (nil without a handle).
  virtual TNetFormatterClass ClassePourFichier(INetFichier* AFichier) = 0;
  // The first class of the detection list that takes the stream's signature and the extension;
  // nil when none does. The stream's position is kept.
  virtual TNetFormatterClass ClassePourFormatter(TBinaryFormatter* AFormatter, const String& AExtension) = 0;
  // -3 the file does not exist, -2 it cannot be opened or read, -1 no class takes it or its
  // version cannot be read, 1 recognised.
  virtual Integer DetecterFichier(const String& ANom, TNetFormatterClass& AClasse, TypeProduitQuorvale& AProduit,
                                  TypeVersion& AVersion) = 0;
  virtual Integer DetecterFormatter(TBinaryFormatter* AFormatter, const String& AExtension,
                                    TypeProduitQuorvale& AProduit, TypeVersion& AVersion, TNetFormatterClass& AClasse) = 0;
};

// A product's list. Self-destroying; DeclarerFormatters fills it on its first use.
class TListeNetFormatterClass : public TObjetInterfacable, public virtual IListeNetFormatterClass {
  QV_INTERFACES(TObjetInterfacable, IListeNetFormatterClass)
 public:
  explicit TListeNetFormatterClass(bool ALiberationAutomatique = true) : TObjetInterfacable(ALiberationAutomatique) {}

  TNetFormatterClass GetClasseEcriture() override;
  TNetFormatterClass ClassePourFichier(INetFichier* AFichier) override;
  TNetFormatterClass ClassePourFormatter(TBinaryFormatter* AFormatter, const String& AExtension) override;
  Integer DetecterFichier(const String& ANom, TNetFormatterClass& AClasse, TypeProduitQuorvale& AProduit,
                          TypeVersion& AVersion) override;
  Integer DetecterFormatter(TBinaryFormatter* AFormatter, const String& AExtension, TypeProduitQuorvale& AProduit,
                            TypeVersion& AVersion, TNetFormatterClass& AClasse) override;

 protected:
  // Sets FClasseEcriture and FClassesDetection.
  virtual void DeclarerFormatters() = 0;

  TNetFormatterClass FClasseEcriture = nullptr;
  std::vector<TNetFormatterClass> FClassesDetection;

 private:
  void Declarer();
  bool FDeclare = false;
};

}  // namespace qv
