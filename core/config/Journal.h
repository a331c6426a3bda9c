// Named journals of dated files, each in its own folder: one file per day ("yyyy-mm-dd") or per
// month ("yyyy-mm") followed by the journal's extension. A journal keeps its folder under a size
// limit by deleting its oldest files when a new file is about to be created, can be switched on
// and off, and lists and deletes its files for the console. Any part writes a line to a journal
// by its name (JournaliserParNom).
//
// A journal touches in its folder only the regular files named like its own (its prefix, a date,
// its extension): a file it did not name, a folder or a symbolic link is never listed, counted,
// purged nor deleted.
//
// Journals are created and freed by their owners (their interfaces never free them); each one is
// registered by name from its creation to its destruction. Main thread only, but for the writing.
//
// The writing: while the journals' writer runs (from the first DemarrerEcrivain to the last
// ArreterEcrivain; the HTTP servers run it while they listen), the thread that makes a line only
// composes it and queues it; one thread writes the queue, each journal's lines in the order
// queued, several lines of one file in one write. The queue is bounded: a line that finds it
// full is lost and counted (GetEcrituresPerdues), the caller never waits. What reads, lists,
// deletes or closes a journal's files first waits until every line queued before is written
// (Vidanger), and stopping the writer writes what is queued. Without the writer, each line is
// written at once by the thread that makes it, as it always was.
//
// A subclass that overrides an operation the writer calls (EcrireLot, GetEntete, GetPied, Purger,
// the prefix tests) calls Vidanger in its destructor, so that the writer never calls into a
// journal being destroyed.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "core/base/Interface.h"
#include "core/base/Types.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/serial/FormateurTexte.h"

namespace qv {

struct IActivationJournal : virtual IInterface {
  static constexpr TGUID IID = GUID("{214C857C-2E3E-4001-B64D-3859441078DE}");
  virtual Boolean GetActif() = 0;
  virtual void SetActif(Boolean AActif) = 0;
};

struct IAdministrationJournal : virtual IActivationJournal {
  static constexpr TGUID IID = GUID("{3D3B7DF5-EEE6-4505-8581-F4B51070238A}");
  virtual String GetNom() = 0;
  virtual String GetTypeMime() = 0;
  // The names (without folder) of the journal's files, in ascending order (oldest first).
  virtual TStringDynArray GetListeFichiers() = 0;
  // The folder, the prefix and the extension.
  virtual String GetCheminFichier(const String& APrefixe) = 0;
  virtual String GetFichierCourant() = 0;
  // Deletes the journal's file of that prefix (closing it when it is the open one); nothing when
  // the prefix does not name one of the journal's files.
  virtual void SupprimerFichier(const String& APrefixe) = 0;
  virtual void SetTailleMaxMo(Integer ATailleMaxMo) = 0;
  virtual Boolean EstAdministrable() = 0;
};

// A part of a line made by the writer, when it is written: what is costly to turn into text and
// needs no longer the object it comes from (a response's body, say).
class TCompositionJournal {
 public:
  virtual ~TCompositionJournal() = default;
  // Appends the text.
  virtual void Composer(String& ATexte) = 0;
  // The memory it holds, in bytes (what the queue's bound counts), about the characters it adds.
  virtual size_t Taille() const = 0;
};

// One write of a journal: a text written as one string (each of its lines but the last ended by
// CR LF: the formatter ends the last) to the file named, the composition's text after Texte;
// AvantPied: the line goes before the journal's footer (TJournalHttpCommun).
struct TEcritureJournal {
  String Fichier;
  String Texte;
  std::unique_ptr<TCompositionJournal> Composition;
  bool AvantPied = false;
};

class TCustomJournal : public TObjetInterfacable, public virtual IAdministrationJournal {
  QV_INTERFACES(TObjetInterfacable, IAdministrationJournal, IActivationJournal)
 public:
  // AModeleChemin: the journal's folder followed by the extension of its files, as
  // ".../Evenements/.log". A limit of 0 (or below) means none.
  TCustomJournal(String ANom, String AModeleChemin, Boolean AActif, Integer ATailleMaxMo, Boolean AAdministrable);
  ~TCustomJournal() override;

  Boolean GetActif() override { return FActif; }
  void SetActif(Boolean AActif) override { FActif = AActif; }
  String GetNom() override { return FNom; }
  TStringDynArray GetListeFichiers() override;
  String GetCheminFichier(const String& APrefixe) override;
  // The base: the path template itself.
  String GetFichierCourant() override { return FModeleChemin; }
  void SupprimerFichier(const String& APrefixe) override;
  void SetTailleMaxMo(Integer ATailleMaxMo) override { FTailleMaxMo.store(ATailleMaxMo); }
  Boolean EstAdministrable() override { return FAdministrable; }

  // The text put at the start of each new file; the base: none.
  virtual String GetEntete() { return {}; }
  // Deletes the oldest files while the folder's files exceed the limit; true when one was
  // deleted. Never raises.
  virtual bool Purger();
  virtual void Journaliser(const String& ATexte) = 0;

  // The path template without its extension, and its extension (dot included).
  String GetRepertoire() const;
  String GetExtension() const;
  // The formatter of the current file: the folder created, the purge run before a new file
  // (checked when the file is not the one open). The writing side's: the writer's thread while
  // it runs.
  TFormateurTexte& GetFormateur();
  // The text as one line of the current file (queued while the writer runs).
  void EcrireLigne(const String& ATexte);
  void JournaliserSiActif(const String& ATexte);
  // The journal's writes lost to a full queue since its creation.
  Int64 GetEcrituresPerdues() const { return FEcrituresPerdues.load(std::memory_order_relaxed); }

  // The first registered journal of that name (exact), else nil.
  static TCustomJournal* TrouverJournal(StringView ANom);
  // JournaliserSiActif on that journal; nothing when there is none.
  static void JournaliserParNom(StringView ANom, const String& ATexte);

  // The journals' writer, counted: each DemarrerEcrivain has its ArreterEcrivain; the last one
  // writes what is queued, then ends the thread.
  static void DemarrerEcrivain();
  static void ArreterEcrivain();
  // Returns once every write queued before the call is written (or lost); at once when the
  // writer is not running or on the writer's own thread.
  static void Vidanger();

 protected:
  // Whether the base name (prefix, without extension) is one this journal gives its files: the
  // base: a date "yyyy-mm-dd" or "yyyy-mm" after the file prefix.
  virtual bool EstPrefixeDuJournal(StringView APrefixe);
  virtual String PrefixeFichier() { return {}; }
  // Closes the current file, once what is queued is written; the next write opens it again.
  void FermerFichier();
  // The write queued while the writer runs (or lost when its queue is full), else written now;
  // what writing raises is swallowed.
  void Deposer(TEcritureJournal AEcriture);
  // Writes writes of one file and one kind, in their order (the writer's thread while it runs,
  // the journal's file lock held); the base: their texts as one string of that many lines.
  virtual void EcrireLot(TEcritureJournal* ADebut, TEcritureJournal* AFin);
  // The formatter of that file (algorithm of GetFormateur).
  TFormateurTexte& FormateurDe(const String& AFichier);
  // About the characters of the writes' texts, for a reservation.
  static size_t TailleTexte(const TEcritureJournal* ADebut, const TEcritureJournal* AFin);

 private:
  friend class TEcrivainJournaux;
  // The regular file (never a link) of that name in the folder, when it is one of the journal's.
  bool EstFichierDuJournal(const String& ANom);
  // GetListeFichiers without waiting for the writer.
  TStringDynArray ListerFichiers();

  String FNom;
  String FModeleChemin;
  Boolean FActif;
  std::atomic<Integer> FTailleMaxMo;
  Boolean FAdministrable;
  // Held while the journal's file is written, closed or deleted.
  std::mutex FVerrouFichier;
  std::atomic<Int64> FEcrituresPerdues{0};
  std::unique_ptr<TCacheFormateurFichierTexte> FCache;
};

// A plain journal: one line per text, time-stamped on demand; switching it announces itself.
class TJournalHttpPeriodiqueSimple : public TCustomJournal {
 public:
  TJournalHttpPeriodiqueSimple(String ANom, String AModeleChemin, Boolean AQuotidien, Boolean AHorodater,
                               Boolean AAnnoncerActivation, Integer ATailleMaxMo, Boolean AAdministrable);
  ~TJournalHttpPeriodiqueSimple() override { Vidanger(); }

  // "dd/mm/yyyy hh:nn:ss:zzz : " before the text when time-stamped; never raises.
  void Journaliser(const String& ATexte) override;
  // Writes "Trace activée" or "Trace désactivée" when announcing and the flag changes (the
  // switch off is written although the journal is off by then).
  void SetActif(Boolean AActif) override;
  String GetTypeMime() override { return u"text/plain"; }
  // Today's file, or this month's.
  String GetFichierCourant() override;

 protected:
  bool EstPrefixeDuJournal(StringView APrefixe) override;

 private:
  Boolean FQuotidien;
  Boolean FHorodater;
  Boolean FAnnoncerActivation;
};

// "yyyy-mm-dd" of the date.
String DateJournal(TDateTime ADate);
// Whether the text is a date "yyyy-mm-dd" (or "yyyy-mm" with AMois) in digits.
bool EstDateJournal(StringView ATexte, bool AMois = false);

// The journal of the web data entry's lines, "SaisieHttp", in the data folder's
// "Journaux/ServeurHttp/SaisieHttp/" (daily ".log" files, time-stamped, 5 MiB), created and
// switched on (its first line "Trace activée"). The caller owns it.
std::unique_ptr<TJournalHttpPeriodiqueSimple> CreerJournalSaisieHttp(const String& ARepertoireDonnees);

}  // namespace qv
