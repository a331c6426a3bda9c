// The indented tracer: structured dumps written line by line into a file or into memory.
//
// TCustomTraceur writes lines with optional line numbers ("[ %5d ] ") and time stamps
// ("dd/mm/yy hh:nn:ss | "), indented by level; the stream opens with a UTF-8 byte-order mark.
// TTraceurTexte nests paragraphs by indentation. Objects that implement ITracable (through
// TCustomTracable or their own code) write themselves as a paragraph of attributes; when no
// tracer is given, the process-wide TraceurParDefaut (in memory) is used.
//
// The time stamps of the traces (here and in TraceSimple.h) read the local time through
// HeureTraces(), whose clock the tests replace.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "core/base/Flux.h"
#include "core/base/Format.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/base/Types.h"

namespace qv {

// A local date and time, to the millisecond.
struct THorodatage {
  Word Annee = 0, Mois = 0, Jour = 0, Heure = 0, Minute = 0, Seconde = 0, Milliseconde = 0;
};
// The current local time, from the clock of DateHeure.h (which tests replace).
THorodatage HeureTraces();
// The stamp of a trace line with the platform's date and time separators: "dd/mm/yy hh:nn:ss",
// or with ALong "dd/mm/yyyy hh:nn:ss:zzz" (zzz: milliseconds).
String HorodatageTraces(const THorodatage& AHeure, Boolean ALong);

class TCustomTraceur;
using TTraceChangeEvent = std::function<void(TCustomTraceur* ASender, const String& AChaine)>;

class TCustomTraceur {
 public:
  // With a file name: appends to the file (created when missing), which it holds open with
  // sharing that denies other writers; without one, or when the file cannot be opened or
  // created, writes into memory.
  explicit TCustomTraceur(const String& ANomFichier = {});
  virtual ~TCustomTraceur();
  TCustomTraceur(const TCustomTraceur&) = delete;
  TCustomTraceur& operator=(const TCustomTraceur&) = delete;

  // Empties the stream (a file is truncated to length 0).
  void Effacer();

  // Each returns the text it wrote, empty when nothing was written. A derived class that
  // redefines one TracerChaine brings the other back with `using TCustomTraceur::TracerChaine;`.
  virtual String TracerDebutParagraphe(const String& ATypeParagraphe, const String& ANomParagraphe);
  // One line: number, time stamp, indentation (repeated after each embedded CR LF), the text,
  // CR LF. Nothing for an inactive tracer or an empty text. Write errors reach the caller.
  virtual String TracerChaine(const String& AChaine);
  virtual String TracerChaine(StringView AFormat, std::initializer_list<TVarRec> AArguments);
  virtual String TracerFinParagraphe(const String& ATypeParagraphe);
  // The line ANomAttribut + " = " + AValeur.
  virtual String TracerAttribut(const String& ANomAttribut, const String& AValeur);

  Boolean Actif() const { return FActif; }
  void SetActif(Boolean AActif) { FActif = AActif; }
  Integer Indentation() const { return FIndentation; }
  void SetIndentation(Integer AIndentation) { FIndentation = AIndentation < 0 ? 0 : AIndentation; }
  Integer TailleIndent() const { return FTailleIndent; }
  void SetTailleIndent(Integer ATaille) { FTailleIndent = ATaille < 1 ? 1 : (ATaille > 8 ? 8 : ATaille); }
  // The tracer owns its stream. Setting another hands the former one back to the caller (who
  // may keep it or let it be freed); the tracer writes nothing while it has none.
  TStream* Stream() const { return FStream.get(); }
  std::unique_ptr<TStream> SetStream(std::unique_ptr<TStream> AStream);
  Boolean AvecNumerosDeLigne() const { return FAvecNumerosDeLigne; }
  void SetAvecNumerosDeLigne(Boolean AAvec) { FAvecNumerosDeLigne = AAvec; }
  Boolean AvecDateEtHeure() const { return FAvecDateEtHeure; }
  void SetAvecDateEtHeure(Boolean AAvec) { FAvecDateEtHeure = AAvec; }
  const TTraceChangeEvent& OnTraceChangeEvent() const { return FOnTraceChangeEvent; }
  void SetOnTraceChangeEvent(TTraceChangeEvent AEvenement) { FOnTraceChangeEvent = std::move(AEvenement); }

 private:
  Boolean FActif = true;
  Integer FIndentation = 0;
  Integer FTailleIndent = 2;
  std::unique_ptr<TStream> FStream;
  Integer FLigneCourante = 0;
  Boolean FAvecNumerosDeLigne = false;
  Boolean FAvecDateEtHeure = false;
  TTraceChangeEvent FOnTraceChangeEvent;
};

// Paragraphs nest: the start line is followed by one more level, the end removes it.
class TTraceurTexte : public TCustomTraceur {
 public:
  using TCustomTraceur::TCustomTraceur;
  String TracerDebutParagraphe(const String& ATypeParagraphe, const String& ANomParagraphe) override;
  String TracerFinParagraphe(const String& ATypeParagraphe) override;
};

// The process-wide tracer used when none is given: in memory, created on first request and
// freed at program end.
TCustomTraceur* TraceurParDefaut();

struct ITracable : virtual IInterface {
  static constexpr TGUID IID = GUID("{454F9B8B-6D59-4B4D-A0D5-0B40AFB5F880}");
  // Whether the object writes itself.
  virtual Boolean GetAvecTrace() = 0;
  virtual void SetAvecTrace(Boolean AAvecTrace) = 0;
  // The header attributes.
  virtual String TracerEnTete(TCustomTraceur* ATraceur) = 0;
  // The content; AComplet asks for the full detail.
  virtual String TracerContenu(Boolean AComplet, TCustomTraceur* ATraceur) = 0;
  // The whole paragraph of the object (ATraceur nullptr: the default tracer).
  virtual String Tracer(Boolean AComplet, TCustomTraceur* ATraceur) = 0;
  // A short text form.
  virtual String VersChaine() = 0;
};

// The base of self-tracing objects. It is not freed by its last reference: its owner frees it.
// A derived class declares QV_CLASSE so that its paragraph carries its own class name.
class TCustomTracable : public TObjetInterfacable, public ITracable {
  QV_INTERFACES(TObjetInterfacable, ITracable)
  QV_CLASSE(TCustomTracable)

 public:
  TCustomTracable();

  Boolean GetAvecTrace() override { return FAvecTrace; }
  void SetAvecTrace(Boolean AAvecTrace) override { FAvecTrace = AAvecTrace; }
  String TracerEnTete(TCustomTraceur* ATraceur) override;
  String TracerContenu(Boolean AComplet, TCustomTraceur* ATraceur) override;
  // The "classe" paragraph with the class name, then one level deeper the header and the
  // content; empty when the object does not trace itself.
  String Tracer(Boolean AComplet, TCustomTraceur* ATraceur) override;
  String VersChaine() override;

 private:
  Boolean FAvecTrace = true;
};

}  // namespace qv
