// Status errors: an error result that also says how grave it is and what to do with it (stop,
// warn, trace, show, or treat as a cancellation), in one byte of flags shared by every importer
// that creates or reads them.
#pragma once

#include <vector>

#include "core/serial/Erreur.h"

namespace qv {

using TypeStatutErreur = Byte;
constexpr TypeStatutErreur SE_Erreur = 4;           // blocking: the processing stops
constexpr TypeStatutErreur SE_Avertissement = 8;    // a warning: the processing goes on
constexpr TypeStatutErreur SE_Annulation = 16;      // cancelled by the user
constexpr TypeStatutErreur SE_Tracer = 64;          // written to the import trace
constexpr TypeStatutErreur SE_Afficher = 128;       // traced and shown to the user

struct IErreurStatut : virtual IErreur {
  static constexpr TGUID IID = GUID("{EDED4606-67B7-4C97-AA7C-A96194223A5A}");
  virtual Boolean AvecErreur() = 0;
  virtual Boolean AvecAvertissement() = 0;
  virtual Boolean ATracer() = 0;
  virtual Boolean AAfficher() = 0;
  virtual TypeStatutErreur Statut() = 0;
};

class TErreurStatut : public TErreur, public virtual IErreurStatut {
  QV_INTERFACES(TErreur, IErreurStatut)
 public:
  TErreurStatut(String AMessage, TypeStatutErreur AStatut) : TErreur(true, std::move(AMessage)), FStatut(AStatut) {}

  static TRef<IErreurStatut> Creer(String AMessage, TypeStatutErreur AStatut);
  // A status error "Erreur base de données" for a table error of the base; none without one.
  static TRef<IErreurStatut> DepuisErreurBase(IErreur* AErreur, TypeStatutErreur AStatut);

  Boolean AvecErreur() override { return (FStatut & SE_Erreur) != 0; }
  Boolean AvecAvertissement() override { return (FStatut & SE_Avertissement) != 0; }
  Boolean ATracer() override { return (FStatut & (SE_Tracer | SE_Afficher)) != 0; }
  Boolean AAfficher() override { return (FStatut & SE_Afficher) != 0; }
  TypeStatutErreur Statut() override { return FStatut; }
  bool EstAnnulation() override { return (FStatut & SE_Annulation) != 0; }

 private:
  TypeStatutErreur FStatut;
};

// What a receiver does with a status error: one line to the trace when it is to be traced
// ("ERREUR : ", "WARNING : " or nothing before the message), the same line shown unless it
// repeats the last one shown. True when the loop that met it stops (an error or a
// cancellation).
struct TTraceErreursStatut {
  Boolean Traiter(IErreurStatut* AErreur);
  std::vector<String> FTrace;
  std::vector<String> FAffiche;
};

}  // namespace qv
