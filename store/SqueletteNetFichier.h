// File skeletons and the delta transfer of the served base file.
//
// A skeleton describes a base file: its two headers and its elements in file order (the
// parameter section "PARAMETRES", each datum section under the datum's name, and the run of
// command sections "COMMANDES"), each element but the commands cut into fixed-size chunks with a
// SHA-256 fingerprint per chunk. A program that holds an older copy sends the fingerprints of
// its copy; the server answers with a minimal stream holding only what differs; the holder of
// the copy rebuilds the whole file from its copy and that stream and checks the result before
// it uses it.
//
// All three byte forms are written by a binary formatter: little-endian, strings as a 4-byte
// byte count then UTF-8 bytes, enumerations as 4 bytes, Booleans as 1 byte.
//
// Fingerprint list:
//   Int32 version (1) | Int32 fingerprint length F | Int32 N, the number of elements
//   then for each of the N parameter or datum elements, in file order:
//     String name | Int32 genre | Int32 chunk count K | K fingerprints of F bytes
//
// Minimal stream:
//   Int32 L | L bytes: the file and base headers of the rebuilt file
//   Int32 E, the number of entries; then E entries, matched by position with the elements of
//   the receiver's skeleton (the commands entry last):
//     String name | Int32 state, then by state:
//       SFES_CompletClient   nothing: the receiver's element is right
//       SFES_PartielClient   Int32 chunk count N of the new element | Int32 D
//                            | D times: Int32 chunk number k (increasing) | Int32 length | bytes
//                            the receiver's own chunks fill every other chunk number below N
//       SFES_CompletServeur  Int32 length | the element's bytes
//       SFES_FiltrerServeur  nothing: the element is left out
//   Int32 expected size of the rebuilt file | Boolean digest | (16 bytes MD5 of the whole file)
//
// Everything read from a fingerprint list or a minimal stream is checked against what is left
// of it before anything is allocated; an unreadable fingerprint list is an empty list, a minimal
// stream that does not rebuild the expected file raises "Problème d'intégrité du flux
// reconstitué".
#pragma once

#include <memory>
#include <vector>

#include "core/serial/BinaryFormatter.h"
#include "core/objets/InfoType.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/base/ResourceString.h"
#include "store/NetDatabaseFormatter.h"

namespace qv {

QV_RESOURCESTRING(SProblemeIntegriteFluxReconstitue, u"Problème d'intégrité du flux reconstitué")

QV_ENUMERATION(TypeStatutFluxElementSquelette, SFES_CompletClient, SFES_PartielClient, SFES_CompletServeur,
               SFES_FiltrerServeur)

inline constexpr const char16_t* CNomElementParametres = u"PARAMETRES";
inline constexpr const char16_t* CNomElementCommandes = u"COMMANDES";

// One chunk of an element.
struct TypeInfosDonneesBrute {
  Integer Ordre = 0;
  TBytes Empreinte;
  Int64 Debut = 0;  // from the start of its element
  Int64 Taille = 0;
};
using TypeInfosDonneesBrutes = std::vector<TypeInfosDonneesBrute>;

// One element as a fingerprint list gives it.
struct TypeEmpreinteElementSquelette {
  String Nom;
  TypeGenreElementSquelette Genre = GES_ParametresBase;
  std::vector<TBytes> Empreintes;
};
using TypeEmpreintesElementsSquelette = std::vector<TypeEmpreinteElementSquelette>;

// The chunk cutter.
struct IDecoupeurDonneesBrutes : virtual IInterface {
  static constexpr TGUID IID = GUID("{F81360EB-D9FB-4EC3-B589-A9E0A54D0B42}");
  virtual Integer TailleEmpreinte() = 0;
  virtual void Decouper(TypeGenreElementSquelette AGenre, const TBytes& AOctets, TypeInfosDonneesBrutes& AInfos) = 0;
};

// Chunks of a fixed size (the last one shorter), each with its SHA-256 digest. Freed on last
// release.
class TDecoupeurDonneesBrutesStandard : public TObjetInterfacable, public virtual IDecoupeurDonneesBrutes {
  QV_INTERFACES(TObjetInterfacable, IDecoupeurDonneesBrutes)
 public:
  // The served base's chunk size.
  static constexpr Integer CTailleBlocServeur = 0x8000;

  explicit TDecoupeurDonneesBrutesStandard(Integer ATailleBloc);
  Integer TailleEmpreinte() override { return 32; }
  // An empty block has no chunk; the genre is not used.
  void Decouper(TypeGenreElementSquelette AGenre, const TBytes& AOctets, TypeInfosDonneesBrutes& AInfos) override;

 private:
  Integer FTailleBloc;
};

class TElementSquelette {
 public:
  // With a cutter, the ATaille bytes at ADebut are read from the stream (its position is
  // restored) and cut; without, the element has no chunks.
  TElementSquelette(const String& ANom, TypeGenreElementSquelette AGenre, Int64 ADebut, Int64 ATaille,
                    TStream* AStream, IDecoupeurDonneesBrutes* ADecoupeurDonneesBrutes);

  const String& Nom() const { return FNom; }
  TypeGenreElementSquelette Genre() const { return FGenre; }
  Int64 Debut() const { return FDebut; }
  Int64 Taille() const { return FTaille; }
  // Lengthens the commands element by a further command section.
  void Allonger(Int64 ATaille) { FTaille += ATaille; }
  const TypeInfosDonneesBrutes& InfosDonneesBrute() const { return FInfosDonneesBrute; }
  Integer GetNombreEmpreintes() const { return static_cast<Integer>(FInfosDonneesBrute.size()); }

 private:
  String FNom;
  TypeGenreElementSquelette FGenre;
  Int64 FDebut;
  Int64 FTaille;
  TypeInfosDonneesBrutes FInfosDonneesBrute;
};

class TSqueletteNetFichier {
 public:
  // The number of elements of those genres; all of them for the empty set.
  Integer GetNombreElements(TypeGenresElementSquelette AGenres = {}) const;
  void AjouterElement(std::unique_ptr<TElementSquelette> AElement) { FElementsSquelette.push_back(std::move(AElement)); }
  TElementSquelette* GetElement(Integer APosition) const;

  Integer TailleEmpreinte() const { return FTailleEmpreinte; }
  void SetTailleEmpreinte(Integer ATaille) { FTailleEmpreinte = ATaille; }
  TypeEnteteNetFichier FEnteteNetFichier;
  bool FGestionEnteteNetBase = false;
  TypeEnteteNetBase FEnteteNetBase;

 private:
  std::vector<std::unique_ptr<TElementSquelette>> FElementsSquelette;
  Integer FTailleEmpreinte = 0;
};

// What the base file formatter hands over while it walks a file.
class TConstructeurSquelette {
 public:
  // The skeleton's fingerprint length becomes the cutter's.
  TConstructeurSquelette(TSqueletteNetFichier* ASquelette, IDecoupeurDonneesBrutes* ADecoupeurDonneesBrutes);

  void GererEnteteFichier(const TypeEnteteNetFichier& AEnteteFichier, bool AGestionEnteteNetBase,
                          const TypeEnteteNetBase& AEnteteNetBase);
  // The parameter section: its head at ADebut, ATailleEntete bytes long, then ATaille bytes.
  void GererParametresBase(TBinaryFormatter* AFormatter, Int64 ADebut, Int64 ATailleEntete, Int64 ATaille);
  // A datum section: from its marker (FPositionSignature) up to its head at APositionEntete,
  // the head of ATailleEntete bytes, then ATailleNetDonnee bytes.
  void GererNetDonnee(TBinaryFormatter* AFormatter, const String& ANomDonnee, Int64 APositionEntete,
                      Int64 ATailleEntete, Int64 ATailleNetDonnee);
  // A command section, measured the same way; the first makes the commands element, the others
  // lengthen it.
  void GererCommande(TBinaryFormatter* AFormatter, Int64 APositionEntete, Int64 ATailleEntete, Int64 ATailleCommande);

  // The file position of the current section's marker, set before each section.
  Int64 FPositionSignature = 0;

 private:
  // Moves the formatter's stream over the section's content.
  static void Sauter(TBinaryFormatter* AFormatter, Int64 ATaille);

  TSqueletteNetFichier* FSquelette;
  TRef<IDecoupeurDonneesBrutes> FDecoupeurDonneesBrutes;
  TElementSquelette* FElementCommandes = nullptr;
};

// Copies chosen parts of the file AFichier, described by ASquelette, to ACible: the file header,
// the base header (its datum count less the excluded data), then each element of a chosen genre
// byte for byte, but the excluded data. The empty set chooses everything. A short write raises
// EExceptionEcritureFichier; the position of AFichier is kept.
void EcrireDepuisSquelette(const TSqueletteNetFichier& ASquelette, TStream* AFichier, TStream* ACible,
                           TypeGenresElementSquelette AGenres, const std::vector<String>& AExclus);

class TUtilitairesSqueletteNetFichier : public TClasseNonInstanciable {
 public:
  static constexpr Integer CVersionEmpreintes = 1;

  static void SerialiserEmpreintes(const TSqueletteNetFichier& ASquelette, TBytes& AOctets);
  // An unknown version or any failure while reading gives an empty list.
  static void DeserialiserEmpreintes(TBinaryFormatter* AFormatter, Integer& ATailleEmpreinte,
                                     TypeEmpreintesElementsSquelette& AListe);
  // Writes on AFormatter the minimal stream that turns the client's copy (AEmpreintes, of
  // fingerprint length ATailleEmpreinte) into the server's file AFichier, described by
  // ASquelette. False when the list does not match the skeleton (the caller then sends the
  // whole file); what was written is then meaningless.
  static bool FabriquerFluxMinimal(TBinaryFormatter* AFormatter, TStream* AFichier, const TBytes& AOctetsEntete,
                                   const std::vector<String>& AExclus, Integer ATailleEmpreinte,
                                   const TypeEmpreintesElementsSquelette& AEmpreintes,
                                   const TSqueletteNetFichier& ASquelette);
  // Rebuilds the complete file from the minimal stream AFlux and the client's own file
  // AFichier (described by ASquelette). Raises "Problème d'intégrité du flux reconstitué" when
  // the stream does not rebuild a file of the announced size and digest, or does not fit the
  // client's file.
  static void ReconstituerFluxComplet(const TBytes& AFlux, TStream* AFichier, TBytes& AComplet,
                                      const TSqueletteNetFichier& ASquelette);
};

}  // namespace qv
