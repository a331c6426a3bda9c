/*
 * Lays out a report of numbered lines on a PDF target as soon as the object is constructed, and
 * keeps report and target together until it is destroyed.
 */
#include "tests/support/print/qt/ApercuEssai.h"

#include "core/base/Unicode.h"
#include "print/qt/ImpressionCible.h"
#include "tests/support/print/RapportEssai.h"

namespace qv::essai {

struct TRapportApercuEssai::TEtat {
  TRapport Rapport;
  TCibleRapportPDF Cible{Rapport};
  // Runs while both members are still alive: the preview is released and the target detached
  // before Cible, declared last, is destroyed ahead of Rapport.
  ~TEtat() {
    Rapport.LibererApercu();
    Rapport.SetCibleRapport(nullptr, impCibleAucune);
  }
};

TRapportApercuEssai::TRapportApercuEssai(Integer ANbLignes, Byte ATypeCible, const std::string& ADossier,
                                         bool AInterdireSortie)
    : F(std::make_unique<TEtat>()) {
  F->Cible.IgnorerImprimante();
  F->Rapport.SetCibleRapport(&F->Cible, TypeCibleRapport(ATypeCible));
  F->Rapport.Options().Orientation = poPortrait;
  F->Rapport.Options().NomDuJob = u"Liste";
  F->Rapport.Options().InterdireSortie = AInterdireSortie;
  F->Cible.OptionsPDF().Repertoire = Utf8VersString(ADossier);
  F->Cible.OptionsPDF().ConfirmationRepertoire = false;
  std::vector<String> Lignes;
  for (Integer I = 1; I <= ANbLignes; ++I) Lignes.push_back(u"Ligne" + Utf8VersString(std::to_string(I)));
  F->Rapport.CreerImprimable<TImprimableEssai>(std::move(Lignes));
  F->Rapport.LancerApercu();
}

// Defined here because destroying the unique_ptr needs the complete TEtat, which the header only
// declares.
TRapportApercuEssai::~TRapportApercuEssai() = default;

TRapport* TRapportApercuEssai::Rapport() const { return &F->Rapport; }

}  // namespace qv::essai
