// Named level traces: append-only log files filtered by an activation level, found by name from
// anywhere in the program (the network layer keeps one named "Reseau", for example).
//
// Each line opens the file with sharing that denies other writers, appends, and closes it, so
// several threads and processes may write to one file and the file can be read, moved or
// deleted between lines; a writer that finds the file locked loses its line. A trace never
// disturbs its caller: every failure of writing or deleting is swallowed.
//
// Every trace is kept, in order of creation, in one process-wide list (which does not own it).
// A trace is created with new and either deleted by its creator or, still listed at program
// end, deleted then (first of the list first).
#pragma once

#include <initializer_list>

#include "core/base/Format.h"
#include "core/base/Types.h"

namespace qv {

class TTraceSimple {
 public:
  // Keeps the values (activation 0, indentation 0) and joins the list. Writes nothing.
  TTraceSimple(const String& aNomTrace, const String& aNomFichier, Boolean aTraceDatee, Integer aNbNiveaux,
               Boolean aTracesDeControle);
  // Desactiver, then leaves the list. A derived class that redefines GetNomFichier calls
  // Desactiver in its own destructor: the base destructor no longer sees the redefinition.
  virtual ~TTraceSimple();
  TTraceSimple(const TTraceSimple&) = delete;
  TTraceSimple& operator=(const TTraceSimple&) = delete;

  // Deletes the trace file.
  void Effacer();
  // Sets the activation level; a control trace writes the change.
  void Activer(Integer aNiveau);
  void Desactiver();
  // Two more (or, above 1, two fewer) blanks before each line.
  void Indenter();
  void Desindenter();
  // Write when the activation level is at least aNiveau.
  void Tracer(const String& aTrace, Integer aNiveau);
  void FormatterEtTracer(StringView aFormat, std::initializer_list<TVarRec> aArguments, Integer aNiveau);
  void TracerSi(const String& aTrace, Boolean aCond, Integer aNiveau);

  // The same operations on the first listed trace of that name (exact, case-sensitive); nothing
  // when there is none.
  static void Effacer(const String& aNomTrace);
  static void Activer(const String& aNomTrace, Integer aNiveau);
  static void Desactiver(const String& aNomTrace);
  static void Indenter(const String& aNomTrace);
  static void Desindenter(const String& aNomTrace);
  static void Tracer(const String& aNomTrace, const String& aTrace, Integer aNiveau);
  static void FormatterEtTracer(const String& aNomTrace, StringView aFormat, std::initializer_list<TVarRec> aArguments,
                                Integer aNiveau);
  static void TracerSi(const String& aNomTrace, const String& aTrace, Boolean aCond, Integer aNiveau);
  // Whether the first listed trace of that name writes the lines of aNiveau: a caller asks it
  // before building a line that costs (a translated, formatted text) on a path that runs often.
  static bool Actif(StringView aNomTrace, Integer aNiveau);

  // The path of the trace file.
  virtual String GetNomFichier() const { return FNomFichierTrace; }

  const String& NomTrace() const { return FNomTrace; }
  Integer NbNiveaux() const { return FNbNiveaux; }
  Integer NiveauActivation() const { return FNiveauActivation; }
  Integer NiveauIndentation() const { return FNiveauIndentation; }
  Boolean TraceDatee() const { return FTraceDatee; }
  Boolean TracesControle() const { return FTracesControle; }

 private:
  // Appends one line (time stamp, indentation, text, CR LF) in UTF-8; failures are swallowed.
  void EcrireLigne(const String& aTexte);

  String FNomTrace;
  String FNomFichierTrace;
  Integer FNbNiveaux;
  Integer FNiveauActivation = 0;
  Integer FNiveauIndentation = 0;
  Boolean FTraceDatee;
  Boolean FTracesControle;
};

}  // namespace qv
