// The base file: a base kept in one file, read and written by TNetDatabaseFormatter; the
// product formatters derive from it and give their signature, product and extension.
//
// Layout. Integers are little-endian; sizes are signed 32-bit. A string is a signed 32-bit byte
// count then that many bytes of UTF-8 text, without terminator ("" is 00 00 00 00).
//
// File header (TypeEnteteNetFichier), 276 bytes at offset 0:
//
//   offset  size  field
//        0     2  Signature            the signature word of the class that wrote the file
//                                      (0 for TNetDatabaseFormatter)
//        2     1  VersionFichier       layout version, written 1
//        3     1  SousVersionFichier   layout sub-version, written 1
//        4   256  VersionBase.NomApplication   application name: length byte (0..255), then
//                                      the characters in the ANSI code page, the rest zero
//      260     4  VersionBase.NoVersion        first number of the program version (unsigned)
//      264     4  VersionBase.NoSousVersion    second number
//      268     4  VersionBase.NoRelease        third number
//      272     4  VersionBase.NoSousRelease    fourth number
//
// A version is stored with exactly four numbers (a shorter one completed with zeros, a longer
// one cut); read back, each stored number becomes one byte of the version.
//
// Base header (TypeEnteteNetBase), 44 bytes at offset 276:
//
//      276     4  NombreNetDonnees     number of stored data of the base when written (signed)
//      280    40  IdentifiantBase      the base identifier (a GUID string, 38 characters in
//                                      braces): length byte (at most 38 written, 39 read),
//                                      then the characters in the ANSI code page, the rest zero
//
// A file of layout 1.0 (VersionFichier 1, SousVersionFichier 0) has only the 4-byte
// NombreNetDonnees there, no identifier; such files are read, never written.
//
// Sections follow at offset 320 (280 in layout 1.0), each a head then S bytes, S counting the
// bytes after the size field up to the end of the section:
//
//   "PARAM" S  <parameters>                 exactly one: the parameter blocks of the base
//   "DATA"  name class S  <datum>           one per stored datum of the file, in its order:
//                                           the datum's name and its class name (strings),
//                                           then the datum in the complete form
//   "CMD"   S  <command>                    zero or more, appended in commit order: one
//                                           modification command as an object (the name of
//                                           its class, or of its alias when the class has
//                                           one, "MA" for example, then its content in the
//                                           commands format)
//
//   head bytes: "PARAM" 05 00 00 00 50 41 52 41 4D   "DATA" 04 00 00 00 44 41 54 41
//               "CMD"   03 00 00 00 43 4D 44
//
// Reading refuses a file whose headers, markers or sizes are broken, with
// EExceptionLectureStream: no section may claim more bytes than the file holds, every reader
// must consume exactly its section, and the number of datum sections must match
// NombreNetDonnees. The walk of the command sections ends where no "CMD" follows. A last
// command section that the end of the file cuts short (a part of its head, or a size that
// claims more bytes than remain) is what a crash during an append leaves. It is not a command
// that was acknowledged: reading stops before it and the file reads as the commands before it
// (DebutQueueTronquee gives where it starts); the writer cuts it off before its next append.
// Bytes after the last command that do not begin a "CMD" section at all end the walk the same
// way (QueueInconnue tells them apart, for the journal), and are cut off the same way. A file
// cut exactly between two command sections reads as the commands before the cut, and nothing
// in the layout could tell the commands appended after it.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/base/ConversionMemorisee.h"
#include "core/objets/InfoType.h"
#include "core/base/ResourceString.h"
#include "store/NetFormatter.h"
#include "store/Type_ChaineCourte.h"

namespace qv {

class TSqueletteNetFichier;
class TConstructeurSquelette;
struct IDecoupeurDonneesBrutes;

// The elements of a file's skeleton (store/SqueletteNetFichier.h).
QV_ENUMERATION(TypeGenreElementSquelette, GES_EnteteNetFichier, GES_EnteteNetBase, GES_ParametresBase, GES_NetDonnee,
               GES_Commandes)
using TypeGenresElementSquelette = TEnsemble<TypeGenreElementSquelette>;

QV_RESOURCESTRING(SLireEnteteFichierErreur, u"LireEnteteFichier %s : Erreur chargement")
QV_RESOURCESTRING(SNombreTablesLuesDifferent, u"Nombre de tables lues inférieur au nombre de tables écrites")
QV_RESOURCESTRING(SDifferenceTailleNetDonnee, u"Différence de taille écrite et lue de la netdonnee %s")
QV_RESOURCESTRING(SLireCommandeErreur, u"LireCommande %s : Erreur chargement")

// The program version of a file, also carried by the host records of the client/server
// protocol: NomApplication (256 bytes), then the four numbers, little-endian (272 bytes).
struct TypeNetVersion {
  static constexpr Integer Taille = 272;
  TypeChaineCourte255Ansi NomApplication;
  Cardinal NoVersion = 0;
  Cardinal NoSousVersion = 0;
  Cardinal NoRelease = 0;
  Cardinal NoSousRelease = 0;

  static TypeNetVersion DepuisVersion(const TypeVersion& AVersion);
  TypeVersion EnVersion() const;
  void EcrireOctets(Byte* ADestination) const;
  void LireOctets(const Byte* ASource);
  friend bool operator==(const TypeNetVersion&, const TypeNetVersion&) = default;
};

struct TypeEnteteNetFichier {
  static constexpr Integer Taille = 276;
  Word Signature = 0;
  Byte VersionFichier = 0;
  Byte SousVersionFichier = 0;
  TypeNetVersion VersionBase;

  void EcrireOctets(Byte* ADestination) const;
  void LireOctets(const Byte* ASource);
};

struct TypeEnteteNetBase {
  static constexpr Integer Taille = 44;
  static constexpr size_t LongueurIdentifiant = 38;
  Integer NombreNetDonnees = 0;
  TypeChaineCourteAnsi<39> IdentifiantBase;

  void EcrireOctets(Byte* ADestination) const;
  void LireOctets(const Byte* ASource);
};

// The two names of a datum section while it is read.
struct TypeEnteteNetDonnee {
  String NomDonnee;
  String NomDeLaClasse;
};

// A formatter of a base kept in one file, which can take that file apart into its skeleton
// (store/SqueletteNetFichier.h). With a skeleton builder given, the three reading operations
// hand each part they meet to the builder (which steps over its content) instead of the base;
// with none they read into the base, as INetFormatter's operations do.
struct INetFormatterMonoFichier : virtual IInterface {
  static constexpr TGUID IID = GUID("{6B0F5E2D-8C1A-4E77-9D3B-2A4F81C7E905}");
  // The file header, the base header and the parameter section.
  virtual void LireEnteteFichier(TConstructeurSquelette* ASquelette, TRef<IErreur>& AErreur) = 0;
  virtual void LireNetDonnee(TCustomNetDonnee*& ANetDonnee, TConstructeurSquelette* ASquelette,
                             TRef<IErreur>& AErreur) = 0;
  virtual void LireCommande(TCommandeModificationPossedee& ACommande, TConstructeurSquelette* ASquelette,
                            TRef<IErreur>& AErreur) = 0;
  // The whole file walked from offset 0 with those operations, the elements cut by ADecoupeur;
  // a broken file raises as a read does. The stream's position is restored.
  virtual std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette(IDecoupeurDonneesBrutes* ADecoupeur) = 0;
  // The chosen parts of this file, as its skeleton describes them, copied to ACible
  // (EcrireDepuisSquelette of store/SqueletteNetFichier.h).
  virtual void EcrireDepuisSquelette(const TSqueletteNetFichier& ASquelette, TStream* ACible,
                                     TypeGenresElementSquelette AGenres, const std::vector<String>& AExclus) = 0;
};

// The class reference of TNetDatabaseFormatter and of the product formatters.
class TClasseNetDatabaseFormatter : public TClasseNetFormatter {
 public:
  static const TClasseNetDatabaseFormatter& Instance();

  String NomClasse() const override { return u"TNetDatabaseFormatter"; }
  std::unique_ptr<TNetFormatter> Creer(INetFichier* AFichier, TStream* AFlux, bool ALibererFlux = false) const override;
  // True when the file's signature is the class's.
  bool EstFormatGere(Word ASignature, const String& AExtension, TBinaryFormatter* AFormatter) const override;
  // The signature word the class writes: 0 here.
  virtual Word GetSignature() const { return 0; }
  // The format in which command sections hold their object.
  virtual const TCustomFormatSerialisation* GetClasseFormatCommandes() const;

 protected:
  TClasseNetDatabaseFormatter() = default;
  ~TClasseNetDatabaseFormatter() = default;
};

class TNetDatabaseFormatter : public TNetFormatter, public virtual INetFormatterMonoFichier {
  QV_CLASSE(TNetDatabaseFormatter)
  QV_INTERFACES(TNetFormatter, INetFormatterMonoFichier)
 public:
  TNetDatabaseFormatter(const TClasseNetDatabaseFormatter& AClasse, INetFichier* AFichier, TStream* AFlux,
                        bool ALibererFlux = false);

  const TClasseNetDatabaseFormatter& ClasseDatabase() const { return *FClasseDatabase; }
  // The memory stream LireTamponEnPlace takes its bytes from now (TBinaryFormatter's: the
  // current stream, when a TMemoryStream of that very class); nil otherwise. A subclass that
  // reads in place otherwise, or from another stream than GetFlux's, answers nil.
  virtual TMemoryStream* FluxLectureEnPlace();

  // The file header, the base header and the parameter section.
  void LireEntete(TRef<IErreur>& AErreur) override { LireEnteteFichier(nullptr, AErreur); }
  bool NetDonneeSuivante() override;
  void LireNetDonnee(TCustomNetDonnee*& ANetDonnee, TRef<IErreur>& AErreur) override {
    LireNetDonnee(ANetDonnee, nullptr, AErreur);
  }
  bool CommandeSuivante() override;
  void LireCommande(TCommandeModificationPossedee& ACommande, TRef<IErreur>& AErreur) override {
    LireCommande(ACommande, nullptr, AErreur);
  }
  // INetFormatterMonoFichier
  void LireEnteteFichier(TConstructeurSquelette* ASquelette, TRef<IErreur>& AErreur) override;
  void LireNetDonnee(TCustomNetDonnee*& ANetDonnee, TConstructeurSquelette* ASquelette, TRef<IErreur>& AErreur) override;
  void LireCommande(TCommandeModificationPossedee& ACommande, TConstructeurSquelette* ASquelette,
                    TRef<IErreur>& AErreur) override;
  std::unique_ptr<TSqueletteNetFichier> ConstruireSquelette(IDecoupeurDonneesBrutes* ADecoupeur) override;
  void EcrireDepuisSquelette(const TSqueletteNetFichier& ASquelette, TStream* ACible,
                             TypeGenresElementSquelette AGenres, const std::vector<String>& AExclus) override;
  void EcrireEntete(TRef<IErreur>& AErreur) override;
  // A datum that cannot be written gives its error; its section keeps what was written.
  void EcrireNetDonnee(TCustomNetDonnee* ANetDonnee, TRef<IErreur>& AErreur) override;
  // At the end of the stream; any failure raises EExceptionEcritureCommande.
  void EcrireCommande(TCommandeModification* ACommande, TRef<IErreur>& AErreur) override;
  Integer LireVersion(TypeVersion& AVersion, TypeProduitQuorvale& AProduit) override;

  // A command class that has an alias is written under its alias, and an alias read gives
  // back its command class.
  Integer EcrireMetaInfo(IMetaInfo* AMetaInfo) override;
  TRef<IMetaInfo> MetaInfoDeNom(const String& ANom) override;

  // Whether the file has a base header: true here.
  virtual bool AvecEnteteNetBase() { return true; }

  const TypeEnteteNetFichier& EnteteFichier() const { return FEnteteFichier; }
  const TypeEnteteNetBase& EnteteBase() const { return FEnteteBase; }
  Integer NombreNetDonneesLues() const { return FNombreNetDonneesLues; }
  // Where the last command section cut short by the end of the file starts; -1 when none.
  Int64 DebutQueueTronquee() const override { return FDebutQueueTronquee; }
  bool QueueInconnue() const override { return FQueueInconnue; }

 protected:
  // The size placeholder: a 4-byte zero whose position is returned.
  Int64 ReserverTaille();
  // Writes at APosition the number of bytes after the placeholder, and returns to the end.
  void EcrireTaille(Int64 APosition);

 private:
  // The strings that open the file's sections.
  static constexpr char16_t MarqueurParametres[] = u"PARAM";
  static constexpr char16_t MarqueurDonnee[] = u"DATA";
  static constexpr char16_t MarqueurCommande[] = u"CMD";
  // True when the bytes from APosition to the end are the beginning of a command head.
  bool DebutDeMarqueurCommande(Int64 APosition, Int64 ATaille);
  // ACommande (the previous command, relisible) read again from the section in AMemoire that
  // ends at AFin, when its class tag and layout allow (TCommandeModification::RelireEnMemoire);
  // false otherwise, the stream where it was.
  bool RelireEnMemoire(TCommandeModification& ACommande, TMemoryStream& AMemoire, Int64 AFin);
  // The stream read when it is a TMemoryStream itself (the formatter's own stream, fixed at its
  // construction, asked once); nil otherwise.
  TMemoryStream* FluxEnMemoire();
  bool FMemoireConnue = false;
  TMemoryStream* FMemoire = nullptr;
  // The class tag and datum name, as bytes, of the last section read in place, and the command
  // and encoding they were checked for; no command once the object reader reads one.
  std::string FEnteteSuite;
  const TCommandeModification* FCommandeSuite = nullptr;
  const TEncoding* FEncodageSuite = nullptr;
  // Marks the command section at FDebutCommande as cut short and goes to the end.
  void QueueTronquee(Int64 ATaille);
  Int64 FDebutCommande = -1;
  Int64 FDebutQueueTronquee = -1;
  // The size of the file last asked of the system, for which stream, and from where it was
  // last read: the commands of one walk (each after the previous one) are read against it, and
  // it is asked again when a command seems to reach past it or a walk starts again further back
  // (the file may have been cut in between), so that a command costs no system call for it.
  TStream* FFluxTailleConnue = nullptr;
  Int64 FTailleConnue = 0;
  Int64 FDebutTailleConnue = 0;
  // The file's size as known for reading from ADebut up to AJusqua.
  Int64 TailleCouvrant(Int64 ADebut, Int64 AJusqua);
  bool FQueueInconnue = false;
  String NomFichier();
  // The file header and the base header from the current position (the start of the file);
  // a short or broken header raises EExceptionLectureStream.
  void LireOctetsEntetes();
  // Reads ANombre bytes; false when the stream holds fewer.
  bool LireOctets(void* ATampon, Integer ANombre);
  // The three markers, by their place in FOctetsMarqueurs.
  enum TMarqueur : size_t { mqParametres, mqDonnee, mqCommande, mqNombre };
  // Reads a section marker: the string, or nothing when none can be read here.
  bool MarqueurSuivant(TMarqueur AMarqueur);
  // The markers' bytes in the encoding they were coded for (empty until first needed).
  const TEncoding* FEncodageMarqueurs = nullptr;
  std::array<std::string, mqNombre> FOctetsMarqueurs;
  // The commands read are objects of a few classes.
  TConversionMemorisee<TCommandeModification> FVersCommande;
  // A section size that the rest of the stream can hold; -1 otherwise.
  Integer LireTailleSection();

  const TClasseNetDatabaseFormatter* FClasseDatabase;
  TypeEnteteNetFichier FEnteteFichier;
  TypeEnteteNetBase FEnteteBase;
  Integer FNombreNetDonneesLues = 0;
};

}  // namespace qv
