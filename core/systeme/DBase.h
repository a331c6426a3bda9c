// dBASE table files (".DBF") read and written without any database engine: the timetabling
// products' exports, the reference file of subjects ("Matieres.dbf"), and the base's own dBASE
// exports.
//
// A file is a 32-byte header (record count at offset 4, header length at 8, record length at
// 10, little-endian), one 32-byte descriptor per field (name in its first 11 bytes, type letter
// at 11, width at 16, decimals at 17), a terminator, then the records: a deletion-flag byte and
// the fields, each exactly its width. Only the five classic types are known: character (C),
// date (D), logical (L), memo (M, never read nor written) and numeric (N). Values are in code
// page 850, field names in the ANSI code page.
//
// A file is read record by record through one reused buffer: the caller's action is called
// once per live record (flag below "*") and reads the fields it wants by name. Everything in
// the file is checked before use: a header or descriptor that lies (a field past the record,
// a width of 0, descriptors that never reach the record length) makes the file unreadable,
// and a file shorter than its header says ends the traversal at the last whole record.
//
// Written (CreerExportDBase): header bytes 03 5F 04 1C (version, then the fixed date 95-04-28),
// the record count, header length 32 x fields + 34, record length 1 + the widths, twenty zeros;
// each descriptor: the name in the ANSI code page cut to 10 bytes and NUL-padded, the letter,
// four zeros, width, decimals (N only), fourteen zeros; the terminator 0D 00; each record a
// blank flag and its fields; the end byte 1A. Texts are blank-padded on the right and cut at
// the width; D "yyyymmdd" or "yyyymmddhhnnsszzz" (blank for a date of 0 or less); L "T"/"F";
// N fixed-point, "." as separator, 15 significant digits, blank-padded on the left and cut at
// the width. The whole table is built in memory; EnregistrerFlux saves it into a folder.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Flux.h"
#include "core/base/Types.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/systeme/I_ExportTable.h"
#include "core/systeme/I_FluxImportExport.h"

namespace qv {

// Every error of the dBASE files: a malformed file, a field read as another kind, a table that
// cannot be saved.
QV_EXCEPTION(EDBError, Exception)

enum TypeGenreChampDBase : Byte { GCD_Date, GCD_Booleen, GCD_Memo, GCD_Chaine, GCD_Numerique };

class TFichierDBase;

// Called on each live record; True stops the traversal.
using TypeActionDBase = std::function<bool(TFichierDBase& AFichier)>;
// Where a traversal reports what went wrong; the application's message display when none.
using TypeSignalementDBase = std::function<void(const String& AMessage)>;

// A field of the file: its stored descriptor and its place in the record (the flag is byte 0).
// Its file owns it; the references to its writing interface count on the file.
class TInfoChampDBase : public TObjetInterfacable {
 public:
  static constexpr size_t CTailleDescripteur = 32;

  // A field read from a stored descriptor.
  TInfoChampDBase(TFichierDBase& AFichier, const Byte* ADescripteur, Integer APosition);
  // A field to write: the descriptor's name (ANSI, cut to 10 bytes), letter, width, decimals.
  TInfoChampDBase(TFichierDBase& AFichier, const String& ANom, Byte ALargeur, Byte ADecimales, Integer APosition,
                  const String& ADescription, Byte ALettre);
  ~TInfoChampDBase() override = default;

  virtual TypeGenreChampDBase GetGenre() const = 0;
  const String& GetNom() const { return FNom; }
  const String& GetDescription() const { return FDescription; }
  Integer GetPosition() const { return FPosition; }
  Byte GetLargeur() const { return FDescripteur[16]; }
  Byte GetDecimales() const { return FDescripteur[17]; }
  const Byte* GetDescripteur() const { return FDescripteur; }

 protected:
  // The text into the record being built, blank-padded and cut at the width.
  void EcrireTexte(const String& ATexte, bool AAvecCodePage850);

 private:
  Integer FPosition;
  Byte FDescripteur[CTailleDescripteur] = {};
  String FNom;
  String FDescription;
  TFichierDBase* FFichier;
};

class TChampDBaseDate final : public TInfoChampDBase, public IChampExportDate {
 public:
  using TInfoChampDBase::TInfoChampDBase;
  TypeGenreChampDBase GetGenre() const override { return GCD_Date; }
  void SetDate(TDateTime ADate) override;
  void SetDateHeure(TDateTime ADateHeure) override;
};

class TChampDBaseBool final : public TInfoChampDBase, public IChampExportBool {
 public:
  using TInfoChampDBase::TInfoChampDBase;
  TypeGenreChampDBase GetGenre() const override { return GCD_Booleen; }
  void SetValeur(Boolean AValeur) override { EcrireTexte(AValeur ? u"T" : u"F", false); }
};

class TChampDBaseMemo final : public TInfoChampDBase {
 public:
  using TInfoChampDBase::TInfoChampDBase;
  TypeGenreChampDBase GetGenre() const override { return GCD_Memo; }
};

class TChampDBaseChaine final : public TInfoChampDBase, public IChampExportChaine {
 public:
  using TInfoChampDBase::TInfoChampDBase;
  TypeGenreChampDBase GetGenre() const override { return GCD_Chaine; }
  void SetValeur(const String& AValeur, Boolean AAvecCodePage850) override { EcrireTexte(AValeur, AAvecCodePage850); }
};

class TChampDBaseNum final : public TInfoChampDBase, public IChampExportNum {
 public:
  using TInfoChampDBase::TInfoChampDBase;
  TypeGenreChampDBase GetGenre() const override { return GCD_Numerique; }
  void SetValeur(Double AValeur) override;
};

// The text of a number in an N field: fixed-point with ADecimales decimals, "." as separator,
// 15 significant digits, blanks on the left up to the width, cut at the width.
String TexteNombreDBase(Double AValeur, Byte ALargeur, Byte ADecimales);

// The table's name in a file name: without its extension, then, when an underscore remains,
// without everything up to and including the first one ("KRT_COURS.DBF" -> "COURS").
String NomTable(const String& ANomFichier);

// A new table written in memory under that name (see the layout above).
TRef<IExportTable> CreerExportDBase(const String& ANomFichier);

// Saves the stream into the folder (the current folder when empty) under its name, which must be
// a plain file name: empty, ".", or holding "/", "\\", ".." or a NUL, it is refused. A file of
// that name is first copied to the name with the extension ".BAK" (an older ".BAK" replaced, and
// the replacement journalled with its name); the content is then written beside the target,
// forced to disk and renamed over it. Any failure raises EDBError "Impossible de créer le
// fichier %s." with the full path, and leaves the target as it was. Nothing when AFlux is nil.
void EnregistrerFlux(IFluxImportExport* AFlux, const String& ADossier);

class TFichierDBase final : public TObjetInterfacable, public IFluxImportExport {
  QV_INTERFACES(TObjetInterfacable, IFluxImportExport)
 public:
  // Read the header and the descriptors from the stream's current position; the first form
  // owns the stream, the second leaves it to the caller. Raise EDBError on a malformed or
  // short header.
  TFichierDBase(const String& ANomFichier, std::unique_ptr<TStream> AFlux);
  TFichierDBase(const String& ANomFichier, TStream& AFlux);
  // The writing form: no field, no stream yet; freed on its last release.
  explicit TFichierDBase(const String& ANomFichier);
  ~TFichierDBase() override;

  // The file opened for reading, not shared; nullptr when it cannot be opened or read.
  static std::unique_ptr<TFichierDBase> Ouvrir(const String& ANomFichier);
  // Ouvrir; on failure reports "Impossible d'ouvrir le fichier ..." and answers False.
  static bool OuvrirAvecMessage(const String& ANomFichier, std::unique_ptr<TFichierDBase>& AFichier,
                                const TypeSignalementDBase& ASignaler = {});

  // Hands each live record, in file order, to the action until it answers True or the records
  // end (the header's count, or the first record that cannot be read whole). Starts again at
  // the first record each time.
  void Parcourir(const TypeActionDBase& AAction);

  // The traversals with the files' error handling: an EDBError is reported and ends the
  // reading; a conversion error is reported as "Des données du fichier %s sont non conformes."
  // and passed on; any other error is passed on. The stream stays the caller's.
  static void ParcourirFlux(TStream& AFlux, const String& ANomFichier, const TypeActionDBase& AAction,
                            const TypeSignalementDBase& ASignaler = {});
  static void ParcourirFichier(const String& ANomFichier, const TypeActionDBase& AAction,
                               const TypeSignalementDBase& ASignaler = {});

  // Typed reads of the current record by field name. A missing field gives the default value;
  // a field of another kind raises EDBError; a date or number that is no valid value raises
  // EConvertError.
  bool LireBooleen(const String& ANomChamp);
  String LireChaine(const String& ANomChamp, bool AAvecCodePage850 = true);
  TDateTime LireDate(const String& ANomChamp);
  TDateTime LireDateHeure(const String& ANomChamp);
  Double LireNombre(const String& ANomChamp);
  bool ChampExiste(const String& ANomChamp) { return ChercherChamp(ANomChamp) != nullptr; }
  // The number in the file, from 1, of the record being traversed; 0 before the first.
  Cardinal NumeroEnregistrement() const noexcept { return FNumeroEnregistrement; }

  // The stream: a first line "<table>; Nom; Genre; Description", then one line per field
  // in file order, "; <name>; <kind>; <description>", each ended by CR LF.
  String GetDescription() override;
  String GetNom() override { return FNomFichier; }
  TStream* GetFlux() override { return FFlux; }
  TDateTime GetDate() override { return 0; }
  const String& NomFichier() const { return FNomFichier; }
  // The fields in file order.
  const std::vector<std::unique_ptr<TInfoChampDBase>>& Champs() const { return FChamps; }

 private:
  friend class TInfoChampDBase;
  friend class TExportDBase;
  template <class TChamp>
  TChamp& AjouterChamp(const String& ANom, Byte ALargeur, Byte ADecimales, const String& ADescription);
  void EcrireEntete();
  void EcrireOctetsEntete();
  void NouvelEnregistrement();
  void EcrireEnregistrement();
  void Terminer();
  // The traversal with the files' error handling.
  void ParcourirAvecGestionErreurs(const TypeActionDBase& AAction, const TypeSignalementDBase& ASignaler);

  TInfoChampDBase* ChercherChamp(const String& ANomChamp);
  TInfoChampDBase* ChercherChampDeGenre(const String& ANomChamp, TypeGenreChampDBase AGenre);
  void LireEntete();
  String LireTexteChamp(const TInfoChampDBase& AChamp, bool AAvecCodePage850) const;
  bool LireEnregistrement();
  // Fills the read buffer from the stream; False at the end of the stream.
  bool RemplirTampon();

  String FNomFichier;
  std::unique_ptr<TStream> FFluxPossede;
  TStream* FFlux;
  Cardinal FNombreEnregistrements = 0;
  Word FLongueurEntete = 0;
  std::vector<std::unique_ptr<TInfoChampDBase>> FChamps;
  // Requested names to fields; a remembered miss maps to nullptr.
  std::unordered_map<String, TInfoChampDBase*> FChampsParNom;
  TBytes FEnregistrement;
  // Records are read through this buffer, a few at a time, never the whole file.
  TBytes FTampon;
  size_t FDebutTampon = 0;
  size_t FFinTampon = 0;
  // Where a traversal stands, for the report of a value that does not convert: the record's
  // number in the file from 1 and the field last read.
  Cardinal FNumeroEnregistrement = 0;
  String FChampLu;
};

}  // namespace qv
