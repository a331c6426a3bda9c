// The exchange folder of the timetabling and planning products: either one ciphered exchange
// file, KRT_VELTRAC.xml (net/FluxCrypteImportExport.h), carrying a zip archive of dBASE tables
// addressed to this product, or the dBASE tables themselves as loose *.DBF files. Either way the
// folder becomes a collection of named in-memory streams, one per table, each dated by the file
// it came from (the exchange file's own date for every table of its archive).
//
// Everything in the folder is hostile:
// - the private key that deciphers the exchange files is never in the program: the settings
//   name a PEM file (RSA 2048) that must be a regular file, not a link, owned by the server's
//   user and readable by no one else; otherwise nothing is read;
// - the archive is read by TArchiveZipLue (admin/LecteurZip.h) within the settings' caps, and
//   loose tables under the same caps; a failure while listing or extracting refuses the whole
//   file (the collection stays empty, the error goes to the caller): an export is never read in
//   part;
// - entry names are only keys of the collection, never paths: nothing is written to disk.
// An exchange file proves nothing of its sender: its format carries a digest of the content
// inside the ciphertext, not a signature, so anyone holding the public key can make one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "admin/LecteurZip.h"
#include "core/base/Flux.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"
#include "core/systeme/I_FluxImportExport.h"
#include "net/FluxCrypteImportExport.h"

namespace qv {

struct IPersistanceParametresApplicatif;

QV_RESOURCESTRING(SCleEchangeAbsenteOuMalProtegee,
                  u"La clé de déchiffrement des fichiers d'échange est absente ou mal protégée : %s")
QV_RESOURCESTRING(SEchangeTropDeTables, u"Le dossier d'échange contient plus de %d tables dBASE")
QV_RESOURCESTRING(SEchangeTablesTropVolumineuses, u"Les tables dBASE du dossier d'échange dépassent %d octets en tout")
QV_RESOURCESTRING(SEchangeTableLaisseeDeCote, u"Table dBASE du dossier d'échange laissée de côté : %s (%s)")
QV_RESOURCESTRING(SEchangeTableTropGrande, u"plus de %d octets")

inline constexpr char16_t CNomFichierEchangeVeltrac[] = u"KRT_VELTRAC.xml";
// The description of every stream taken from an exchange file (loose tables have none): the
// collection tells where it came from, for the constructions that ask before building from one.
inline constexpr char16_t CDescriptionFluxFichierEchange[] = u"KRT_VELTRAC.xml";
// Whether the collection's streams come from an exchange file.
bool CollectionDeFichierEchange(ICollectionFluxImportExport* ACollection);
// The recipient's element under CLES.
inline constexpr char16_t CNomDestinataireVeltrac[] = u"VELTRAC";

// The settings of the timetable exchange: the PEM file of the private key and the caps of one
// export (entries of the archive or loose tables; bytes of one; bytes in all).
struct TypeReglagesEchangeKrT {
  String FichierCle;
  TLimitesArchiveZip Limites{500, Int64(256) * 1024 * 1024, Int64(1024) * 1024 * 1024};
};
const TypeReglagesEchangeKrT& ReglagesEchangeKrT();
void DefinirReglagesEchangeKrT(const TypeReglagesEchangeKrT& AReglages);
// The section "IMPORTKRT" of the settings: "FichierCle" (the PEM file), "MaxTables",
// "MaxOctetsTable", "MaxOctetsTotal" (positive whole numbers); an element absent, empty or not
// such a number leaves its default. Also "SelIdentifiants", the salt of the hashed identifiers
// of the exchange files this server writes. No store: the defaults.
inline constexpr char16_t CSectionImportKrT[] = u"IMPORTKRT";
void LireReglagesEchangeKrT(IPersistanceParametresApplicatif* APersistance);

// The private exponent and modulus of the PEM file, in the form of the exchange file's reader.
// Raises ExceptionCryptageFluxImportExport with SCleEchangeAbsenteOuMalProtegee (the file's
// name) when the file is missing, a link, not a regular file, not the server user's, readable
// or writable by others, larger than 64 KiB, not an RSA key of 2048 bits, or protected by a
// passphrase (never asked for).
void LireCleDechiffrementEchange(const String& AFichierPEM, TypeEntierRsa2048& AExposant, TypeEntierRsa2048& AModulo);
// The recipient "VELTRAC" with the key of the settings' PEM file (raises as above).
TypeInfosDestinataireExport DestinataireVeltrac();

// One zip archive held in memory, read within the caps (raises EArchiveZipRefusee).
class TImportZip {
 public:
  TImportZip(std::string AOctets, const TLimitesArchiveZip& ALimites);
  // The names of the entries (folders left out), in archive order.
  std::vector<String> ListeFichiers() const;
  // A new stream holding the entry of that name (A to Z without regard to case; of two entries
  // of one name, the later); none when there is no such entry.
  std::unique_ptr<TMemoryStream> LireDonnee(const String& ANom);
  // Every entry (folders left out) in archive order, each extracted.
  TArchiveZipLue& Archive() { return FArchive; }

 private:
  TArchiveZipLue FArchive;
  std::unordered_map<String, size_t> FLookup;
};

// The exchange folder: its KRT_VELTRAC.xml (links followed) when it has one, else its loose
// tables. ACollection is always replaced by a new one; on an error it is the empty one and the
// error goes to the caller.
void ChargerRepertoireEchange(const String& ARepertoire, TRef<ICollectionFluxImportExport>& ACollection);
// Every regular file (not a link) of the folder whose name ends with ".DBF" (any case), by name,
// each dated by its last write. A table that cannot be read, or larger than the cap of one, is
// left out and journalled; more tables than the cap, or more bytes in all, refuse the whole
// folder (Exception). A folder that cannot be listed gives the empty collection.
void ChargerFichiersDBaseDuRepertoire(const String& ARepertoire, TRef<ICollectionFluxImportExport>& ACollection);
// The exchange file for the recipient "VELTRAC": the key is read before the file.
void ChargerFichierEchangeVeltrac(const String& AFichier, TRef<ICollectionFluxImportExport>& ACollection);
// The exchange file for the recipient: a file that cannot be opened, or is no regular file, gives
// the empty collection.
void ChargerFichierEchangeChiffre(const String& AFichier, const TypeInfosDestinataireExport& ADestinataire,
                                  TRef<ICollectionFluxImportExport>& ACollection);
// The document of the stream deciphered for the recipient and its archive's entries added, in
// archive order, each dated ADate and described by CDescriptionFluxFichierEchange (an entry
// name met twice keeps the first). No stream: the
// empty collection. A document that does not parse fails as one without the recipient
// ("Destinataire introuvable"); any other failure (deciphering, archive, caps) goes to the
// caller with the collection empty.
void DechiffrerFichierEchange(TStream* AFlux, const TypeInfosDestinataireExport& ADestinataire,
                              TRef<ICollectionFluxImportExport>& ACollection, TDateTime ADate);

}  // namespace qv
