// dBASE table files (".DBF") read without any database engine: the timetabling products'
// exports and the reference file of subjects ("Matieres.dbf").
//
// A file is a 32-byte header (record count at offset 4, header length at 8, record length at
// 10, little-endian), one 32-byte descriptor per field (name in its first 11 bytes, type letter
// at 11, width at 16, decimals at 17), a terminator, then the records: a deletion-flag byte and
// the fields, each exactly its width. Only the five classic types are known: character (C),
// date (D), logical (L), memo (M, never read) and numeric (N). Values are in code page 850,
// field names in the ANSI code page.
//
// A file is read record by record through one reused buffer: the caller's action is called
// once per live record (flag below "*") and reads the fields it wants by name. Everything in
// the file is checked before use: a header or descriptor that lies (a field past the record,
// a width of 0, descriptors that never reach the record length) makes the file unreadable,
// and a file shorter than its header says ends the traversal at the last whole record.
#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/base/DateHeure.h"
#include "core/base/Exception.h"
#include "core/base/Flux.h"
#include "core/base/Types.h"

namespace qv {

// Every error of the dBASE files: a malformed file, a field read as another kind.
QV_EXCEPTION(EDBError, Exception)

enum TypeGenreChampDBase : Byte { GCD_Date, GCD_Booleen, GCD_Memo, GCD_Chaine, GCD_Numerique };

class TFichierDBase;

// Called on each live record; True stops the traversal.
using TypeActionDBase = std::function<bool(TFichierDBase& AFichier)>;
// Where a traversal reports what went wrong; the application's message display when none.
using TypeSignalementDBase = std::function<void(const String& AMessage)>;

// A field of the file: its stored descriptor and its place in the record (the flag is byte 0).
class TInfoChampDBase {
 public:
  static constexpr size_t CTailleDescripteur = 32;

  TInfoChampDBase(const Byte* ADescripteur, Integer APosition);
  virtual ~TInfoChampDBase() = default;
  TInfoChampDBase(const TInfoChampDBase&) = delete;
  TInfoChampDBase& operator=(const TInfoChampDBase&) = delete;

  virtual TypeGenreChampDBase GetGenre() const = 0;
  const String& GetNom() const { return FNom; }
  Integer GetPosition() const { return FPosition; }
  Byte GetLargeur() const { return FDescripteur[16]; }
  Byte GetDecimales() const { return FDescripteur[17]; }

 private:
  Integer FPosition;
  Byte FDescripteur[CTailleDescripteur];
  String FNom;
};

// The field of one kind: the five field classes differ by their kind only.
template <TypeGenreChampDBase AGenre>
class TChampDBaseDeGenre final : public TInfoChampDBase {
 public:
  using TInfoChampDBase::TInfoChampDBase;
  TypeGenreChampDBase GetGenre() const override { return AGenre; }
};
using TChampDBaseDate = TChampDBaseDeGenre<GCD_Date>;
using TChampDBaseBool = TChampDBaseDeGenre<GCD_Booleen>;
using TChampDBaseMemo = TChampDBaseDeGenre<GCD_Memo>;
using TChampDBaseChaine = TChampDBaseDeGenre<GCD_Chaine>;
using TChampDBaseNum = TChampDBaseDeGenre<GCD_Numerique>;

class TFichierDBase {
 public:
  // Read the header and the descriptors from the stream's current position; the first form
  // owns the stream, the second leaves it to the caller. Raise EDBError on a malformed or
  // short header.
  TFichierDBase(const String& ANomFichier, std::unique_ptr<TStream> AFlux);
  TFichierDBase(const String& ANomFichier, TStream& AFlux);
  ~TFichierDBase();
  TFichierDBase(const TFichierDBase&) = delete;
  TFichierDBase& operator=(const TFichierDBase&) = delete;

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

  const String& GetNom() const { return FNomFichier; }

 private:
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
};

}  // namespace qv
