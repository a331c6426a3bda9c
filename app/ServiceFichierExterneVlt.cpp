#include "app/ServiceFichierExterneVlt.h"

#include <utility>

#include "core/base/AuFinal.h"
#include "core/config/JournalEvenements.h"
#include "core/serial/Erreur.h"
#include "core/systeme/QVPath.h"

namespace qv {

namespace {

TAnalyseAntiVirus& AnalyseAntiVirus() {
  static TAnalyseAntiVirus L;
  return L;
}

void Journaliser(const String& APriorite, const String& ATitre, const String& ADetail) {
  if (const auto Journaux = GetJournauxEvenements()) Journaux->AjouterEvenement(u"AntiVirus", APriorite, ATitre, ADetail, 1);
}

}  // namespace

TAnalyseAntiVirus DefinirAnalyseAntiVirus(TAnalyseAntiVirus AAnalyse) {
  return std::exchange(AnalyseAntiVirus(), std::move(AAnalyse));
}

QV_DEFINIR_CLASSE(TServiceFichierExterne, TServiceInvocable)
QV_DEFINIR_CLASSE(TServiceFichierExterneVlt, TServiceFichierExterne)

void TServiceFichierExterne::VerifierFichier(const String&, TStream*) {}

void TServiceFichierExterneVlt::VerifierFichier(const String& ANomFichier, TStream* AContenu) {
  const TAnalyseAntiVirus Analyse = AnalyseAntiVirus();
  if (!Analyse || !AContenu) return;
  TBytes Octets;
  {
    const Int64 Position = AContenu->GetPosition();
    TAuFinal Retour([&] { AContenu->SetPosition(Position); });
    Octets.resize(static_cast<size_t>(AContenu->GetSize()));
    AContenu->SetPosition(0);
    AContenu->ReadBuffer(Octets.data(), static_cast<Int64>(Octets.size()));
  }
  if (Octets.empty()) return;
  const TVerdictAntiVirus Verdict = Analyse(Octets, ExtractFileName(ANomFichier));
  const TRef<IResultatSse>& Resultat = Verdict.Resultat;
  if (!Resultat) return;
  if (Resultat->EstAnnulation()) {
    Journaliser(Texte(SPrioriteAnomalie), Texte(SEchecAnalyseAntiVirus), Resultat->GetMessage());
    if (!Verdict.RefusSurEchec) return;
  } else {
    Journaliser(Texte(SPrioriteAvertissement), Texte(SFichierInfecte), Resultat->GetMessage());
  }
  Resultat->Lever();
}

}  // namespace qv
