#include "core/systeme/TraceSimple.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <vector>

#include "core/base/Flux.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/base/ResourceString.h"
#include "core/systeme/Trace.h"
#include "core/base/Unicode.h"
#include "core/base/Verification.h"

namespace qv {

QV_RESOURCESTRING(STraceDesactivee, u"Trace désactivée.")
QV_RESOURCESTRING(STraceActivee, u"Trace activée (%d).")

namespace {

// The process-wide list of traces, in order of creation. Its lock is held while a named
// operation runs, so that a trace is not destroyed under it; it is recursive because a trace's
// own code (GetNomFichier of a derived class) may call a named operation.
std::recursive_mutex& VerrouTraces() {
  static auto* LVerrou = new std::recursive_mutex();  // kept to the very end: the finaliser uses it
  return *LVerrou;
}
std::vector<TTraceSimple*>* GTraces = nullptr;

void LibererTraces() {
  for (;;) {
    TTraceSimple* Premiere;
    {
      std::lock_guard<std::recursive_mutex> Verrou(VerrouTraces());
      if (!GTraces || GTraces->empty()) break;
      Premiere = GTraces->front();
    }
    delete Premiere;  // leaves the list itself
  }
  std::lock_guard<std::recursive_mutex> Verrou(VerrouTraces());
  delete std::exchange(GTraces, nullptr);
}

// The list, created on first use; the caller holds the lock.
std::vector<TTraceSimple*>& Traces() {
  if (!GTraces) {
    GTraces = new std::vector<TTraceSimple*>();
    TClasseFinalisable::DemanderFinalisation(&LibererTraces);
  }
  return *GTraces;
}

template <class TAction>
void AppliquerA(StringView aNomTrace, TAction&& AAction) {
  std::lock_guard<std::recursive_mutex> Verrou(VerrouTraces());
  if (!GTraces) return;
  for (TTraceSimple* Trace : *GTraces)
    if (Trace->NomTrace() == aNomTrace) {
      AAction(*Trace);
      return;
    }
}

}  // namespace

TTraceSimple::TTraceSimple(const String& aNomTrace, const String& aNomFichier, Boolean aTraceDatee,
                           Integer aNbNiveaux, Boolean aTracesDeControle)
    : FNomTrace(aNomTrace),
      FNomFichierTrace(aNomFichier),
      FNbNiveaux(aNbNiveaux),
      FTraceDatee(aTraceDatee),
      FTracesControle(aTracesDeControle) {
  std::lock_guard<std::recursive_mutex> Verrou(VerrouTraces());
  Traces().push_back(this);
}

TTraceSimple::~TTraceSimple() {
  Desactiver();
  std::lock_guard<std::recursive_mutex> Verrou(VerrouTraces());
  if (GTraces) {
    auto Position = std::find(GTraces->begin(), GTraces->end(), this);
    if (Position != GTraces->end()) GTraces->erase(Position);
  }
}

void TTraceSimple::EcrireLigne(const String& aTexte) {
  try {
    const String Chemin = GetNomFichier();
    const std::filesystem::path Fichier(StringVersUtf8(Chemin));
    std::error_code Erreur;
    if (!std::filesystem::exists(Fichier, Erreur)) {
      const std::filesystem::path Dossier = Fichier.parent_path();
      if (!Dossier.empty() && !std::filesystem::exists(Dossier, Erreur)) {
        std::filesystem::create_directories(Dossier, Erreur);
        if (Erreur) return;
      }
      // Created without truncation: another writer may have created it and written a line
      // since the test above.
      std::ofstream(Fichier, std::ios::app);
    }
    TFileStream Flux(Chemin, fmOpenReadWrite | fmShareDenyWrite);
    Flux.Seek(0, TSeekOrigin::soEnd);
    String Ligne;
    if (FTraceDatee) Ligne = HorodatageTraces(HeureTraces(), true) + u" : ";
    Ligne.append(static_cast<size_t>(std::max(FNiveauIndentation, 0)), u' ');
    Ligne += aTexte;
    Ligne += u"\r\n";
    const std::string Octets = StringVersUtf8(Ligne);
    Flux.WriteBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
  } catch (...) {
    // A trace never disturbs its caller; a locked file loses the line.
    SignalerExceptionIgnoree("TTraceSimple");
  }
}

void TTraceSimple::Effacer() {
  std::error_code Erreur;
  try {
    std::filesystem::remove(std::filesystem::path(StringVersUtf8(GetNomFichier())), Erreur);
  } catch (...) {
    SignalerExceptionIgnoree("TTraceSimple");
  }
}

void TTraceSimple::Activer(Integer aNiveau) {
  if (aNiveau == FNiveauActivation) return;
  FNiveauActivation = aNiveau;
  if (FTracesControle) EcrireLigne(aNiveau <= 0 ? Texte(STraceDesactivee) : Texte(STraceActivee, {aNiveau}));
}

void TTraceSimple::Desactiver() {
  if (FNiveauActivation == 0) return;
  TracerSi(Texte(STraceDesactivee), FTracesControle, 1);
  FNiveauActivation = 0;
}

void TTraceSimple::Indenter() { FNiveauIndentation += 2; }

void TTraceSimple::Desindenter() {
  if (FNiveauIndentation > 1) FNiveauIndentation -= 2;
}

void TTraceSimple::Tracer(const String& aTrace, Integer aNiveau) {
  if (FNiveauActivation >= aNiveau) EcrireLigne(aTrace);
}

void TTraceSimple::FormatterEtTracer(StringView aFormat, std::initializer_list<TVarRec> aArguments, Integer aNiveau) {
  if (FNiveauActivation >= aNiveau) EcrireLigne(Format(aFormat, aArguments));
}

void TTraceSimple::TracerSi(const String& aTrace, Boolean aCond, Integer aNiveau) {
  if (aCond && FNiveauActivation >= aNiveau) EcrireLigne(aTrace);
}

void TTraceSimple::Effacer(const String& aNomTrace) {
  AppliquerA(aNomTrace, [](TTraceSimple& T) { T.Effacer(); });
}

void TTraceSimple::Activer(const String& aNomTrace, Integer aNiveau) {
  AppliquerA(aNomTrace, [&](TTraceSimple& T) { T.Activer(aNiveau); });
}

void TTraceSimple::Desactiver(const String& aNomTrace) {
  AppliquerA(aNomTrace, [](TTraceSimple& T) { T.Desactiver(); });
}

void TTraceSimple::Indenter(const String& aNomTrace) {
  AppliquerA(aNomTrace, [](TTraceSimple& T) { T.Indenter(); });
}

void TTraceSimple::Desindenter(const String& aNomTrace) {
  AppliquerA(aNomTrace, [](TTraceSimple& T) { T.Desindenter(); });
}

void TTraceSimple::Tracer(const String& aNomTrace, const String& aTrace, Integer aNiveau) {
  AppliquerA(aNomTrace, [&](TTraceSimple& T) { T.Tracer(aTrace, aNiveau); });
}

void TTraceSimple::FormatterEtTracer(const String& aNomTrace, StringView aFormat,
                                     std::initializer_list<TVarRec> aArguments, Integer aNiveau) {
  AppliquerA(aNomTrace, [&](TTraceSimple& T) { T.FormatterEtTracer(aFormat, aArguments, aNiveau); });
}

bool TTraceSimple::Actif(StringView aNomTrace, Integer aNiveau) {
  bool Ecrit = false;
  AppliquerA(aNomTrace, [&](const TTraceSimple& T) { Ecrit = T.NiveauActivation() >= aNiveau; });
  return Ecrit;
}

void TTraceSimple::TracerSi(const String& aNomTrace, const String& aTrace, Boolean aCond, Integer aNiveau) {
  AppliquerA(aNomTrace, [&](TTraceSimple& T) { T.TracerSi(aTrace, aCond, aNiveau); });
}

}  // namespace qv
